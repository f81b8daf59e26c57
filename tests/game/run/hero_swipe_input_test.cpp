// Reading swipes and keys: thresholds scaled from the 480 x 800 reference, the main axis (a tie
// is vertical), one move per press, the flag that buffers a refused jump or roll, two presses
// within 0.25 s for the hoverboard, a frozen clock that disarms the swipe, one key per frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/run/HeroInput.h"
#include "platform/input/Input.h"

namespace zentharo::test {
namespace {

using platform::Vec2;

// Writes each call down as a word, with a "+" when the buffer flag came with it. Comparing the
// list therefore checks the action, its flag, the order and that nothing else was called. The
// hoverboard and back have no flag.
struct Journal final : HeroInputActions {
    std::vector<std::string> moves;
    void MoveLeft(bool f) override { moves.push_back(std::string("left") + (f ? "+" : "")); }
    void MoveRight(bool f) override { moves.push_back(std::string("right") + (f ? "+" : "")); }
    void MoveUp(bool f) override { moves.push_back(std::string("up") + (f ? "+" : "")); }
    void MoveDown(bool f) override { moves.push_back(std::string("down") + (f ? "+" : "")); }
    void UseHoverboard() override { moves.push_back("hoverboard"); }
    void BackKey() override { moves.push_back("back"); }
};

const Vec2 kReference{480, 800};

class SwipeInput : public ::testing::Test {
  protected:
    platform::Input input;
    HeroInput reader;
    Journal journal;
    double now = 10;

