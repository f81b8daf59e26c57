#pragma once
// A whole game started through its boot scenes on a memory profile, the scripted HTTP server and
// a download cache in a folder of its own; relaunches keep the profile and the cache.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/app/Game.h"
#include "game/state/Modules.h"
#include "game/world/CreatePoolTerrains.h"
#include "game/world/TerrainInformation.h"
#include "platform/bundle/Bundle.h"

namespace zentharo::test {

class BootGame : public ::testing::Test {
  protected:
    BootGame() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("zentharo-boot-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~BootGame() override {
        game_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Launches (again): the profile, the cache and the routes stay.
    void Launch(bool bundle = true) {
        GameOptions o;
        o.bootScenes = true;
        o.bundle = bundle;
        if (!game_) {
            game_ = std::make_unique<Game>(o);
            engine().SetDownloadCache(platform::MakeFolderDownloadCache(
                CacheFolder().string(), "terrainsdata", platform::BundleLimits::kMaxBundleBytes));
        }
        game_->Launch();
    }
    platform::Engine& engine() { return game_->engine(); }
    platform::FakeHttp& Http() { return static_cast<platform::FakeHttp&>(engine().http()); }
    std::filesystem::path CacheFolder() const { return folder_ / "bundle-cache"; }

    // Steps until the main scene shows the menu (at most `seconds`); false if it never does.
    bool ReachMenu(double seconds = 20, double dt = 0.05) {
        for (double t = 0; t < seconds; t += dt) {
            game_->Frame(dt);
            if (engine().scenes().current() == "MainGame" && Modules::statusGame == StatusGame::menu)
                return true;
        }
        return false;
    }

    CreatePoolTerrains* Pool() {
        platform::GameObject* o = Modules::poolTerrains.Get();
        return o ? o->GetComponent<CreatePoolTerrains>() : nullptr;
    }
    // The pool's instance of a chunk code (the first), or null.
    TerrainInformation* Instance(const std::string& code) {
        CreatePoolTerrains* p = Pool();
        if (!p) return nullptr;
        for (int s = 0; s < p->SceneCount(); ++s)
            for (int j = 0; j < p->SlotCount(s); ++j)
                if (TerrainInformation* t = p->GetTerrain(s, j); t && t->codeTerrain == code) return t;
        return nullptr;
    }
    bool FromBundle(const std::string& code) {
        TerrainInformation* t = Instance(code);
        if (!t) return false;
        for (platform::GameObject* c : t->gameObject().children())
            if (c->name() == "WallFromBundle") return true;
        return false;
    }
    std::string VersionUrl() const { return Modules::linkVersionData; }
    std::string BundleUrl() const { return Modules::linkLoadData + "Android/terrainsdata"; }
    int Requests(const std::string& url) {
        int n = 0;
        for (const auto& r : Http().Sent()) n += r->url == url ? 1 : 0;
        return n;
    }

  public:
    // A chunk file of the content with its first wall renamed, so its instances show where they came from.
    static std::string MarkedChunk(const std::string& stem) {
        std::ifstream in(std::string(ZENTHARO_CONTENT_DIR) + "/chunks/" + stem + ".json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json doc = nlohmann::json::parse(text.str());
        doc["objects"][0]["name"] = "WallFromBundle";
        return doc.dump();
    }
    static std::string Bundle(std::initializer_list<const char*> stems) {
        std::vector<platform::BundleEntry> entries;
        for (const char* s : stems) entries.push_back({s, MarkedChunk(s)});
        std::string error;
        return platform::PackBundle(entries, &error);
    }

  protected:
    std::unique_ptr<Game> game_;
    std::filesystem::path folder_;
};

}  // namespace zentharo::test
