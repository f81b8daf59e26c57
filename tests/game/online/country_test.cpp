// The country code: the language guess, the geocoding answer read strictly, and the location
// sequence over the device's position and a scripted geocoder.
#include <gtest/gtest.h>

#include <locale>

#include "game/app/SimDriver.h"
#include "game/online/GetCountryPlayer.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "platform/Engine.h"

namespace zentharo::test {
namespace {

// Joins its arguments into the reply unescaped, so a table case can put an entity reference or a
// semicolon in front of the parser exactly as written. An empty component list still yields a
// well-formed document with an empty result element.
std::string Answer(const std::string& status, const std::string& components) {
    return "<?xml version=\"1.0\"?><GeocodeResponse><status>" + status + "</status><result>" + components +
           "</result></GeocodeResponse>";
}
// With withShort false the short_name element is left out altogether, which differs from an
// element with no text. Each component also carries a second type, political, so a reader has to
// treat the types of a component as a list.
std::string Component(const std::string& shortName, const std::string& type, bool withShort = true) {
    return "<address_component><long_name>x</long_name>" +
           (withShort ? "<short_name>" + shortName + "</short_name>" : std::string()) + "<type>" + type +
           "</type><type>political</type></address_component>";
}

struct GeocodeCase {
    const char* name;
    std::string xml;
    std::string code;  // empty: none
};

class GeocodeAnswers : public ::testing::TestWithParam<GeocodeCase> {};

TEST_P(GeocodeAnswers, CountryOrNone) {
    EXPECT_EQ(CountryFromGeocode(GetParam().xml), GetParam().code);
}

// The country_after_others case holds two country components, fr and then EU, and expects FR: the
// first one wins and its code is put in upper case. The huge case is well formed and names France,
// so its 70000 leading spaces are what gets it refused. The doctype case would read as FR if the
// entity were expanded, so an empty code shows that it was not.
INSTANTIATE_TEST_SUITE_P(
    Table, GeocodeAnswers,
    ::testing::Values(
        GeocodeCase{"ok_france", Answer("OK", Component("Paris", "locality") + Component("FR", "country")),
                    "FR"},
        GeocodeCase{"country_after_others",
                    Answer("OK", Component("75", "postal_code") + Component("fr", "country") +
                                     Component("EU", "country")),
                    "FR"},
        GeocodeCase{"zero_results", Answer("ZERO_RESULTS", ""), ""},
        GeocodeCase{"no_country_component", Answer("OK", Component("Paris", "locality")), ""},
        GeocodeCase{"country_without_short_name",
                    Answer("OK", Component("Paris", "locality") + Component("", "country", false)), ""},
        GeocodeCase{"semicolon_code", Answer("OK", Component("F;R", "country")), ""},
        GeocodeCase{"malformed", "<GeocodeResponse><status>OK</status><result>", ""},
        GeocodeCase{"doctype_refused",
                    "<!DOCTYPE r [<!ENTITY e \"FR\">]>" + Answer("OK", Component("&e;", "country")), ""},
        GeocodeCase{"huge", Answer("OK", std::string(70000, ' ') + Component("FR", "country")), ""}),
    [](const ::testing::TestParamInfo<GeocodeCase>& p) { return std::string(p.param.name); });

TEST(CountryCodes, TheTableAsListedOddCodesIncluded) {
    EXPECT_EQ(ToCountryCode("English"), "US");
    // Greek giving JR and Czech giving HK are pinned on purpose. The flag pictures are looked up
    // by these same codes, so changing one here means changing the picture table with it.
    EXPECT_EQ(ToCountryCode("Greek"), "JR");
    EXPECT_EQ(ToCountryCode("Czech"), "HK");
    EXPECT_EQ(ToCountryCode("Chinese (traditional)"), "CN");
    // An unknown language gives the word Null, while CountryCodeOrEmpty below gives an empty
    // string for a code it refuses. Callers of the two must test for different values.
    EXPECT_EQ(ToCountryCode("Klingon"), "Null");
    EXPECT_EQ(CountryCodeOrEmpty("de"), "DE");
    EXPECT_EQ(CountryCodeOrEmpty("DEU"), "");
}

TEST(CountryCodes, TheQueryUsesDotsWhateverTheLocale) {
    // A locale whose decimal mark is a comma, made here so no installed locale is needed.
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale object owns the facet through its reference count, so the bare new needs no
    // delete. The global locale belongs to the whole process, so the previous one is kept and put
    // back at the end, and the checks between are EXPECT so that a failure still reaches that
    // line.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
    // Coordinates are written with three decimals: 48.8566 becomes 48.857 and 2.3522 becomes
    // 2.352. Trailing zeros stay, so -0.5 is sent as -0.500.
    EXPECT_EQ(GeocodeQuery(48.8566, 2.3522), "latlng=48.857,2.352&sensor=true");
    EXPECT_EQ(GeocodeQuery(-0.5, -179.25), "latlng=-0.500,-179.250&sensor=true");
    std::locale::global(before);
}

class CountryDetection : public ::testing::Test {
  protected:
    void SetUp() override {
        driver = std::make_unique<SimDriver>(SimOptions{});
        ASSERT_TRUE(driver->Execute({{"cmd", "boot"}}).value("ok", false));
        // The tests set the position by hand, which needs the concrete LocalDevice. The cast gives
        // null for another device type, and the assertion then stops the test before Detect uses
        // the pointer.
        device = dynamic_cast<platform::LocalDevice*>(&driver->game()->engine().device());
        ASSERT_NE(device, nullptr);
    }
    void Steps(int frames) { driver->Execute({{"cmd", "step"}, {"frames", frames}}); }
    // A fresh detector over the saved code, the position given after `fixAfter` seconds.
    void Detect(const std::string& reply, double fixAfter) {
        platform::Engine& e = driver->game()->engine();
        auto* http = new platform::FakeHttp();
        // The engine takes ownership of the fake transport. The raw pointer stays for adding
        // routes and counting requests, and must not be deleted here.
        e.SetHttp(std::unique_ptr<platform::HttpClient>(http));
        // The star lets the route match whatever query follows the path, and the reply comes 0.2
        // seconds after the request.
        http->Route("GET", "http://127.0.0.1:1/maps/api/geocode/xml*", {200, reply, 0.2, ""});
        device->SetLocation(std::nullopt);
        auto* detector = e.scene().CreateObject("Detector")->AddComponent<GetCountryPlayer>();
        detector->geocoder = "http://127.0.0.1:1";
        // Sixty frames make one simulated second, so a fix after 21 seconds means 1260 frames with
        // no position.
        Steps(static_cast<int>(fixAfter * 60));
        device->SetLocation(platform::GeoLocation{48.8566, 2.3522});
        Steps(25 * 60);
        sent = http->Sent().size();
    }
    std::string Saved() { return SaveLoadData::LoadData("CodeCountry", true); }

