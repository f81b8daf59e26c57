// zentharo-sim: the game without a window.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/app/Game.h"

int main(int argc, char** argv) {
    CLI::App app{"zentharo-sim: the game without a window"};
    bool demo = false;
    int frames = 600;
    uint64_t seed = 1;
    app.add_flag("--demo", demo, "run the game headless for a while and print what happened");
    app.add_option("--frames", frames, "frames to run in --demo")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", seed, "random seed");
    CLI11_PARSE(app, argc, argv);

    zentharo::GameOptions options;
    options.seed = seed;
    zentharo::Game game(options);
    game.Launch();
    for (int i = 0; i < frames; ++i) game.Frame(1.0 / 60.0);
    std::printf("ran %d frames headless (%.1f s of game time), %zu objects in the scene\n", frames,
                game.engine().time().time(), game.engine().scene().objectCount());
    return 0;
}
