// zentharo: the game in a window. Without a display it says how to run the game headless.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DesktopApp.h"
#include "Icon.h"
#include "game/app/LanguageOption.h"

namespace {

// Splits the text at its first x, so "540x960" gives x = 3, width 540 and height 960. The outputs
// are written before the range check, so a false return can leave them changed; the caller must
// not use them then.
bool ParseSize(const std::string& text, int& width, int& height) {
    // An x at the very start or end leaves one side without digits, so "x960" and "540x" are
    // refused here, before any conversion.
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos || x == 0 || x + 1 >= text.size()) return false;
    // Only the first x is exempt from the digit test, so a second one, as in "1x2x3", is refused,
    // and so are signs and spaces.
    for (size_t i = 0; i < text.size(); ++i)
        if (i != x && (text[i] < '0' || text[i] > '9')) return false;
    // At most five digits a side keeps std::stoi within int (99999 at most), so it cannot throw
    // for a huge number.
    if (x > 5 || text.size() - x - 1 > 5) return false;
    width = std::stoi(text.substr(0, x));
    height = std::stoi(text.substr(x + 1));
    return width >= 120 && height >= 120 && width <= 16384 && height <= 16384;
}

}  // namespace

// Options are registered first, parsed at once, then checked where one value or a pair of options
// needs more than CLI11's own checks. The exit code is 2 for options refused here, 1 when the icon
// cannot be written, and otherwise what RunDesktop returns.
int main(int argc, char** argv) {
    CLI::App app{"zentharo: the game in a window (the same game as zentharo-sim, drawn)."};
    zentharo::desktop::DesktopOptions options;
    // Set before parsing, so it stays when --content is not given. The existing-directory check
    // runs only on a value from the command line, not on this default.
    options.contentDir = ZENTHARO_CONTENT_DIR;
    bool windowed = false, fullscreen = false;
    std::string size;
    std::vector<std::string> screenshot;
    app.add_flag("--windowed", windowed, "start in a window (the default)");
    app.add_flag("--fullscreen", fullscreen, "start fullscreen (F11 toggles)");
    app.add_option("--size", size, "window size WxH (default 540x960)");
    app.add_option("--seed", options.seed, "random seed");
    app.add_option("--profile", options.profilePath, "settings store file (default: the user's data folder)");
    app.add_option("--content", options.contentDir, "content folder")->check(CLI::ExistingDirectory);
    // Both values land in one vector, seconds first and file second. With exactly two expected,
    // the vector is either empty or complete after parsing, which is why the code below tests only
    // for empty.
    app.add_option("--screenshot-after", screenshot,
                   "SECONDS FILE: after that long, save a PNG to FILE and quit")
        ->expected(2);
    app.add_option("--benchmark", options.benchmarkFrames, "play N frames and print the frame times")
        ->check(CLI::PositiveNumber);
    app.add_flag(
        "--preview-content", options.previewContent,
        "draw a small scene made by the app (track, hurdle, train, coins, figures) instead of the game's");
    app.add_flag("--autopilot", options.autopilot, "let the game play itself (taps play, then runs)");
    app.add_option("--write-icon", options.writeIcon,
                   "write the game's icon (256x256 PNG) to this file and quit");
    app.add_option("--bend", options.bend, "curved world: drop per unit of distance squared (0 is flat)")
        ->check(CLI::Range(0.0, 0.01));
    app.add_option("--server", options.server,
                   "the game server's base address (http://HOST:PORT); default: one started in this process "
                   "on 127.0.0.1")
        ->check(CLI::Validator(
            [](std::string& text) {
                const bool web = text.rfind("http://", 0) == 0 || text.rfind("https://", 0) == 0;
                return web && text.find_first_of(" \t\r\n") == std::string::npos && text.size() <= 512
                           ? std::string()
                           : "must be an http:// or https:// address";
            },
            "URL"));
    app.add_flag("--boot-scenes", options.bootScenes,
                 "start through the boot page and the loading bar (the pool built one chunk per fixed step)");
    app.add_flag("--bundle", options.bundle,
                 "take the chunks from the server's bundle (downloaded once per version, cached in the data "
                 "folder); starts through the boot and loading scenes");
    app.add_flag("--offline", options.offline,
                 "no game server: every request fails as when the network is down");
    // Kept as text, because one argument holds two numbers; it is split and checked after parsing.
    std::string location;
    app.add_option("--location", location,
                   "LAT,LNG: the device's position for the country detection (default: none)");
    app.add_option("--geocoder", options.geocoder,
                   "the reverse-geocoding service's base address (default: none, no lookup)");
    app.add_option("--geocoder-key", options.geocoderKey, "the reverse-geocoding service's key");
    app.add_option(
           "--replay", options.replayFile,
           "play this replay in the window (space pauses, left and right choose 0.25x to 8x, Escape ends)")
        ->check(CLI::ExistingFile);
    app.add_option("--open", options.openPage, "open a page once the menu is up (screenshots)")
        ->check(CLI::IsMember({"leaderboard", "rank", "online-result", "scratch-card"}));
    // The comma delimiter splits one argument into several entries, so "Play,Shop" becomes two
    // clicks in that order.
    app.add_option("--clicks", options.clicks,
                   "NAME[,NAME...]: buttons (by name or path) clicked one after another once the menu is up")
        ->delimiter(',');
    app.add_option(
        "--ads-settings", options.adsSettings,
        "a JSON file with the ad networks' ids and units, the further network's key and the links");
    app.add_option("--lang", options.language,
                   "the language for this launch: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN or VN "
                   "(default: the saved choice, else the locale's language)")
        ->check(zentharo::LanguageCodeValidator());
    // This macro returns from main on a parse error and also after --help, so nothing below runs
    // in those cases. The bound variables hold the user's values only from here on.
    CLI11_PARSE(app, argc, argv);
    if (!location.empty()) {
        char* end = nullptr;
        // For "48.5,2.25", strtod stops at the comma and leaves end on it; the second call starts
        // just after it and moves end to the terminator. Without a comma, rest is null and the
        // second call is skipped.
        options.latitude = std::strtod(location.c_str(), &end);
        const bool comma = end && *end == ',';
        const char* rest = comma ? end + 1 : nullptr;
        options.longitude = rest ? std::strtod(rest, &end) : 0;
        // The ranges are written as negated conditions so that NaN, which strtod accepts as "nan",
        // is refused too: every comparison with it is false.
        if (!comma || *end != '\0' || !(options.latitude >= -90 && options.latitude <= 90) ||
            !(options.longitude >= -180 && options.longitude <= 180)) {
            std::fprintf(stderr, "zentharo: --location wants LAT,LNG in degrees (got \"%s\")\n",
                         location.c_str());
            return 2;
        }
        options.hasLocation = true;
    }
    if (options.offline && !options.server.empty()) {
        std::fprintf(stderr, "zentharo: --server and --offline cannot both be given\n");
        return 2;
    }
    // Handled before any window is started. The checks further down, such as the one for
    // --windowed with --fullscreen, are not reached when an icon is written.
    if (!options.writeIcon.empty()) {
        std::string error;
        if (!zentharo::desktop::WriteIconPng(options.writeIcon, 256, error)) {
            std::fprintf(stderr, "zentharo: --write-icon: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // The windowed flag is read only here; a window is the default, so the flag matters just for
    // catching the contradiction.
    if (windowed && fullscreen) {
        std::fprintf(stderr, "zentharo: --windowed and --fullscreen cannot both be given\n");
        return 2;
    }
    options.fullscreen = fullscreen;
    // An empty size skips the parser and leaves the default width and height in options.
    if (!size.empty() && !ParseSize(size, options.width, options.height)) {
        std::fprintf(stderr, "zentharo: --size wants WxH, each 120 to 16384 (got \"%s\")\n", size.c_str());
        return 2;
    }
    if (!screenshot.empty()) {
        char* end = nullptr;
        const double seconds = std::strtod(screenshot[0].c_str(), &end);
        // An end still at the start means no number was read, and a character left over refuses
        // input such as "5s". The negated comparison catches NaN along with negative values, and
        // infinity fails the upper limit.
        if (end == screenshot[0].c_str() || *end != '\0' || !(seconds >= 0) || seconds > 3600) {
            std::fprintf(stderr,
                         "zentharo: --screenshot-after wants SECONDS (0 to 3600) and a FILE (got \"%s\")\n",
                         screenshot[0].c_str());
            return 2;
        }
        options.screenshotAfter = seconds;
        options.screenshotFile = screenshot[1];
    }
    return zentharo::desktop::RunDesktop(options);
}
