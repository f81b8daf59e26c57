// The interface's icons against what the content names: every icon a layout, the missions or the
// rewards name has its SVG file (a board's picture "IconSkis" + id the one neutral board icon),
// and every file of the folder is an SVG librsvg can draw, so no icon falls back to a plain token.
#include <gtest/gtest.h>
#include <librsvg/rsvg.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace zentharo::desktop {
namespace {

namespace fs = std::filesystem;

const fs::path kIcons = fs::path(ZENTHARO_CONTENT_DIR) / "ui" / "icons";

bool IsIconName(const nlohmann::json& j) {
    return j.is_string() && j.get<std::string>().rfind("Icon", 0) == 0 && j.get<std::string>().size() > 4;
}

// The picture names of a document: "sprite" and "icon" fields, and the strings of a list whose
// key names icons ("listIconBonus", "rewardIcons"). Object names ("name": "IconKey") are not pictures.
void CollectIcons(const nlohmann::json& j, const std::string& where,
                  std::set<std::pair<std::string, std::string>>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if ((key == "sprite" || key == "icon") && IsIconName(value)) out.insert({value, where});
            if (value.is_array() && key.find("Icon") != std::string::npos)
                for (const auto& item : value)
                    if (IsIconName(item)) out.insert({item, where});
            CollectIcons(value, where, out);
        }
    } else if (j.is_array()) {
        for (const auto& item : j) CollectIcons(item, where, out);
    }
}

TEST(IconFiles, EveryIconTheContentNamesHasItsFile) {
    std::set<std::pair<std::string, std::string>> icons;
    for (const auto& entry : fs::recursive_directory_iterator(ZENTHARO_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto doc = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << entry.path();
        CollectIcons(doc, entry.path().filename().string(), icons);
    }
    std::set<std::string> names;
    for (const auto& [name, file] : icons) {
        names.insert(name);
        const std::string stem = name.rfind("IconSkis", 0) == 0 ? "IconSkis" : name;
        EXPECT_TRUE(fs::is_regular_file(kIcons / (stem + ".svg"))) << "\"" << name << "\" in " << file;
    }
    // The prizes, the mission items and a flag are among what the content names.
    for (const char* expected :
         {"IconWheelSpin", "IconMysteryBox", "IconBoosters", "IconMissionGem", "IconFlagFR"})
        EXPECT_TRUE(names.count(expected)) << expected;
}

TEST(IconFiles, EveryFileIsAnSvgThatDraws) {
    int files = 0;
    for (const auto& entry : fs::directory_iterator(kIcons)) {
        if (entry.path().extension() != ".svg") continue;
        ++files;
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(entry.path().c_str(), &error);
        ASSERT_NE(handle, nullptr) << entry.path() << ": " << (error ? error->message : "");
        double w = 0, h = 0;
        EXPECT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) << entry.path();
        EXPECT_GT(w, 0) << entry.path();
        EXPECT_GT(h, 0) << entry.path();
        g_object_unref(handle);
    }
    EXPECT_GT(files, 0) << kIcons;
}

}  // namespace
}  // namespace zentharo::desktop
