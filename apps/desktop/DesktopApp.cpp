#include "DesktopApp.h"

#include <SDL.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "AudioMixer.h"
#include "DesktopAds.h"
#include "FrameStats.h"
#include "Fullscreen.h"
#include "GameServer.h"
#include "Icon.h"
#include "InputBridge.h"
#include "ModelViewRenderer.h"
#include "PreviewScene.h"
#include "ReplayWindow.h"
#include "RunControls.h"
#include "SceneRenderer.h"
#include "Screenshot.h"
#include "UiRenderer.h"
#include "game/app/Game.h"
#include "game/app/ReplayRuns.h"
#include "game/autopilot/Autopilot.h"
#include "game/replay/ReplayFolder.h"
#include "game/replay/ReplayRecorder.h"
#include "game/shop/Purchaser.h"
#include "platform/bundle/Bundle.h"
#include "platform/device/Device.h"
#include "platform/device/Locale.h"
#include "platform/http/CurlHttp.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiFocus.h"

namespace zentharo::desktop {

namespace {

namespace fs = std::filesystem;

// Taken while the program loads, before main: the first frame is timed from here.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

void SayNoDisplay(const std::string& why) {
    std::fprintf(
        stderr,
        "zentharo: no display to open a window on (%s); to run the game headless: zentharo-sim --demo\n",
        why.c_str());
}

// SDL and its window and context, released in order.
struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    ~Window() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// The window's icon (drawn by code, see Icon.h).
SDL_Surface* MakeIcon() {
    const int n = 64;
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    if (!icon) return nullptr;
    const std::vector<uint8_t> pixels = DrawIcon(n);
    for (int y = 0; y < n; ++y)
        std::memcpy(static_cast<uint8_t*>(icon->pixels) + y * icon->pitch, pixels.data() + y * n * 4,
                    static_cast<size_t>(n) * 4);
    return icon;
}

bool OpenWindow(const DesktopOptions& o, Window& w, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w.window = SDL_CreateWindow("Zentharo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                flags);
    if (!w.window) {
        error = SDL_GetError();
        return false;
    }
    w.context = SDL_GL_CreateContext(w.window);
    if (!w.context) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    if (SDL_Surface* icon = MakeIcon()) {
        SDL_SetWindowIcon(w.window, icon);
        SDL_FreeSurface(icon);
    }
    return true;
}

// Game log lines go to stderr and to zentharo.log in the data folder.
void RouteLog(platform::Log& log, const std::string& dataFolder) {
    auto file = std::make_shared<std::ofstream>();
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    file->open(fs::path(dataFolder) / "zentharo.log", std::ios::app);
    auto toStderr = platform::Log::StderrSink();
    log.SetSink([file, toStderr](platform::LogLevel level, std::string_view line) {
        toStderr(level, line);
        if (*file) {
            const char* tag = level == platform::LogLevel::Error     ? "error: "
                              : level == platform::LogLevel::Warning ? "warning: "
                                                                     : "";
            *file << tag << line << '\n';
            file->flush();
        }
    });
}

// A replay file read and checked against the content; null (and said on stderr) when refused.
std::optional<Replay> ReadReplay(const std::string& file, const std::string& contentDir) {
    ReplayParse parsed = LoadReplay(file);
    if (!parsed.replay) {
        std::fprintf(stderr, "zentharo: %s\n", parsed.error.c_str());
        return std::nullopt;
    }
    if (const std::string refused = CheckReplayContent(*parsed.replay, contentDir); !refused.empty()) {
        std::fprintf(stderr, "zentharo: replay %s: %s\n", file.c_str(), refused.c_str());
        return std::nullopt;
    }
    return std::move(parsed.replay);
}

}  // namespace

int RunDesktop(const DesktopOptions& o) {
    const std::string contentDir = o.contentDir.empty() ? std::string(ZENTHARO_CONTENT_DIR) : o.contentDir;
    std::optional<Replay> replay;
    if (!o.replayFile.empty() && !(replay = ReadReplay(o.replayFile, contentDir))) return 2;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        SayNoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return 3;
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    Window w;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        SayNoDisplay(SDL_GetError());
        return 3;
    }
    std::string error;
    // On X11, GLX's OpenGL ES profile presents a software frame about four times faster than
    // EGL does (shared-memory images); EGL is the fallback where GLX cannot make the context.
    bool opened = OpenWindow(o, w, error);
    if (!opened && !w.context) {
        if (w.window) SDL_DestroyWindow(w.window);
        w.window = nullptr;
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        opened = OpenWindow(o, w, error);
    }
    if (!opened) {
        std::fprintf(stderr, "zentharo: cannot open the window: %s\n", error.c_str());
        return 4;
    }
    // Gamepads are optional: a machine without them (or their device nodes) still plays.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    const bool measuring = o.benchmarkFrames > 0 || o.screenshotAfter >= 0;
    // Frames are paced by the display where it can (vsync); measurements run unpaced.
    const bool vsync = !measuring && SDL_GL_SetSwapInterval(1) == 0;
    if (measuring) SDL_GL_SetSwapInterval(0);

