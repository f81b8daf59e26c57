#pragma once
// The chunk file format (docs/content.md): one JSON file per chunk template, with the chunk's
// header, a tree of objects (name, tag, layer, transform, box and sphere colliders, the shape and
// colour they are drawn with, the settings of the barriers, items, crossroads and bonus-road tiles
// placed in it) and the role references that name the chunk's content groups. The loader checks
// every field and builds the template as a tree of scene objects; a bad file gives one line naming
// the file, the JSON path and the problem, and no template.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zentharo::platform {
class GameObject;
class Scene;
}  // namespace zentharo::platform

namespace zentharo {

struct ChunkLoad {
    platform::GameObject* root = nullptr;  // the template (null on error)
    std::string error;  // "content/chunks/city_07.json: /objects/3/collider/size: expected 3 numbers"
    bool ok() const { return root != nullptr; }
};

// Builds one chunk template from its parsed file under `parent`. `label` names the file in errors.
ChunkLoad BuildChunk(platform::Scene& scene, const nlohmann::json& doc, std::string_view label,
                     platform::GameObject* parent);
// Reads, parses and builds one chunk file.
ChunkLoad LoadChunkFile(platform::Scene& scene, const std::string& path, std::string_view label,
                        platform::GameObject* parent);

// Parses a JSON text without letting the library's exception through: the document, or discarded
// with `error` set to "not valid JSON (...)".
nlohmann::json ParseJsonText(const std::string& text, std::string& error);
// The whole file as text; false when it cannot be read.
bool ReadTextFile(const std::string& path, std::string& out);

}  // namespace zentharo
