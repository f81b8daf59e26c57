/*
 * Plays a recorded session again in a window, by building a new game from the replay's seed and
 * options and stepping it frame by frame under a ReplayPlayer. The stretch before the chosen run
 * is stepped without drawing. After that, real time scaled by the chosen speed fills a budget, and
 * each recorded frame spends its own length from it. Each pass of the loop handles input, steps
 * the game, sets the title, draws scene and interface, updates the sound and swaps. The GL context
 * must be current before the call, as the renderers are made and used here.
 */
#include "ReplayWindow.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "AudioMixer.h"
#include "SceneRenderer.h"
#include "UiRenderer.h"
#include "game/app/Game.h"
#include "game/replay/ReplayPlayer.h"

namespace zentharo::desktop {

namespace {

// Speed is kept as an index into this table, so a key press moves one step and the ends are
// clamped; index 2 is 1x.
constexpr double kSpeeds[] = {0.25, 0.5, 1, 2, 4, 8};
constexpr int kNormalSpeed = 2;
constexpr int kMostFramesPerDraw = 64;  // at 8x a slow machine drops pace rather than input

// The frame the showing starts at: a second before the run (the best one in attract mode, the
// file's last one otherwise); the frames before it are played at once.
uint64_t ShowFrom(const Replay& r, bool best) {
    // A session without a run is shown from its first frame.
    if (r.runs.empty()) return 0;
    const ReplayRun* run = &r.runs.back();
    // The search begins with the last run and takes another one on a strictly higher score, so a
    // tie with the last run keeps the last.
    if (best)
        for (const ReplayRun& x : r.runs)
            if (x.score > run->score) run = &x;
    // A run that starts at frame 400 is shown from 340. One that starts at frame 45 is shown from
    // 0, as the test keeps the subtraction from going below zero.
    return run->startFrame > 60 ? run->startFrame - 60 : 0;
}

void SetTitle(SDL_Window* window, const ReplayPlayer& player, int speed, bool paused, bool attract) {
    char title[160];
    std::snprintf(title, sizeof title, "Zentharo %s: frame %llu / %llu, %gx%s",
                  attract ? "best run" : "replay", static_cast<unsigned long long>(player.frame()),
                  static_cast<unsigned long long>(player.replay().frames()), kSpeeds[speed],
                  paused ? ", paused" : (player.finished() ? ", finished" : ""));
    SDL_SetWindowTitle(window, title);
}

}  // namespace

ReplayWindowEnd PlayReplayInWindow(SDL_Window* window, const Replay& replay,
                                   const ReplayWindowOptions& options) {
    GameOptions go;
    go.contentDir = options.contentDir;
    go.seed = replay.seed;
    // The options that change play, as the session was started.
    go.bootScenes = replay.Option("boot") == "scenes";
    go.bundle = replay.Option("bundle") == "on";
    std::unique_ptr<Game> game;
    std::unique_ptr<ReplayPlayer> player;
    // Also used to loop the attract mode, so it builds everything that belongs to one showing. The
    // player is prepared with the new engine and hooked in before Launch, so the hook is in place
    // when the first frame runs.
    auto start = [&] {
        game = std::make_unique<Game>(go);
        game->engine().log().SetSink(platform::Log::StderrSink());
        player = std::make_unique<ReplayPlayer>(replay);
        player->Prepare(game->engine());
        game->SetFrameHook(player.get());
        game->Launch();
        const uint64_t from = ShowFrom(replay, options.attract);
        while (player->frame() < from) game->Frame(0);
    };
    start();
    // Content faults can be read once the game has been built, so this test follows start(), and
    // it refuses before any renderer is made.
    if (!game->contentFaults().empty()) {
        std::fprintf(stderr, "zentharo: content: %s\n", game->contentFaults().front().c_str());
        return ReplayWindowEnd::Refused;
    }
    // The window at the recorded size: the interface lays out in it as it did.
    SDL_SetWindowSize(window, replay.screenWidth, replay.screenHeight);

    std::string error;
    auto scene = std::make_unique<SceneRenderer>();
    auto ui = std::make_unique<UiRenderer>();
    if (!scene->Init(error) || !ui->Init(error)) {
        std::fprintf(stderr, "zentharo: the renderer cannot start: %s\n", error.c_str());
        return ReplayWindowEnd::Refused;
    }
    std::vector<std::string> iconProblems;
    ui->LoadIcons(options.contentDir + "/ui/icons", iconProblems);
    // A bad icon is a warning in the game's log and does not stop the replay.
    for (const std::string& line : iconProblems) game->engine().log().Warning("icons: " + line);
    scene->SetBend({0, options.bend});
    AudioMixer mixer;
    mixer.Open(game->engine().log());
    mixer.PrepareAll(game->engine().sound());

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // Recorded seconds still owed to the game. What is left after a pass carries over, so the pace
    // holds on a display whose refresh differs from the recording's.
    double budget = 0;
    int speed = kNormalSpeed;
    bool paused = false, reported = false;
    ReplayWindowEnd end = ReplayWindowEnd::Closed;
    for (bool running = true; running;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) {
                running = false;
                end = ReplayWindowEnd::Closed;
            }
            const bool press = e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN ||
                               e.type == SDL_FINGERDOWN || e.type == SDL_CONTROLLERBUTTONDOWN;
            // In attract mode an input is a request to play: it ends the showing, and the line
            // below keeps it from also acting as a speed or pause key.
            if (options.attract && press) {
                running = false;
                end = ReplayWindowEnd::HandedOver;
            }
            if (options.attract || e.type != SDL_KEYDOWN) continue;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                    running = false;
                    // Escape tells a replay watched to its end from one broken off; closing the
                    // window reports Closed in both cases.
                    end = player->finished() ? ReplayWindowEnd::Finished : ReplayWindowEnd::Closed;
                    break;
                case SDLK_SPACE:
                case SDLK_p:
                    paused = !paused;
                    break;
                case SDLK_RIGHT:
                case SDLK_PLUS:
                case SDLK_EQUALS:
                case SDLK_KP_PLUS:
                    speed = std::min(speed + 1, static_cast<int>(std::size(kSpeeds)) - 1);
                    break;
                case SDLK_LEFT:
                case SDLK_MINUS:
                case SDLK_KP_MINUS:
                    speed = std::max(speed - 1, 0);
                    break;
                default:
                    break;
            }
        }
        if (!running) break;
        const auto now = Clock::now();
        const double real = std::chrono::duration<double>(now - last).count();
        last = now;
        int played = 0;
        if (!paused && !player->finished()) {
            // At 4x a pass of 0.016 s adds 0.064 s, which pays for three frames of 1/60 s and
            // leaves about 0.014 s. Real time counts for at most 0.25 s a pass, so a stall or the
            // restart of the showing does not cause a long rush of frames.
            budget += std::min(real, 0.25) * kSpeeds[speed];
            for (; played < kMostFramesPerDraw && !player->finished(); ++played) {
                // A recorded hitch costs at most 0.1 s of waiting, so a long load in the session
                // does not freeze the showing.
                const double dt = std::min(replay.frameTimes[player->frame()], 0.1);
                if (budget < dt) break;
                budget -= dt;
                game->Frame(0);
            }
        }
        // The flag holds the report to one printing while the window stays open on the last frame.
        if (player->finished() && !reported) {
            reported = true;
            std::printf("zentharo --replay: frame %llu, score %.0f, %llu checks%s\n",
                        static_cast<unsigned long long>(player->frame()), player->score(),
                        static_cast<unsigned long long>(player->checks()),
                        player->departure() ? "" : ", all agree");
            if (player->departure()) std::printf("%s\n", player->DepartureLine().c_str());
            std::fflush(stdout);
            if (options.attract) {
                // The showing starts again from the top, on a new game.
                start();
                // The scene renderer caches merged chunks and figure blends by object id and holds
                // a handle to the camera. All of that belongs to the old game, so the new one gets
                // a new renderer.
                scene = std::make_unique<SceneRenderer>();
                if (!scene->Init(error)) return ReplayWindowEnd::Refused;
                scene->SetBend({0, options.bend});
                mixer.PrepareAll(game->engine().sound());
                reported = false;
                budget = 0;
            }
        }
        SetTitle(window, *player, speed, paused, options.attract);
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        scene->Draw(game->engine(), w, h);
        ui->Draw(game->engine(), w, h);
        mixer.Update(game->engine().sound());
        SDL_GL_SwapWindow(window);
        // With nothing stepped the loop rests: 2 ms while the budget fills, 15 ms when paused or
        // finished, where a quick answer matters less.
        if (played == 0) SDL_Delay(paused || player->finished() ? 15 : 2);
    }
    return end;
}

}  // namespace zentharo::desktop
