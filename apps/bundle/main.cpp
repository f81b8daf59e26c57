// zentharo-bundle: packs a folder of chunk files into the chunk bundle the game server hands out,
// and checks a bundle as the game does. The format is in docs/content.md.
//   zentharo-bundle pack content/chunks out.bundle
//   zentharo-bundle pack content/chunks --server-data DIR --version 3   (DIR/AssetBundles/...)
//   zentharo-bundle check out.bundle
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/world/ChunkBundle.h"
#include "platform/Engine.h"
#include "platform/bundle/Bundle.h"

namespace fs = std::filesystem;

namespace {

// Written aside and renamed over, so a server never serves half a file.
bool WriteFile(const fs::path& path, const std::string& bytes) {
    // A folder that cannot be made is not reported here; it shows below, when the stream fails to
    // open.
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // The temporary file sits beside its target (out.bundle.part for out.bundle), because a rename
    // cannot cross filesystems.
    const fs::path part = path.string() + ".part";
    {
        // The inner block closes the stream before the rename.
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // A failed open or write leaves the stream in a failed state, so this one test covers
        // both, and the flush brings out errors still held back by buffering. The old target is
        // untouched at this point.
        if (!out.flush()) return false;
    }
    fs::rename(part, path, ec);
    return !ec;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"zentharo-bundle: packs chunk files into the game server's chunk bundle, or checks one"};
    app.require_subcommand(1);
    std::string folder, output, serverData, file;
    // -1 means the option was not given; the range check below accepts nothing under 0.
    int version = -1;
    CLI::App* pack =
        app.add_subcommand("pack", "pack every *.json of a folder (each checked as the game loads it)");
    pack->add_option("folder", folder, "the chunk files (content/chunks)")
        ->required()
        ->check(CLI::ExistingDirectory);
    pack->add_option("output", output, "the bundle file to write");
    pack->add_option("--server-data", serverData,
                     "write into a game server's data folder: AssetBundles/Android/terrainsdata");
    pack->add_option("--version", version, "with --server-data: also write AssetBundles/version.txt")
        ->check(CLI::Range(0, 1'000'000'000));
    CLI::App* check = app.add_subcommand("check", "read a bundle as the game does and say what it holds");
    check->add_option("file", file, "the bundle file")->required()->check(CLI::ExistingFile);
    // The macro returns from main itself on bad options or --help, so past it exactly one
    // subcommand was chosen: not pack means check.
    CLI11_PARSE(app, argc, argv);

    zentharo::platform::Engine engine;
    if (*pack) {
        // The two are equal when both are missing or both are given, and either case is refused.
        // Wrong usage exits with 2, failed work with 1.
        if (output.empty() == serverData.empty()) {
            std::fprintf(stderr, "zentharo-bundle: give an output file or --server-data, one of them\n");
            return 2;
        }
        // Packing finishes in memory before anything is written, so a refused chunk file leaves an
        // existing bundle as it was.
        const zentharo::ChunkBundlePack packed = zentharo::PackChunkFolder(engine.scene(), folder);
        if (!packed.error.empty()) {
            std::fprintf(stderr, "zentharo-bundle: %s\n", packed.error.c_str());
            return 1;
        }
        const fs::path target = serverData.empty()
                                    ? fs::path(output)
                                    : fs::path(serverData) / "AssetBundles" / "Android" / "terrainsdata";
        if (!WriteFile(target, packed.bytes)) {
            std::fprintf(stderr, "zentharo-bundle: cannot write %s\n", target.c_str());
            return 1;
        }
        // The version goes last: version.txt changes only once its bundle is in place. 0 is a
        // valid version, hence >= 0.
        if (!serverData.empty() && version >= 0 &&
            !WriteFile(fs::path(serverData) / "AssetBundles" / "version.txt",
                       std::to_string(version) + "\n")) {
            std::fprintf(stderr, "zentharo-bundle: cannot write the version\n");
            return 1;
        }
        std::printf("%s: %d chunks, %zu bytes\n", target.c_str(), packed.entries, packed.bytes.size());
        return 0;
    }
    // Binary mode and the whole-buffer copy keep the bytes exactly as stored.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const zentharo::ChunkBundleLoad load = zentharo::LoadChunkBundle(engine.scene(), bytes.str());
    if (!load.ok()) {
        std::fprintf(stderr, "zentharo-bundle: %s: %s\n", file.c_str(), load.error.c_str());
        return 1;
    }
    std::printf("%s: a sound bundle of %d chunks\n", file.c_str(), load.templates);
    return 0;
}
