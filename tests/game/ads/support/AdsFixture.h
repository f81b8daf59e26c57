#pragma once
// The real game with the ad stand-in scripted per test: helpers reach the ad component, count the
// log lines the ad layer wrote and put the stand-in back to its first answers afterwards.
#include <algorithm>
#include <string>

#include "../../flow/support/EndOfRunFixture.h"
#include "game/ads/AdNetworks.h"
#include "game/ads/AdsManager.h"

namespace zentharo::test {

class AdsTest : public EndOfRunTest {
  protected:
    ~AdsTest() override {
        GameFakeAds().answer = FakeAdsAnswer{};
        GameFakeAds().othersLoad = true;
    }
    FakeAdNetworks& Fake() { return GameFakeAds(); }
    AdsManager& Ads() {
        EXPECT_NE(AdsManager::instance, nullptr);
        return *AdsManager::instance;
    }
    int LogCount(const std::string& line) {
        const auto& lines = engine().log().Lines();
        return static_cast<int>(std::count(lines.begin(), lines.end(), "info: " + line));
    }
    void Script(const char* answer, const char* reward = "", double after = 1) {
        std::string why;
        ASSERT_TRUE(ParseFakeAdsAnswer(answer, reward, after, Fake().answer, why)) << why;
    }
};

}  // namespace zentharo::test