    // BeginFrame comes before ReadFrame, so that the events queued since the last frame are the
    // ones read. The clock moves on only after the reading; tests add to `now` to leave longer
    // gaps.
    void Frame(float timeScale = 1) {
        input.BeginFrame();
        reader.ReadFrame(input, now, timeScale, kReference, journal);
        now += 1.0 / 60.0;
    }
    // A press at `from`, a frame later the pointer at `to`, still held.
    void Drag(Vec2 from, Vec2 to) {
        // Pointer codes are 0 for a press, 1 for a move and 2 for a release. Press and move go
        // into separate frames, so the reader has a start point before it sees any distance.
        input.QueuePointer(0, from);
        Frame();
        input.QueuePointer(1, to);
        Frame();
    }
    void Release(Vec2 at) {
        input.QueuePointer(2, at);
        Frame();
    }
};

TEST_F(SwipeInput, ThresholdsScaleWithTheScreenOnEachAxis) {
    struct Row {
        int w, h;
        Vec2 expected;
    };
    // Each axis scales on its own, 50 x width / 480 and 50 x height / 800. For 1280 x 720 that is
    // 133.33 across but only 45 down, so a wide window asks for a longer sideways swipe and a
    // shorter vertical one.
    for (Row r : {Row{480, 800, {50, 50}}, Row{960, 1600, {100, 100}}, Row{540, 960, {56.25f, 60}},
                  Row{1280, 720, {133.333f, 45}}}) {
        SCOPED_TRACE(r.w);
        const Vec2 t = reader.Thresholds(r.w, r.h, kReference);
        EXPECT_NEAR(t.x, r.expected.x, 1e-3);
        EXPECT_NEAR(t.y, r.expected.y, 1e-3);
    }
}

TEST_F(SwipeInput, AMoveNeedsMoreThanTheThresholdAlongTheMainAxis) {
    struct Row {
        const char* name;
        int w, h;
        Vec2 delta;  // screen pixels, y down
        const char* move;
    };
    // The limit itself is not enough: 50 on the reference screen gives nothing, 51 a move. With y
    // growing downwards a negative y is a swipe up. At 540 x 960 the vertical limit is 50 x 960 /
    // 800 = 60, so 59 falls short and 61 passes.
    const Row rows[] = {
        {"right past 50", 480, 800, {51, 10}, "right+"},
        {"right at 50 exactly", 480, 800, {50, 0}, ""},
        {"left", 480, 800, {-70, 30}, "left+"},
        {"up the screen", 480, 800, {10, -51}, "up+"},
        {"down the screen", 480, 800, {-20, 80}, "down+"},
        {"a tie is vertical", 480, 800, {60, 60}, "down+"},
        {"doubled screen: 99 is short", 960, 1600, {99, 0}, ""},
        {"doubled screen: 101", 960, 1600, {101, 0}, "right+"},
        {"desktop window height", 540, 960, {0, -59}, ""},
        {"desktop window height, past it", 540, 960, {0, -61}, "up+"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        journal.moves.clear();
        input.SetScreenSize(r.w, r.h);
        Drag({200, 300}, Vec2(200, 300) + r.delta);
        Release(Vec2(200, 300) + r.delta);
        now += 1;  // no double press between rows
        const std::vector<std::string> expected =
            std::string(r.move).empty() ? std::vector<std::string>{} : std::vector<std::string>{r.move};
        EXPECT_EQ(journal.moves, expected);
    }
}

TEST_F(SwipeInput, OneMovePerPressUntilTheNextPress) {
    input.SetScreenSize(480, 800);
    Drag({100, 400}, {200, 400});
    input.QueuePointer(1, {400, 400});
    Frame();
    // Measured from the press this is 300 right and 300 up, a tie that would read as a swipe up if
    // the press had not already been used by the move to the right.
    input.QueuePointer(1, {400, 100});
    Frame();
    EXPECT_EQ(journal.moves, (std::vector<std::string>{"right+"}));
    Release({400, 100});
    // Keeps the next press from counting as the second of a quick pair, which would add a
    // hoverboard to the list.
    now += 1;
    Drag({100, 400}, {100, 300});
    EXPECT_EQ(journal.moves, (std::vector<std::string>{"right+", "up+"}));
}

TEST_F(SwipeInput, TwoPressesWithinAQuarterSecondUseTheHoverboard) {
    struct Row {
        double gap;
        bool hoverboard;
    };
    // Gaps of 0.24 and 0.3 s lie on either side of the limit. Presses too far apart give nothing
    // at all, since a tap alone is no move.
    for (Row r : {Row{0.1, true}, Row{0.24, true}, Row{0.3, false}, Row{1.0, false}}) {
        SCOPED_TRACE(r.gap);
        journal.moves.clear();
        now += 5;
        // Press and release arrive within one frame, as a quick tap may; the press must still be
        // counted.
        input.QueuePointer(0, {100, 100});
        input.QueuePointer(2, {100, 100});
        Frame();
        // Frame has already moved the clock on by 1/60 s, so that much is taken off again to leave
        // the two presses exactly r.gap apart.
        now += r.gap - 1.0 / 60.0;
        input.QueuePointer(0, {100, 100});
        input.QueuePointer(2, {100, 100});
        Frame();
        const std::vector<std::string> expected =
            r.hoverboard ? std::vector<std::string>{"hoverboard"} : std::vector<std::string>{};
        EXPECT_EQ(journal.moves, expected);
    }
}

TEST_F(SwipeInput, AFrozenClockDisarmsTheSwipe) {
    input.QueuePointer(0, {100, 400});
    Frame();
    input.QueuePointer(1, {300, 400});
    // A time scale of 0 stands for the paused game. The pointer is 200 to the right of the press
    // by now, yet the frame gives no move and clears firstSwipe.
    Frame(0);
    EXPECT_TRUE(journal.moves.empty());
    EXPECT_FALSE(reader.firstSwipe);
    // Still the same press, now 220 from its start. With firstSwipe cleared, the distance gathered
    // during the pause is not turned into a move when the clock runs again.
    input.QueuePointer(1, {320, 400});
    Frame();
    EXPECT_TRUE(journal.moves.empty()) << "the press that was frozen does not swipe afterwards";
}

TEST_F(SwipeInput, KeysOnePerFrameFirstMatchWins) {
    using K = platform::Key;
    struct Row {
        std::vector<K> keys;
        const char* move;
    };
    // The last three rows hold two keys and show the order of the tests: up before left, down
    // before the hoverboard, back before up. In the first two of them the winner is queued second,
    // so the order of pressing does not decide.
    const Row rows[] = {
        {{K::Up}, "up+"},
        {{K::W}, "up+"},
        {{K::S}, "down+"},
        {{K::Down}, "down+"},
        {{K::A}, "left+"},
        {{K::Right}, "right+"},
        {{K::D}, "right+"},
        {{K::Space}, "hoverboard"},
        {{K::Escape}, "back"},
        {{K::Left, K::Up}, "up+"},
        {{K::Space, K::Down}, "down+"},
        {{K::Escape, K::W}, "back"},
    };
    for (const Row& r : rows) {
        journal.moves.clear();
        for (K k : r.keys) input.QueueKey(k, true);
        Frame();
        // The keys are let go in a frame of their own, so the next row starts with fresh presses.
        // The list is compared after both frames, which also shows that a release makes no move.
        for (K k : r.keys) input.QueueKey(k, false);
        Frame();
        EXPECT_EQ(journal.moves, (std::vector<std::string>{r.move})) << r.move;
    }
}

}  // namespace
}  // namespace zentharo::test