    const std::string profile = o.profilePath.empty() ? platform::DefaultProfilePath() : o.profilePath;
    const std::string dataFolder = fs::path(profile).parent_path().string();
    const std::string replaysFolder = (fs::path(dataFolder) / "replays").string();
    if (replay) {
        const ReplayWindowEnd end = PlayReplayInWindow(w.window, *replay, {contentDir, o.bend, false});
        return end == ReplayWindowEnd::Refused ? 2 : 0;
    }
    // Attract mode shows the player's best run when there is one; the first input hands the game over.
    bool handedOver = false;
    if (o.autopilot && !measuring && !o.previewContent) {
        for (const std::string& file : BestReplays(replaysFolder)) {
            std::optional<Replay> best = ReadReplay(file, contentDir);
            if (!best) continue;
            const ReplayWindowEnd end = PlayReplayInWindow(w.window, *best, {contentDir, o.bend, true});
            if (end == ReplayWindowEnd::Closed) return 0;
            handedOver = end == ReplayWindowEnd::HandedOver;
            SDL_SetWindowTitle(w.window, "Zentharo");
            break;
        }
    }

    // The game on the player's profile; every run is recorded into the data folder's replays/.
    GameOptions gameOptions;
    gameOptions.contentDir = contentDir;
    gameOptions.seed = o.seed;
    gameOptions.bootScenes = o.bootScenes;
    gameOptions.bundle = o.bundle;
    // The embedded server: the leaderboards work without a network, with this device's own rows.
    std::unique_ptr<server::GameServer> embedded;
    std::string serverProblem;
    if (!o.offline && o.server.empty()) {
        server::GameServer::StartResult started = server::StartEmbedded(fs::path(dataFolder) / "server");
        if (started.server) {
            embedded = std::move(started.server);
            gameOptions.server = "http://127.0.0.1:" + std::to_string(embedded->Port());
        } else {
            serverProblem = "the embedded game server did not start: " + started.error;
        }
    } else if (!o.offline) {
        gameOptions.server = o.server;
    }
    gameOptions.geocoder = o.geocoder;
    gameOptions.geocoderKey = o.geocoderKey;
    gameOptions.adsSettingsFile = o.adsSettings;
    // A player ends the placeholder ads; the autopilot and the benchmark play on without them.
    if (!o.autopilot && o.benchmarkFrames == 0) UsePlaceholderAds();
    gameOptions.language = o.language;
    Game game(gameOptions);
    platform::Engine& engine = game.engine();
    // A purchase waits on the stand-in store's labelled screen; the player's choice ends it.
    GameFakeStore().answer = FakeStoreAnswer::ask;
    RouteLog(engine.log(), dataFolder);
    std::unique_ptr<ReplayRecorder> recorder;
    if (!o.previewContent && o.benchmarkFrames == 0) {
        std::string why;
        recorder = std::make_unique<ReplayRecorder>(engine, ContentHash(contentDir, why), o.seed);
        if (!why.empty()) engine.log().Warning("replay: " + why);
        recorder->AddOption("app", "zentharo");
        recorder->AddOption("server", o.offline ? "offline" : (o.server.empty() ? "embedded" : "on"));
        recorder->AddOption("boot", o.bootScenes || o.bundle ? "scenes" : "direct");
        recorder->AddOption("bundle", o.bundle ? "on" : "off");
    }
    if (!serverProblem.empty()) engine.log().Warning(serverProblem);
    if (!o.offline && serverProblem.empty()) {
        platform::CurlHttpOptions httpOptions;
        httpOptions.maxReplyBytes =
            platform::BundleLimits::kMaxBundleBytes;  // the largest reply: the chunk bundle
        auto http = std::make_unique<platform::CurlHttp>(httpOptions);
        engine.SetHttp(recorder ? recorder->WrapHttp(std::move(http)) : std::move(http));
    } else if (recorder) {
        engine.SetHttp(recorder->WrapHttp(std::make_unique<platform::FakeHttp>()));
    }
    engine.SetDownloadCache(
        platform::MakeFolderDownloadCache((fs::path(dataFolder) / "bundle-cache").string(), "terrainsdata",
                                          platform::BundleLimits::kMaxBundleBytes));
    if (auto store = platform::OpenSqliteStore(profile, engine.log()))
        engine.SetStore(recorder ? recorder->WrapStore(std::move(store)) : std::move(store));
    else
        engine.log().Warning("profile " + profile +
                             " cannot be opened; this session keeps its settings in memory");
    auto device = std::make_unique<platform::LocalDevice>(dataFolder, engine.log());
    device->SetOpenUrlWithSystem(true);
    ShareToClipboard(*device);
    platform::LocalDevice& deviceRef = *device;
    deviceRef.SetSystemLanguage(platform::LanguageOfLocale(platform::LocaleFromEnvironment()));
    if (o.hasLocation) deviceRef.SetLocation(platform::GeoLocation{o.latitude, o.longitude});
    engine.SetDevice(std::move(device));
    auto systemClock = std::make_unique<platform::SystemClock>();
    engine.SetClock(recorder ? recorder->WrapClock(std::move(systemClock)) : std::move(systemClock));
    // A finished run is saved with the session up to its end; the folder keeps the last 20 and the best 5.
    size_t runsSaved = 0;
    auto saveRun = [&](double score) {
        const std::string path = NewReplayPath(replaysFolder, platform::SystemClock().Now(), score);
        std::string failed;
        if (SaveReplay(recorder->Snapshot(), path, failed))
            engine.log().Info("replay: " + path);
        else
            engine.log().Warning(failed);
        PruneReplays(replaysFolder);
    };
    if (recorder) {
        recorder->onRunEnded = [&](const ReplayRun& run) {
            ++runsSaved;
            saveRun(run.score);
        };
        recorder->Begin();
        game.SetFrameHook(recorder.get());
    }
    // The preview is a scene of its own: on top of the main scene it would bring a second camera
    // and the menu's interface over it.
    if (o.previewContent)
        BuildPreviewScene(engine);
    else
        game.Launch();
    // Content that cannot make a game: said on stderr and in the window, and the program ends.
    if (const auto& faults = game.contentFaults(); !faults.empty()) {
        std::string text = "The game's content cannot make a game:\n";
        for (const std::string& line : faults) {
            std::fprintf(stderr, "zentharo: content: %s\n", line.c_str());
            text += "\n" + line;
        }
        if (!measuring) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Zentharo", text.c_str(), w.window);
        return 5;
    }
    // The benchmark's run is played by the autopilot: it taps play and then swipes, jumps and
    // rolls through the track as a player would, so the frames measured are frames of a run.
    bool autopilot = !o.previewContent && !handedOver && (o.autopilot || o.benchmarkFrames > 0);
    if (autopilot) SetAutopilot(engine, true);

