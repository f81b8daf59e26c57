/*
 * Turns a bundle of chunk files into inactive template objects, and packs a folder of such files
 * into a bundle. Both ways run each document through ParseJsonText and BuildChunk, so packing
 * applies the loader's own checks. Each way works under an inactive parent object: loading keeps
 * it as the holder on success, packing destroys it once the checks are done. Two small helpers
 * handle the server's text replies.
 */
#include "game/world/ChunkBundle.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "game/world/ChunkLoader.h"
#include "game/world/TerrainInformation.h"
#include "platform/bundle/Bundle.h"
#include "platform/scene/Scene.h"

namespace zentharo {

namespace fs = std::filesystem;
using platform::GameObject;

ChunkBundleLoad LoadChunkBundle(platform::Scene& scene, std::string_view bytes) {
    ChunkBundleLoad out;
    platform::BundleRead read = platform::ReadBundle(bytes);
    if (!read.ok()) {
        out.error = "chunk bundle refused: " + read.error;
        return out;
    }
    GameObject* holder = scene.CreateObject("ChunkBundle");
    holder->SetActive(false);
    std::set<std::string> codes;
    for (const platform::BundleEntry& entry : read.entries) {
        std::string error;
        const auto doc = ParseJsonText(entry.bytes, error);
        ChunkLoad load;
        if (error.empty()) load = BuildChunk(scene, doc, entry.name, holder);
        if (!error.empty() || !load.ok()) {
            // BuildChunk's message already starts with the entry name it was given as label;
            // ParseJsonText's does not, so the name is added only there.
            out.error = "chunk bundle refused: " + (error.empty() ? load.error : entry.name + ": " + error);
            scene.Destroy(holder);
            return out;
        }
        // No null check is needed: a root that BuildChunk returns had this component added when it
        // was created.
        const std::string code = load.root->GetComponent<TerrainInformation>()->codeTerrain;
        if (!codes.insert(code).second) {
            out.error = fmt::format(
                "chunk bundle refused: {}: /codeTerrain: the code \"{}\" is used by another chunk",
                entry.name, code);
            scene.Destroy(holder);
            return out;
        }
        // BuildChunk names the root after its code; look-up goes by entry name, and the code stays
        // in TerrainInformation.
        load.root->SetName(entry.name);
        out.templates += 1;
    }
    out.holder = holder;
    return out;
}

ChunkBundlePack PackChunkFolder(platform::Scene& scene, const std::string& folder) {
    ChunkBundlePack out;
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    if (ec) {
        out.error = fmt::format("{}: cannot be listed ({})", folder, ec.message());
        return out;
    }
    // Directory order is unspecified; sorting gives the same folder the same entry order each
    // time.
    std::sort(files.begin(), files.end());
    std::vector<platform::BundleEntry> entries;
    GameObject* scratch = scene.CreateObject("BundleCheck");
    scratch->SetActive(false);
    for (const fs::path& file : files) {
        platform::BundleEntry e{file.stem().string(), {}};
        if (!ReadTextFile(file.string(), e.bytes)) {
            out.error = fmt::format("{}: cannot be read", file.string());
            // Faults in this loop break instead of returning, so that the scratch object below is
            // still destroyed.
            break;
        }
        std::string error;
        const auto doc = ParseJsonText(e.bytes, error);
        if (!error.empty()) {
            out.error = fmt::format("{}: {}", file.string(), error);
            break;
        }
        if (ChunkLoad load = BuildChunk(scene, doc, file.string(), scratch); !load.ok()) {
            out.error = load.error;
            break;
        }
        entries.push_back(std::move(e));
    }
    scene.Destroy(scratch);
    if (!out.error.empty()) return out;
    std::string error;
    out.bytes = platform::PackBundle(entries, &error);
    if (out.bytes.empty()) {
        out.error = fmt::format("{}: {}", folder, error);
        return out;
    }
    out.entries = static_cast<int>(entries.size());
    return out;
}

std::optional<int> ParseBundleVersion(std::string_view reply) {
    while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r' || reply.back() == ' '))
        reply.remove_suffix(1);
    constexpr std::string_view kPrefix = "version: ";
    if (reply.substr(0, kPrefix.size()) != kPrefix) return std::nullopt;
    const std::string_view digits = reply.substr(kPrefix.size());
    // Ten digits at most keep the sum far inside int64_t; the 1e9 limit below then makes the cast
    // to int fit.
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
    }
    if (v > 1'000'000'000) return std::nullopt;
    return static_cast<int>(v);
}

std::string LogSafe(std::string_view text, size_t limit) {
    std::string out;
    for (char c : text) {
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        // Plain char may be signed: without the cast, UTF-8 bytes from 0x80 up could compare below
        // 0x20 and be dropped.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7F) out.push_back(c);
    }
    return out;
}

}  // namespace zentharo
