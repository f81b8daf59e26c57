// The replay file: what is written reads back the same, and a file that is not a whole replay of
// this format is refused in one line that says why.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/replay/ReplayFile.h"

namespace zentharo::test {
namespace {

// One sample replay, put together by Sample from events that Event stamps with a frame and a kind,
// feeds both halves of the tests. The round trip writes it, parses it and writes it again, then
// compares the text and some chosen values. The refusals pass the same text through one row of
// kDamages and look for that row's words in the error. Rows that change the contents on purpose go
// through Resum, mostly by way of Insert, so the checksum fits and the parser gets as far as the
// rule under test; the cut and flipped rows keep the old sum.
ReplayEvent Event(uint64_t frame, ReplayEvent::Kind kind) {
    ReplayEvent e;
    e.frame = frame;
    e.kind = kind;
    return e;
}

Replay Sample() {
    Replay r;
    r.gameVersion = "0.1.0";
    r.contentHash = "0123456789abcdef";
    r.seed = 42;
    // The spaces and the percent sign have to be escaped on writing: BadEscape below shows that a
    // % in an option starts an escape.
    r.options = {{"app", "zentharo-sim"}, {"note", "two words %"}};
    r.deviceId = "DEV12345";
    r.language = "Chinese (simplified)";
    r.location = platform::GeoLocation{48.85, 2.35};
    // SaveName is present but empty and SaveGone is absent; the file has to keep the two apart.
    r.profile = {{"SaveCoin", ReplayProfileValue::Kind::Text, "5000", 0},
                 {"SaveLevel", ReplayProfileValue::Kind::Number, "", -3},
                 {"SaveName", ReplayProfileValue::Kind::Text, "", 0},
                 {"SaveGone", ReplayProfileValue::Kind::Absent, "", 0}};
    // Three equal times first, to give the run written as *3. The six frames are what the hash at
    // frame 6 and the end line's count in EndDisagrees rest on.
    r.frameTimes = {1.0 / 60, 1.0 / 60, 1.0 / 60, 0.016667, 0.1, 0.03125};
    ReplayEvent key = Event(1, ReplayEvent::Kind::Key);
    key.code = 8;
    key.pressed = true;
    ReplayEvent pointer = Event(2, ReplayEvent::Kind::Pointer);
    pointer.code = 1;
    // A third has no exact float value, so y only comes back equal if enough digits are written.
    pointer.position = {270.25f, 671.0f / 3};
    ReplayEvent click = Event(2, ReplayEvent::Kind::Click);
    click.text = "MainGame/PageMain/Menu/Button Play";
    ReplayEvent screen = Event(4, ReplayEvent::Kind::Screen);
    screen.width = 600;
    screen.height = 1000;
    ReplayEvent clock = Event(5, ReplayEvent::Kind::Clock);
    clock.seconds = 1767614400;
    r.events = {key, pointer, click, Event(3, ReplayEvent::Kind::Pause), screen, clock};
    // The second body holds a line break, a control byte and non-ASCII text, which must not split
    // or spoil a line of the file.
    r.replies = {{0, 0, true, 0, "no route", ""}, {3, 1, false, 200, "", "line one\nline two;é\x01-"}};
    r.hashes = {{6, 0xfedcba9876543210ull}};
    r.runs = {{1, 5, 123.5}};
    return r;
}

// The file with its checksum made again over the changed contents.
std::string Resum(std::string text) {
    // The last match is the checksum line, whatever stands earlier. The text must have one:
    // without it resize would throw.
    const size_t last = text.rfind("sum ");
    text.resize(last);
    return text + "sum " + Hex16(Fnv1a(text)) + "\n";
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
    const Replay r = Sample();
    const std::string text = WriteReplay(r);
    const ReplayParse parsed = ParseReplay(text);
    ASSERT_TRUE(parsed.replay) << parsed.error;
    // Equal text compares everything the writer puts out, but a field it left out would go
    // unnoticed, so some values are compared directly as well.
    EXPECT_EQ(WriteReplay(*parsed.replay), text);
    EXPECT_EQ(parsed.replay->frameTimes, r.frameTimes);  // exactly, bit for bit
    EXPECT_EQ(parsed.replay->events[1].position.y, 671.0f / 3);
    EXPECT_EQ(parsed.replay->replies[1].body, r.replies[1].body);
    EXPECT_EQ(parsed.replay->profile[2].text, "");
    EXPECT_EQ(parsed.replay->BestScore(), 123.5);
    // Runs of one frame time take one word.
    EXPECT_NE(text.find("*3"), std::string::npos);
}

// One way to spoil a good file: change gets the intact text, and says is a part of the error
// expected. The name ends up in the test's name, so it must be unique and made of letters, digits
// or underscores.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> change;
    const char* says;
};

class ReplayFileRefuses : public testing::TestWithParam<Damage> {};

TEST_P(ReplayFileRefuses, InOneLineThatSaysWhy) {
    const ReplayParse parsed = ParseReplay(GetParam().change(WriteReplay(Sample())));
    ASSERT_FALSE(parsed.replay);
    EXPECT_NE(parsed.error.find(GetParam().says), std::string::npos) << parsed.error;
    EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
}

// A line put in before the first line that starts with `before`, the checksum made again.
std::string Insert(const std::string& text, const std::string& before, const std::string& line) {
    std::string t = text;
    // The search starts at a line break so that only the start of a line matches, and the + 1
    // steps past it. Were nothing found, npos + 1 is 0 and the line would land at the top of the
    // file.
    t.insert(t.find("\n" + before) + 1, line + "\n");
    return Resum(t);
}

std::string Flip(const std::string& text, size_t at) {
    std::string t = text;
    // Flipping one bit changes the byte whatever it was.
    t[at] = static_cast<char>(t[at] ^ 0x04);
    return t;
}

const Damage kDamages[] = {
    {"Truncated", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "truncated"},
    {"LastByteCut", [](const std::string& t) { return t.substr(0, t.size() - 1); }, "truncated"},
    {"FlippedByte", [](const std::string& t) { return Flip(t, t.size() / 2); }, "damaged"},
    {"FlippedChecksum", [](const std::string& t) { return Flip(t, t.size() - 2); }, "damaged"},
    {"OtherVersion", [](const std::string& t) { return Resum("zentharo-replay 2" + t.substr(t.find('\n'))); },
     "format version 2"},
    {"NotAReplay", [](const std::string&) { return std::string("{\"cmd\":\"boot\"}\n"); }, "not a replay"},
    {"Empty", [](const std::string&) { return std::string(); }, "not a replay"},
    {"UnknownLine", [](const std::string& t) { return Insert(t, "seed", "colour blue"); },
     "line 4: not a line"},
    {"EventsOutOfOrder", [](const std::string& t) { return Insert(t, "pause 3", "k 4 up 1"); },
     "frame order"},
    {"EventPastTheEnd", [](const std::string& t) { return Insert(t, "r 0", "k 99 up 1"); },
     "past the last frame"},
    {"BadFrameTime", [](const std::string& t) { return Insert(t, "k 1", "t fast"); }, "frame time"},
    {"BadEscape", [](const std::string& t) { return Insert(t, "seed", "option a %G1"); }, "bad text"},
    {"EndDisagrees", [](const std::string& t) { return Insert(t, "end", "t 0.5"); }, "end line says 6"},
    {"NoContentHash",
     [](const std::string& t) {
         std::string out = t;
         const size_t from = out.find("\ncontent") + 1;
         // From the line's first character through its line break: with from at 10 and the break
         // at 20, 11 characters go. The break before the line stays.
         out.erase(from, out.find('\n', from) - from + 1);
         return Resum(out);
     },
     "incomplete"},
};

INSTANTIATE_TEST_SUITE_P(Damages, ReplayFileRefuses, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zentharo::test
