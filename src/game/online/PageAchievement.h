#pragma once
// PageAchievement: the leaderboard page. It shows the run's score and coins (after a run) or the
// best ones, posts the player's score and, once the post is accepted, asks for the country, world
// and dogecoin boards of the week. Each board is a podium of three and a list of rows; a reply
// replaces its tab's board whole, a bad or empty one keeps the board shown. The week's number and
// its countdown come from the first podium row that arrives.
//
// Driven by: the menu's leaderboard button, the rank page and the end of a run ("CallStart" on the
// page's "MainCamera"); its tab, play, home, rank and double-diamonds buttons.
#include <array>
#include <memory>
#include <span>
#include <string>

#include "game/online/BoardView.h"
#include "platform/Math.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

class PageAchievement : public platform::BehaviourT<PageAchievement> {
  public:
    ZT_REFLECT(PageAchievement, ZT_FIELD(weekNow), ZT_FIELD(pointShowHero), ZT_FIELD(scaleShowHero),
               ZT_READ(mainCharacter), ZT_FIELD(timeLeft), ZT_FIELD(statusPost), ZT_CALL(CallStart),
               ZT_CALL(ButtonPlayClick), ZT_CALL(ButtonGoHomeClick), ZT_CALL(ButtonRankClick),
               ZT_CALL(ButtonTopCountryClick), ZT_CALL(ButtonTopWorldClick), ZT_CALL(ButtonTopDogecoinClick),
               ZT_CALL(ButtonTopFacebookClick), ZT_CALL(DoubleCoins), ZT_CALL(CallReward),
               ZT_CALL(HandleReward))

    enum Tab { kFriend = 0, kCountry = 1, kWorld = 2, kDogecoin = 3 };
    static constexpr std::array<const char*, 4> kTabNames = {"ListFriend", "ListCountry", "ListWorld",
                                                             "ListDogecoin"};

    // Bound by the page registry.
    platform::ObjectRef pageRoot, textKey, textCoin, textHighScore, textHighCoin, fbScore, textWeek,
        textTimeLeft, doubleCoin;
    std::array<platform::ObjectRef, 4> parentList;  // the tab containers
    // The player's character on the page: where it stands (world units, before the page's camera)
    // and its size. Shown stunned after a run, idle otherwise.
    platform::Vec3 pointShowHero{-0.45f, 2.4f, 6};
    float scaleShowHero = 0.22f;
    platform::ObjectRef mainCharacter;

    int32_t weekNow = -1;
    int32_t timeLeft = -1;
    bool statusPost = false;

    static PageAchievement* Find();

    void CallStart();
    void PostScoreWorld();
    void GetScore();
    void GetScoreCountry();
    void GetScoreDogecoin();
    void UpdateTimeLeft();
    std::string GetInfoWeek() const;
    std::string GetInfoTimeLeft() const;
    // The double-coins button: a rewarded video whose end sends CallReward(1).
    void DoubleCoins();
    // Kind 1 pays the double coins (HandleReward); other kinds nothing.
    void CallReward(int kind);
    void HandleReward();
    void ButtonTopFacebookClick() { ShowTab(kFriend); }
    void ButtonTopCountryClick() { ShowTab(kCountry); }
    void ButtonTopWorldClick() { ShowTab(kWorld); }
    void ButtonTopDogecoinClick() { ShowTab(kDogecoin); }
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();

    // Builds a tab's board from a reply text (what the board requests hand over).
    void BuildBoard(Tab tab, const std::string& reply);
    const BoardState& board(Tab tab) const { return *boards_[tab]; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void ShowTab(Tab tab);
    void RequestBoard(Tab tab);
    void ShowLoading(Tab tab, bool on);
    void ShowWeekTime();
    void ShowCharacter(bool afterRun);
    void Leave(bool play);
    bool Active() const;

    std::array<std::shared_ptr<BoardState>, 4> boards_{
        std::make_shared<BoardState>(), std::make_shared<BoardState>(), std::make_shared<BoardState>(),
        std::make_shared<BoardState>()};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool doublePending_ = false;
};

}  // namespace zentharo
