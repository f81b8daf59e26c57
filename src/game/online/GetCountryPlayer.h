#pragma once
// GetCountryPlayer: the player's two-letter country code, saved under "CodeCountry". First guessed
// from the system language, then, when location access is allowed and a position comes within
// 20 s, replaced by the country a reverse-geocoding service names for it. Only two ASCII letters
// (upper-cased) are ever saved; anything else keeps the code saved before.
#include <string>
#include <string_view>

#include "platform/scene/Behaviour.h"

namespace zentharo {

// The code of a system language ("English" gives "US"); a language not in the table gives "Null".
std::string ToCountryCode(std::string_view language);
// The country code in a geocoding answer: the "short_name" of the first "address_component" of
// the first "result" whose "type" is "country", when the "status" is "OK"; empty otherwise.
std::string CountryFromGeocode(std::string_view xml, std::string* why = nullptr);
// Two ASCII letters, upper-cased; empty for anything else.
std::string CountryCodeOrEmpty(std::string_view code);
// The query of a position: "." and three decimals whatever the locale.
std::string GeocodeQuery(double latitude, double longitude);

class GetCountryPlayer : public platform::BehaviourT<GetCountryPlayer> {
  public:
    std::string nameVarCodeCountry = "CodeCountry";
    // The reverse-geocoding service's base address and key (settings); no address: no lookup.
    std::string geocoder;
    std::string geocoderKey;
    int maximumWait = 20;  // seconds a position may take

    void Start() override;
    void GuessFromLanguage();

  private:
    platform::Sequence GetGeographicalCoordinates();
};

}  // namespace zentharo