    std::unique_ptr<SimDriver> driver;
    platform::LocalDevice* device = nullptr;
    size_t sent = 0;
};

// Boot has already stored the guess made from the language, so US is there before Detect runs. The
// geocoder's answer then replaces it.
TEST_F(CountryDetection, AFreshEnglishProfileGuessesUSThenTheGeocoderSaysFR) {
    EXPECT_EQ(Saved(), "US");
    Detect(Answer("OK", Component("FR", "country")), 2);
    EXPECT_EQ(sent, 1u);
    EXPECT_EQ(Saved(), "FR");
}

// No request is sent at all, so the late position is dropped before the geocoder is asked, and the
// saved DE stays.
TEST_F(CountryDetection, AFixTakingTwentyOneSecondsChangesNothing) {
    SaveLoadData::SaveData("CodeCountry", "DE", true);
    Detect(Answer("OK", Component("FR", "country")), 21);
    EXPECT_EQ(sent, 0u);
    EXPECT_EQ(Saved(), "DE");
}

TEST_F(CountryDetection, ABadAnswerKeepsTheSavedCode) {
    SaveLoadData::SaveData("CodeCountry", "DE", true);
    Detect(Answer("OK", Component("F;R", "country")), 1);
    // One request went out, which shows that the code was kept because the answer was refused and
    // not because the geocoder was never asked.
    EXPECT_EQ(sent, 1u);
    EXPECT_EQ(Saved(), "DE");
}

}  // namespace
}  // namespace zentharo::test
