// The desktop's table of looks against what the game names: every look the game gives and every
// look a content file names has a way to be drawn here, a name the table lacks has none (the
// renderer draws it as a plain box), and the platform's sources name none of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "../Looks.h"
#include "game/world/Looks.h"

namespace zentharo::desktop {
namespace {

namespace fs = std::filesystem;

// Every "look" of a "shape" section anywhere in the document, with where it was found.
void CollectLooks(const nlohmann::json& j, const std::string& where,
                  std::set<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        if (auto shape = j.find("shape"); shape != j.end() && shape->is_object()) {
            if (auto look = shape->find("look"); look != shape->end() && look->is_string())
                out.insert({look->get<std::string>(), where});
        }
        for (const auto& item : j.items()) CollectLooks(item.value(), where, out);
    } else if (j.is_array()) {
        for (const auto& item : j) CollectLooks(item, where, out);
    }
}

TEST(LookTable, EveryLookTheGameGivesCanBeDrawn) {
    for (std::string_view name : LookNames()) EXPECT_NE(FindLook(name), nullptr) << name;
}

TEST(LookTable, EveryLookTheContentNamesCanBeDrawn) {
    std::set<std::pair<std::string, std::string>> looks;
    for (const auto& entry : fs::recursive_directory_iterator(ZENTHARO_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << entry.path();
        CollectLooks(doc, entry.path().filename().string(), looks);
    }
    // The chunks name the meshes; the character templates name the hero's figure.
    std::set<std::string> names;
    for (const auto& [name, file] : looks) {
        names.insert(name);
        EXPECT_NE(FindLook(name), nullptr) << "\"" << name << "\" in " << file;
    }
    for (const char* expected : {"box", "coin", "train_car", "water", "hero"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

// The platform names no look of the game: a Shape's default, the plain box, is the only one.
TEST(LookTable, ThePlatformNamesNoLookOfTheGame) {
    const fs::path platform = fs::path(ZENTHARO_CONTENT_DIR).parent_path() / "src" / "platform";
    ASSERT_TRUE(fs::is_directory(platform)) << platform;
    for (const auto& entry : fs::recursive_directory_iterator(platform)) {
        const fs::path ext = entry.path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::string_view name : LookNames()) {
            if (name == "box") continue;
            EXPECT_EQ(text.find("\"" + std::string(name) + "\""), std::string::npos)
                << "\"" << name << "\" in " << entry.path();
        }
    }
}

TEST(LookTable, EachLookIsDrawnTheWayItsKindIs) {
    EXPECT_EQ(FindLook("train_car")->draw, LookDraw::Mesh);
    EXPECT_EQ(FindLook("train_car")->mesh, MeshId::TrainCar);
    EXPECT_TRUE(FindLook("box")->receivesShadow);
    EXPECT_FALSE(FindLook("sphere")->receivesShadow);
    EXPECT_EQ(FindLook(kLookDog)->draw, LookDraw::Figure);
    EXPECT_EQ(FindLook(kLookDog)->figure, FigureKind::Dog);
    EXPECT_EQ(FindLook(kLookChaser)->figure, FigureKind::Chaser);
    EXPECT_EQ(FindLook(kLookHero)->figure, FigureKind::Person);
    for (TypeItems type : {TypeItems::coin, TypeItems::key, TypeItems::magnet, TypeItems::secretBox}) {
        const Look* look = FindLook(PickupLook(type));
        ASSERT_NE(look, nullptr) << PickupLook(type);
        EXPECT_EQ(look->draw, LookDraw::Parts);
        EXPECT_FALSE(look->parts.empty()) << PickupLook(type);
    }
}

TEST(LookTable, ANameTheTableLacksIsDrawnAsAPlainBoxAndSaidOnce) {
    EXPECT_EQ(FindLook("blob"), nullptr);
    EXPECT_EQ(FindLook(""), nullptr);
    platform::Log log;
    std::vector<std::string> told;
    for (int frame = 0; frame < 3; ++frame) {
        const Look& blob = DrawnLook("blob", told, log);
        EXPECT_EQ(blob.draw, LookDraw::Mesh);
        EXPECT_EQ(blob.mesh, MeshId::Box);
        EXPECT_EQ(&DrawnLook("coin", told, log), FindLook("coin"));
    }
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"warning: renderer: no look named \"blob\"; drawn as a plain box"}));
}

}  // namespace
}  // namespace zentharo::desktop
