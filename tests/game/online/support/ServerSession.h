#pragma once
// A game on the headless driver against a game server the test starts on 127.0.0.1 (port 0), in a
// folder of its own that goes with the test.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameServer.h"
#include "game/app/SimDriver.h"

namespace zentharo::test {

class ServerSession : public ::testing::Test {
  protected:
    using Starter = std::function<server::GameServer::StartResult(const std::filesystem::path& folder)>;

    // A fresh folder named from prefix, the server start() makes in it, and the game booted against
    // it. Call with ASSERT_NO_FATAL_FAILURE.
    void StartSession(const std::string& prefix, const Starter& start) {
        const auto* test = ::testing::UnitTest::GetInstance();
        folder_ = std::filesystem::temp_directory_path() /
                  (prefix + std::to_string(test->random_seed()) + "-" + test->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        auto started = start(folder_);
        ASSERT_TRUE(started.server) << started.error;
        server_ = std::move(started.server);
        SimOptions options;
        options.server = "http://127.0.0.1:" + std::to_string(server_->Port());
        driver_ = std::make_unique<SimDriver>(options);
        ASSERT_TRUE(driver_->Execute({{"cmd", "boot"}}).value("ok", false));
    }
    void TearDown() override {
        driver_.reset();
        if (server_) server_->Stop();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Frames until the condition holds; the requests travel over loopback meanwhile.
    bool Pump(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            driver_->Execute({{"cmd", "step"}, {"frames", 1}});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    std::filesystem::path folder_;
    std::unique_ptr<server::GameServer> server_;
    std::unique_ptr<SimDriver> driver_;
};

}  // namespace zentharo::test