    SceneRenderer sceneRenderer;
    UiRenderer uiRenderer;
    ModelViewRenderer modelViews;  // the interface's 3D views (the gear shop's models)
    if (!sceneRenderer.Init(error) || !uiRenderer.Init(error) || !modelViews.Init(error)) {
        std::fprintf(stderr, "zentharo: the renderer cannot start: %s\n", error.c_str());
        return 4;
    }
    std::vector<std::string> iconProblems;
    uiRenderer.LoadIcons((fs::path(contentDir) / "ui" / "icons").string(), iconProblems);
    for (const std::string& line : iconProblems) engine.log().Warning("icons: " + line);
    sceneRenderer.SetBend({0, o.bend});
    const auto* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    engine.log().Info(std::string("window: OpenGL ES on ") + (glRenderer ? glRenderer : "?"));
    const std::string rendererName = glRenderer ? glRenderer : "";
    const bool softwareGl = rendererName.find("llvmpipe") != std::string::npos ||
                            rendererName.find("softpipe") != std::string::npos;

    AudioMixer mixer;
    mixer.Open(engine.log());
    // ---- sound: every clip of the game's table, made behind the first frames ----
    mixer.PrepareAll(engine.sound());

    platform::UiFocus focus(engine.ui());
    InputBridge input(engine.input(), focus);
    input.onFocusPress = [&recorder](const platform::Button& b) {
        if (recorder) recorder->NoteClick(b.gameObject().Path());
    };
    int drawW = o.width, drawH = o.height;
    auto refreshSize = [&] {
        int winW = 0, winH = 0;
        SDL_GetWindowSize(w.window, &winW, &winH);
        SDL_GL_GetDrawableSize(w.window, &drawW, &drawH);
        input.SetScale(winW > 0 ? static_cast<float>(drawW) / static_cast<float>(winW) : 1.0f,
                       winH > 0 ? static_cast<float>(drawH) / static_cast<float>(winH) : 1.0f);
        input.SetScreenSize(drawW, drawH);
    };
    refreshSize();
    FullscreenSwitch fullscreen(w.window, o.width, o.height);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    auto last = start;
    std::vector<double> frameTimes, gameTimes, swapTimes;  // the benchmark's, per frame
    frameTimes.reserve(static_cast<size_t>(std::max(o.benchmarkFrames, 0)));
    std::string openPage = o.openPage;
    size_t nextClick = 0;
    uint64_t clickDue = 40;  // the frame of the next --clicks step; each waits for its button
    bool running = true, hadFocus = false, windowFocused = true, pauseWanted = false, screenshotNow = false;
    int exitCode = 0;
    uint64_t frames = 0;
    RenderStats lastStats;
    int lastUiCalls = 0;
    bool wasRunMode = false;
    double firstFrameSeconds = -1;  // from the program's start to the first frame presented

