/*
 * Refuses a replay whose content hash differs from the folder at hand, then plays it in a Game
 * made for that one run. The seed and start options come from the replay, and the player prepares
 * the engine and becomes the frame hook before the launch. Frames then run until the player
 * reaches the wanted count, and the result is read from the player and the engine while both still
 * exist.
 */
#include "game/app/ReplayRuns.h"

#include <fmt/format.h>

#include <chrono>

#include "game/app/Game.h"
#include "game/replay/StateHash.h"

namespace zentharo {

std::string CheckReplayContent(const Replay& replay, const std::string& contentDir) {
    std::string why;
    const std::string here = ContentHash(contentDir, why);
    // An empty hash means the folder gave none; the reason in why then becomes the refusal.
    if (here.empty()) return why;
    if (here != replay.contentHash)
        return fmt::format("the replay was made with other content (content hash {}; {} has {})",
                           replay.contentHash, contentDir, here);
    return {};
}

PlaybackResult PlayReplayHeadless(const Replay& replay, const PlaybackOptions& options) {
    PlaybackResult result;
    if (!options.acceptOtherContent) {
        result.error = CheckReplayContent(replay, options.contentDir);
        if (!result.error.empty()) return result;
    }
    GameOptions go;
    go.contentDir = options.contentDir;
    go.seed = replay.seed;
    // The options that change play, as the session was started.
    go.bootScenes = replay.Option("boot") == "scenes";
    go.bundle = replay.Option("bundle") == "on";
    Game game(go);
    game.engine().log().SetSink([](platform::LogLevel, std::string_view) {});
    ReplayPlayer player(replay);
    player.onCheck = options.onCheck;
    player.Prepare(game.engine());
    game.SetFrameHook(&player);
    game.Launch();
    if (!game.contentFaults().empty()) {
        result.error = "content: " + game.contentFaults().front();
        return result;
    }
    // A limit past the end is cut to the recording: 500 asked of 300 recorded frames plays 300.
    const uint64_t last =
        options.untilFrame > 0 ? std::min(options.untilFrame, replay.frames()) : replay.frames();
    // Started after Launch, so wallSeconds covers the frames alone.
    const auto start = std::chrono::steady_clock::now();
    while (player.frame() < last) game.Frame(0);
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.frames = player.frame();
    result.gameSeconds = player.seconds();
    result.score = player.score();
    result.finalHash = StateHash(game.engine());
    result.checks = player.checks();
    result.departure = player.DepartureLine();
    if (auto d = player.departure()) result.departureFrame = d->frame;
    return result;
}

}  // namespace zentharo
