#pragma once
// A replay: everything a launched game took from outside, so that the same build and content play
// it again frame for frame. The file format (text, versioned, with a checksum) is described in
// docs/replays.md; parsing is strict and a refusal is one line.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"
#include "platform/device/Device.h"

namespace zentharo {

struct ReplayEvent {
    enum class Kind : uint8_t {
        Key,      // code: platform::Key, pressed
        Pointer,  // code: phase (0 down, 1 move, 2 up), position
        Click,    // text: the path of a button clicked directly (keyboard focus, the driver)
        Pause,    // the run paused as its pause button does (the window lost its focus)
        Screen,   // width, height
        Clock,    // seconds: the device's local time, whole seconds, from this frame on
    };
    uint64_t frame = 0;  // queued or done before this frame (0 = the first frame after launch)
    Kind kind = Kind::Key;
    uint8_t code = 0;
    bool pressed = false;
    platform::Vec2 position{0, 0};
    std::string text;
    int32_t width = 0, height = 0;
    int64_t seconds = 0;
};

// The reply to the request-th request of the session (counted from 0 in the order made).
struct ReplayReply {
    uint64_t frame = 0;
    uint32_t request = 0;
    bool atStart = false;  // done as it was made (else at the frame's poll)
    int32_t status = 0;
    std::string error, body;
};

// A profile value as the game first read it (before writing it), or its absence then.
struct ReplayProfileValue {
    enum class Kind : uint8_t { Absent, Text, Number };
    std::string key;
    Kind kind = Kind::Absent;
    std::string text;
    int32_t number = 0;
};

struct ReplayRun {
    uint64_t startFrame = 0, endFrame = 0;  // play began; the menu came back (or the recording ended)
    double score = 0;                       // the run's highest score
};

struct Replay {
    static constexpr int kFormatVersion = 1;
    static constexpr uint64_t kHashEvery = 60;  // frames between state hashes

    std::string gameVersion;
    std::string contentHash;  // 16 hex digits, ContentHash of the content folder
    uint64_t seed = 1;
    std::vector<std::pair<std::string, std::string>> options;  // what the session was started with
    std::string deviceId = "-", language = "English";
    std::optional<platform::GeoLocation> location;
    int32_t screenWidth = 540, screenHeight = 960;
    std::vector<ReplayProfileValue> profile;
    std::vector<double> frameTimes;  // one a frame: the frame time used
    std::vector<ReplayEvent> events;
    std::vector<ReplayReply> replies;
    std::vector<std::pair<uint64_t, uint64_t>> hashes;  // (frames played, state hash)
    std::vector<ReplayRun> runs;

    uint64_t frames() const { return frameTimes.size(); }
    // The best run's score (0 without a run).
    double BestScore() const;
    // The value the session was started with for `name` ("" when not recorded).
    std::string Option(std::string_view name) const;
};

std::string WriteReplay(const Replay& replay);

struct ReplayParse {
    std::optional<Replay> replay;
    std::string error;  // one line when there is no replay
};
ReplayParse ParseReplay(std::string_view text);
// Reads and parses a file; the error names the file.
ReplayParse LoadReplay(const std::string& path);
// Writes through a temporary file beside it, so a reader never sees half a replay.
bool SaveReplay(const Replay& replay, const std::string& path, std::string& error);

// 64-bit FNV-1a, the hash of the checksum, the content and the state.
uint64_t Fnv1a(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325ull);
std::string Hex16(uint64_t value);

// The hash of a content folder: every regular file's path below it and its bytes, by path.
// "" (and why) when the folder cannot be read.
std::string ContentHash(const std::string& folder, std::string& why);

}  // namespace zentharo
