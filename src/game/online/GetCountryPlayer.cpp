/*
 * Settles the player's country code in two passes. The first maps the system language through a
 * fixed table and is saved at once, so a code is there while the second runs or if it fails. The
 * second is a sequence that waits for a position, asks the geocoding service and overwrites the
 * guess only with a code that passed CountryCodeOrEmpty. The free functions do the text work
 * without touching the save or the device.
 */
#include "game/online/GetCountryPlayer.h"

#include <array>
#include <utility>

#include <fmt/format.h>

#include "game/online/OnlineClient.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"
#include "platform/xml/Xml.h"

namespace zentharo {

namespace {

// The system languages and their codes; some are not the usual country codes and are kept as
// they are (the server and the flag table use them).
constexpr std::array<std::pair<std::string_view, std::string_view>, 44> kCountryCodes = {{
    {"Afrikaans", "ZA"},
    {"Arabic", "SA"},
    {"Basque", "US"},
    {"Belarusian", "BY"},
    {"Bulgarian", "BJ"},
    {"Catalan", "ES"},
    {"Chinese", "CN"},
    {"Czech", "HK"},
    {"Danish", "DK"},
    {"Dutch", "BE"},
    {"English", "US"},
    {"Estonian", "EE"},
    {"Faroese", "FU"},
    {"Finnish", "FI"},
    {"French", "FR"},
    {"German", "DE"},
    {"Greek", "JR"},
    {"Hebrew", "IL"},
    {"Hungarian", "HU"},
    {"Icelandic", "IS"},
    {"Indonesian", "ID"},
    {"Italian", "IT"},
    {"Japanese", "JP"},
    {"Korean", "KR"},
    {"Latvian", "LV"},
    {"Lithuanian", "LT"},
    {"Norwegian", "NO"},
    {"Polish", "PL"},
    {"Portuguese", "PT"},
    {"Romanian", "RO"},
    {"Russian", "RU"},
    {"Serbo-Croatian", "SP"},
    {"Slovak", "SK"},
    {"Slovenian", "SI"},
    {"Spanish", "ES"},
    {"Swedish", "SE"},
    {"Thai", "TH"},
    {"Turkish", "TR"},
    {"Ukrainian", "UA"},
    {"Vietnamese", "VN"},
    {"Chinese (simplified)", "CN"},
    {"Chinese (traditional)", "CN"},
    {"Unknown", "Null"},
    {"", "Null"},
}};

}  // namespace

// An exact, case-sensitive search from the top of the table: "english" finds nothing and gives
// "Null".
std::string ToCountryCode(std::string_view language) {
    for (const auto& [name, code] : kCountryCodes)
        if (name == language) return std::string(code);
    return "Null";
}

// Upper-cases by hand on ASCII ranges, so the locale plays no part: "fr" gives "FR", while "F1"
// and "FRA" give an empty string.
std::string CountryCodeOrEmpty(std::string_view code) {
    if (code.size() != 2) return {};
    std::string out;
    for (char c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') return {};
        out.push_back(c);
    }
    return out;
}

// 48.85661 and 2.35222 give "latlng=48.857,2.352&sensor=true". Three decimals place the position
// to about a hundred metres, enough to name a country.
std::string GeocodeQuery(double latitude, double longitude) {
    return fmt::format("latlng={:.3f},{:.3f}&sensor=true", latitude, longitude);
}

// Each failure goes through one helper that fills why, when the caller passed it, and returns an
// empty code. On success why is left untouched.
std::string CountryFromGeocode(std::string_view xml, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return std::string();
    };
    const platform::XmlLoad doc = platform::ParseXml(xml);
    if (!doc.root) return fail(doc.error);
    const platform::XmlElement* status = doc.root->FindFirst("status");
    if (!status || status->text != "OK")
        return fail("status " + (status ? status->text.substr(0, 32) : "missing"));
    const platform::XmlElement* result = doc.root->FindFirst("result");
    if (!result) return fail("no result");
    // Name and type are collected over the whole component before either is judged, so their order
    // in the XML does not matter. A component may carry several types; one "country" among them is
    // enough.
    for (const platform::XmlElement& component : result->children) {
        if (component.name != "address_component") continue;
        std::string candidate;
        bool country = false;
        for (const platform::XmlElement& c : component.children) {
            if (c.name == "short_name") candidate = c.text;
            if (c.name == "type" && c.text == "country") country = true;
        }
        if (!country) continue;
        // The short name of the country component itself, checked.
        const std::string code = CountryCodeOrEmpty(candidate);
        // The first country component decides: a bad short name fails here and later components
        // are not tried.
        return code.empty() ? fail("the country has no two-letter short name") : code;
    }
    return fail("no country component");
}

void GetCountryPlayer::GuessFromLanguage() {
    const std::string saved = SaveLoadData::LoadData(nameVarCodeCountry, true);
    // "Null" counts as unset, so a language without a code is tried again at the next start, while
    // a real code saved earlier is not replaced by a guess.
    if (saved.empty() || saved == "Null")
        SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(engine().device().SystemLanguage()), true);
}

void GetCountryPlayer::Start() {
    GuessFromLanguage();
    if (engine().device().IsPermissionGranted("location")) StartSequence(GetGeographicalCoordinates());
}

platform::Sequence GetCountryPlayer::GetGeographicalCoordinates() {
    int wait = maximumWait;
    // Looks once a second and stops early when a position appears. With maximumWait at 20 that is
    // at most 20 sleeps.
    while (!engine().device().Location() && wait > 0) {
        co_await platform::RealSeconds(1);
        --wait;
    }
    // Read again after the loop, because the position may have come during the last sleep or not
    // at all.
    const std::optional<platform::GeoLocation> at = engine().device().Location();
    if (!at || geocoder.empty()) co_return;
    std::string url = geocoder;
    while (!url.empty() && url.back() == '/') url.pop_back();
    url += "/maps/api/geocode/xml?" + GeocodeQuery(at->latitude, at->longitude);
    if (!geocoderKey.empty()) url += "&key=" + geocoderKey;
    if (HostOf(url).empty()) co_return;
    platform::HttpHandle request = engine().http().Get(url);
    co_await platform::Done(*request);
    if (!request->error.empty() || request->status != 200) co_return;
    std::string why;
    const std::string code = CountryFromGeocode(request->text, &why);
    if (code.empty()) {
        engine().log().Info("country: the geocoding answer names none (" + why + ")");
        co_return;
    }
    SaveLoadData::SaveData(nameVarCodeCountry, code, true);
}

}  // namespace zentharo
