#pragma once
// The windowed game: opens an SDL window with an OpenGL ES 3.0 context, launches the Game on the
// player's profile, and runs the loop: events to input, Game::Frame, then the scene, the
// interface and the sound from what the frame left. F11 toggles fullscreen, F12 saves a
// screenshot into the data folder; losing the window's focus in a run opens the run's own pause
// dialog. --screenshot-after and --benchmark make it a test subject: a picture and quit, or the
// frame times of a run played by the autopilot.
#include <cstdint>
#include <string>
#include <vector>

namespace zentharo::desktop {

struct DesktopOptions {
    int width = 540, height = 960;  // portrait, as the interface is laid out
    bool fullscreen = false;
    uint64_t seed = 1;
    std::string profilePath;  // empty: the user's data folder
    std::string contentDir;
    double screenshotAfter = -1;  // seconds after the start, then a screenshot and quit
    std::string screenshotFile;
    int benchmarkFrames = 0;
    bool previewContent = false;
    bool autopilot = false;  // the game plays itself (the benchmark always does)
    std::string writeIcon;   // a path: write the icon there as a PNG and quit
    float bend = 0.0008f;    // the curved world's drop per unit of distance squared
    // The game server: a real one's base address, or empty for the one started in this process
    // (127.0.0.1, an SQLite file in the data folder); offline: none, every request fails.
    std::string server;
    bool offline = false;
    // The start through the boot and loading scenes; the chunks from the server's bundle (implies it).
    bool bootScenes = false;
    bool bundle = false;
    // The device's position for the country detection (none on desktop unless given), and the
    // reverse-geocoding service asked about it.
    bool hasLocation = false;
    double latitude = 0, longitude = 0;
    std::string geocoder, geocoderKey;
    // A replay to play in the window instead of the game (docs/replays.md).
    std::string replayFile;
    // A page opened once the menu is up, as its button would ("leaderboard", "rank", or
    // "online-result": the online result box as after a run that beat the player's best).
    std::string openPage;
    // Buttons clicked one after another once the menu is up (after openPage), by name or path:
    // reaches any page or tab for a screenshot.
    std::vector<std::string> clicks;
    std::string adsSettings;  // the ad and social settings file (JSON); empty: defaults
    std::string language;     // --lang: a short code for this launch; empty: the profile's or the locale's
};

// Runs until the window closes; the process exit code.
int RunDesktop(const DesktopOptions& options);

}  // namespace zentharo::desktop