    while (running) {
        const auto frameStart = Clock::now();
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) running = false;
            if (e.type == SDL_WINDOWEVENT) {
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        refreshSize();
                        break;
                    // A player who leaves the window finds the run paused by its own dialog, and
                    // resumes it from there; menus and pages simply wait.
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        windowFocused = false;
                        if (hadFocus && o.benchmarkFrames == 0) pauseWanted = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        hadFocus = windowFocused = true;
                        pauseWanted = false;
                        break;
                    default:
                        break;
                }
            }
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                if (e.key.keysym.sym == SDLK_F11) {
                    fullscreen.Toggle();
                    refreshSize();
                }
                if (e.key.keysym.sym == SDLK_F12) screenshotNow = true;
            }
            // Attract mode hands the game over at the player's first key, click, touch or button.
            const bool playerInput =
                (e.type == SDL_KEYDOWN && e.key.keysym.sym != SDLK_F11 && e.key.keysym.sym != SDLK_F12) ||
                e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN ||
                e.type == SDL_CONTROLLERBUTTONDOWN;
            if (autopilot && o.benchmarkFrames == 0 && playerInput) {
                SetAutopilot(engine, false);
                autopilot = false;
            }
            input.Handle(e);
        }
        if (!running) break;

        const auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        if (o.benchmarkFrames > 0) dt = 1.0 / 60.0;  // the same frames every run
        // Whole microseconds: a replay keeps each frame time in a few digits, exactly.
        dt = std::round(dt * 1e6) / 1e6;
        // A relaunch (an end-of-run flow that led nowhere) makes a new world without it.
        if (autopilot && !FindAutopilot(engine)) SetAutopilot(engine, true);
        // The profile is read at the first frame; the lesson is skipped after it, before play.
        if (o.benchmarkFrames > 0 && frames == 2) SkipLessonForThisSession();
        input.Pump();
        if (!openPage.empty() && frames > 30 && OpenPageOnMenu(openPage)) openPage.clear();
        if (openPage.empty() && nextClick < o.clicks.size() && frames >= clickDue) {
            if (ClickButtonNamed(engine, o.clicks[nextClick])) {
                ++nextClick;
                clickDue = frames + 30;
            } else if (frames > clickDue + 300) {
                std::fprintf(stderr, "zentharo: --clicks: no one clickable button \"%s\"; the rest skipped\n",
                             o.clicks[nextClick].c_str());
                nextClick = o.clicks.size();
            }
        }
        const auto gameStart = Clock::now();
        game.Frame(dt);
        const auto gameEnd = Clock::now();
        // A run that cannot be paused this frame (its intro, a ride's scripted part) is paused
        // as soon as it can be, while the window stays away.
        if (pauseWanted && !windowFocused && PauseRun()) {
            pauseWanted = false;
            if (recorder) recorder->NotePause();
        }
        // Keys are the run's moves while it takes them; elsewhere they work the focus, which
        // follows the page or dialog on top.
        const bool runMode = RunTakesMoves(engine);
        input.SetRunMode(runMode);
        input.SetPageKeys(runMode ? PageKeys{} : PageReadsKeys());
        // When the run lets go of the keys (a crash, a pause) the ring waits for the next key, so it
        // does not land on the heads-up display's pause button while the hero falls.
        if (wasRunMode && !runMode) focus.SetShown(false);
        wasRunMode = runMode;
        if (runMode)
            focus.Clear();
        else
            focus.Refresh();
        if (deviceRef.QuitRequested()) running = false;

        // What the frame left: scene, interface, sound. Nothing here changes the game.
        sceneRenderer.Draw(engine, drawW, drawH);
        uiRenderer.Draw(engine, drawW, drawH);
        modelViews.Draw(engine, drawW, drawH);
        lastStats = sceneRenderer.stats();
        lastUiCalls = uiRenderer.drawCalls();
        mixer.Update(engine.sound());

        if (screenshotNow) {
            screenshotNow = false;
            const std::string path = NextScreenshotPath(dataFolder);
            if (SaveScreenshot(path, drawW, drawH, error))
                engine.log().Info("screenshot: " + path);
            else
                engine.log().Warning("screenshot: " + error);
        }
        ++frames;
        const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
        // With --benchmark the screenshot is of its last frame: a fixed point of game time.
        const bool shotDue = o.benchmarkFrames > 0 ? static_cast<int>(frames) >= o.benchmarkFrames
                                                   : elapsed >= o.screenshotAfter && frames >= 3;
        if (o.screenshotAfter >= 0 && shotDue) {
            if (SaveScreenshot(o.screenshotFile, drawW, drawH, error)) {
                std::printf("zentharo: screenshot %s (%dx%d) after %.1f s, %llu frames\n",
                            o.screenshotFile.c_str(), drawW, drawH, elapsed,
                            static_cast<unsigned long long>(frames));
            } else {
                std::fprintf(stderr, "zentharo: screenshot failed: %s\n", error.c_str());
                exitCode = 1;
            }
            running = false;
        }
        // Software rendering presents a finished frame faster than one still being drawn (about
        // 5 ms against 9 at 540 x 960 on two llvmpipe threads); a GPU keeps its overlap.
        if (softwareGl) glFinish();
        const auto swapStart = Clock::now();
        SDL_GL_SwapWindow(w.window);
        if (firstFrameSeconds < 0)
            firstFrameSeconds = std::chrono::duration<double>(Clock::now() - kProgramStart).count();

        const double frameSeconds = std::chrono::duration<double>(Clock::now() - frameStart).count();
        if (o.benchmarkFrames > 0) {
            frameTimes.push_back(frameSeconds);
            gameTimes.push_back(std::chrono::duration<double>(gameEnd - gameStart).count());
            swapTimes.push_back(std::chrono::duration<double>(Clock::now() - swapStart).count());
            if (static_cast<int>(frameTimes.size()) >= o.benchmarkFrames) running = false;
        } else if (!vsync && !measuring && frameSeconds < 1.0 / 60.0) {
            // No vsync: hold the game's 60 Hz cap without spinning the processor.
            SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - frameSeconds) * 1000.0));
        }
    }

    // A run under way when the window closed is kept too.
    if (recorder) {
        const Replay now = recorder->Snapshot();
        if (now.runs.size() > runsSaved) saveRun(now.runs.back().score);
        game.SetFrameHook(nullptr);
    }
    if (o.benchmarkFrames > 0) {
        const FrameSummary s = Summarise(frameTimes);
        const AutopilotController* pilot = FindAutopilot(engine);
        std::printf("zentharo --benchmark: %zu frames at %dx%d on %s (%s)\n", s.frames, drawW, drawH,
                    glRenderer ? glRenderer : "?",
                    engine.scene().objectCount() == 0 ? "empty scene" : "scene");
        std::printf("  first frame: presented %.0f ms after the start\n", firstFrameSeconds * 1000.0);
        std::printf("  frame time: median %.2f ms, 99th percentile %.2f ms, worst %.2f ms\n", s.medianMs,
                    s.p99Ms, s.worstMs);
        std::printf(
            "  of which (medians): the game's frame %.2f ms, presenting %.2f ms; the rest is drawing\n",
            Summarise(gameTimes).medianMs, Summarise(swapTimes).medianMs);
        std::printf("  peak memory (RSS): %.1f MiB\n", static_cast<double>(s.peakRssKb) / 1024.0);
        std::printf(
            "  last frame: %d scene draw calls, %d interface draw calls, %d merged chunks, %d instances\n",
            lastStats.drawCalls, lastUiCalls, lastStats.mergedChunks, lastStats.instances);
        if (pilot)
            std::printf(
                "  the run: %d started, %d ended, %.1f s in the run now, %d lane changes, %d jumps, "
                "%d rolls\n",
                pilot->runsStarted, pilot->runsEnded, pilot->runSeconds, pilot->lanesChanged, pilot->jumps,
                pilot->rolls);
    }
    return exitCode;
}

}  // namespace zentharo::desktop
