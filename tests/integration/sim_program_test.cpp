// The zentharo-sim program itself, run as a child process and driven through its stdin and
// stdout only: one reply line per command, flushed as it is made, bad lines answered and
// survived, --script, --profile kept across two runs, and --demo.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/support/TempFolder.h"

// Starts the program with pipes on its standard input and output, and checks replies, exit status
// and what a second process finds in the same profile. A Child owns one process: the constructor
// starts it, the tests write and read lines, and Wait collects the status. Tests that read to the
// end of the output must first let the program finish, by closing its input or sending quit, or
// the read would block.
extern char** environ;

namespace zentharo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// ZENTHARO_SIM names the program; else it is the one built beside this test runner.
std::string SimProgramPath() {
    if (const char* env = std::getenv("ZENTHARO_SIM"); env && *env) return env;
    char self[PATH_MAX] = {};
    // The buffer gets no terminator from readlink, so the string is built from n. On failure the
    // path is empty, which SetUp reports as a missing program.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    return (fs::path(std::string(self, static_cast<size_t>(n))).parent_path().parent_path() / "apps" / "sim" /
            "zentharo-sim")
        .string();
}

// Holds both pipe ends and the process id for its lifetime, so a test that returns early on a
// failed ASSERT still closes the input and reaps the process.
class Child {
  public:
    explicit Child(const std::vector<std::string>& args) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // Once ends 0 and 1 are duplicated, the child drops all four originals. If it kept in[1],
        // its own copy of the write end would stop it from ever seeing the end of its input.
        for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
        std::vector<std::string> all{SimProgramPath()};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        // argv points into the strings of all, so all must not grow or change from here until the
        // spawn.
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        // The parent gives up the child's ends. With out[1] still open here, reading would never
        // reach the end of the output.
        close(in[0]);
        close(out[1]);
        toChild_ = in[1];
        fromChild_ = fdopen(out[0], "r");
    }
    // The input closes before the wait, because a program still reading commands would otherwise
    // never exit and waitpid would hang.
    ~Child() {
        CloseInput();
        Wait();
        if (fromChild_) fclose(fromChild_);
    }
    bool started() const { return pid_ > 0; }
    // Goes straight to the pipe with no buffer, so the child can answer before the next line is
    // sent. The ASSERT needs a void function and leaves only this helper, not the calling test.
    void WriteLine(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(write(toChild_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    // One line of its output, or "" at the end.
    std::string ReadLine() {
        std::string line;
        int c;
        while (fromChild_ && (c = fgetc(fromChild_)) != EOF && c != '\n')
            line.push_back(static_cast<char>(c));
        return line;
    }
    // Stops at the first empty string, so a blank line ends the list just as the end of output
    // does.
    std::vector<std::string> ReadAll() {
        std::vector<std::string> lines;
        for (std::string l = ReadLine(); !l.empty(); l = ReadLine()) lines.push_back(l);
        return lines;
    }
    void CloseInput() {
        if (toChild_ >= 0) close(toChild_);
        toChild_ = -1;
    }
    // The exit status, -1 when it did not exit normally.
    int Wait() {
        // Only the first call waits; pid_ then becomes 0 and later calls, the destructor's
        // included, return the stored status.
        if (pid_ > 0) {
            int status = 0;
            waitpid(pid_, &status, 0);
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            pid_ = 0;
        }
        return exitCode_;
    }

  private:
    // -1 when nothing was started, positive until the process is reaped, 0 afterwards.
    pid_t pid_ = -1;
    int toChild_ = -1;
    FILE* fromChild_ = nullptr;
    int exitCode_ = -1;
};

class SimProgram : public ::testing::Test {
  protected:
    // A fatal failure here makes gtest skip the test body, so a missing program gives one clear
    // message.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(SimProgramPath()))
            << SimProgramPath() << " is missing: build the zentharo-sim target";
    }
    testing_support::TempFolder folder;
};

TEST_F(SimProgram, AnswersEachLineAsItComesAndSurvivesBadOnes) {
    Child sim({"--profile", folder.File("profile.db"), "--seed", "7"});
    ASSERT_TRUE(sim.started());
    // Interactive: each reply arrives before the next command is sent.
    sim.WriteLine(R"({"cmd":"boot","id":1})");
    const Json boot = Json::parse(sim.ReadLine());
    EXPECT_EQ(boot["id"], 1);
    EXPECT_EQ(boot["ok"], true) << boot;
    const int booted = boot.value("frame", -1);
    EXPECT_GE(booted, 1);
    sim.WriteLine("{oops");
    // rfind with position 0 tests for a prefix, so the parser's further details may vary.
    EXPECT_EQ(Json::parse(sim.ReadLine())["error"].get<std::string>().rfind("malformed JSON", 0), 0u);
    sim.WriteLine("");  // skipped: no reply
    sim.WriteLine(R"({"cmd":"step","seconds":2})");
    const std::string stepped = sim.ReadLine();
    // Two seconds are 120 frames at 60 a second: booted at frame 50, the reply must begin with
    // frame 170. Comparing text also pins the order of the keys.
    EXPECT_EQ(stepped.rfind(R"({"ok":true,"frame":)" + std::to_string(booted + 120) + R"(,"time":)", 0), 0u)
        << stepped;
    EXPECT_NEAR(Json::parse(stepped)["time"].get<double>(), boot["time"].get<double>() + 2.0, 1e-9);
    sim.WriteLine(R"({"cmd":"set","name":"store.SaveCoin","value":77})");
    sim.WriteLine(R"({"cmd":"get","names":["store.SaveCoin"]})");
    sim.WriteLine(R"({"cmd":"quit"})");
    sim.WriteLine(R"({"cmd":"step","frames":1})");  // after quit: not read
    const std::vector<std::string> rest = sim.ReadAll();
    // One reply each for set, get and quit; the step after quit adds none.
    ASSERT_EQ(rest.size(), 3u);
    EXPECT_EQ(rest[0], R"({"ok":true})");
    EXPECT_EQ(rest[1], R"({"ok":true,"values":{"store.SaveCoin":77}})");
    EXPECT_EQ(rest[2], R"({"ok":true})");
    EXPECT_EQ(sim.Wait(), 0);
}

TEST_F(SimProgram, AProfileOutlivesTheProcess) {
    const std::string profile = folder.File("kept.db");
    {
        Child first({"--profile", profile});
        first.WriteLine(R"({"cmd":"boot"})");
        first.WriteLine(R"({"cmd":"set","name":"store.SaveName","value":"Cy"})");
        first.CloseInput();  // the end of input ends the program
        // Reading to the end, then waiting, makes sure the first process is gone before the second
        // opens the same profile.
        EXPECT_EQ(first.ReadAll().size(), 2u);
        EXPECT_EQ(first.Wait(), 0);
    }
    Child second({"--profile", profile});
    second.WriteLine(R"({"cmd":"boot"})");
    second.WriteLine(R"({"cmd":"get","names":["store.SaveName"]})");
    second.CloseInput();
    const std::vector<std::string> replies = second.ReadAll();
    ASSERT_EQ(replies.size(), 2u);
    EXPECT_EQ(replies[1], R"({"ok":true,"values":{"store.SaveName":"Cy"}})");
}

TEST_F(SimProgram, AScriptRunsToTheEndAndItsStatusSaysIfAnyLineFailed) {
    const std::string good = folder.File("good.jsonl"), bad = folder.File("bad.jsonl");
    testing_support::WriteFile(good, "# a comment line\n{\"cmd\":\"describe\"}\n\n{\"cmd\":\"log\"}\n");
    testing_support::WriteFile(bad, "{\"cmd\":\"describe\"}\n{\"cmd\":\"warp\"}\n{\"cmd\":\"log\"}\n");
    {
        Child sim({"--script", good});
        sim.CloseInput();
        // Four lines give two replies, as the comment and the blank line are passed over.
        EXPECT_EQ(sim.ReadAll().size(), 2u);
        EXPECT_EQ(sim.Wait(), 0);
    }
    Child sim({"--script", bad});
    sim.CloseInput();
    const std::vector<std::string> replies = sim.ReadAll();
    ASSERT_EQ(replies.size(), 3u);  // every line answered, the bad ones too
    EXPECT_EQ(Json::parse(replies[1])["error"].get<std::string>().rfind("unknown command \"warp\"", 0), 0u);
    EXPECT_EQ(Json::parse(replies[2])["ok"], true);
    // The failed middle line decides the status, though the last command succeeded.
    EXPECT_EQ(sim.Wait(), 1);
}

TEST_F(SimProgram, DemoSaysWhatRan) {
    Child sim({"--demo", "--demo-seconds", "2"});
    sim.CloseInput();
    const std::vector<std::string> lines = sim.ReadAll();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_NE(lines[0].find("headless"), std::string::npos);
    EXPECT_NE(lines[1].find("boot: the menu is up at frame "), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("play: tapped MainGame/PageMain/Menu/ButtonPlay; the run started at "),
              std::string::npos)
        << lines[2];
    EXPECT_NE(lines[3].find("ran 120 frames of the run, 2.0 s of game time"), std::string::npos) << lines[3];
    // Two seconds of a first run: still running, one chunk or more laid.
    EXPECT_EQ(lines[4].rfind("  run: status play, score ", 0), 0u) << lines[4];
    // The leading space matters: "10 chunks laid" does not contain " 0 chunks laid".
    EXPECT_EQ(lines[4].find(" 0 chunks laid"), std::string::npos) << lines[4];
    EXPECT_EQ(sim.Wait(), 0);
}

TEST_F(SimProgram, BadOptionsAreRefusedWithAStatus) {
    // Each once passed or broke the boot: a seed that wraps round or is cut, a frame so short that
    // no frame count fits, a run length that never ends.
    const std::vector<std::vector<std::string>> cases = {
        {"--frame-time", "-1"},
        {"--frame-time", "1e-300"},
        {"--frame-time", "nan"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "1e3"},
        {"--demo", "--demo-seconds", "nan"},
        {"--demo", "--demo-seconds", "1e300"},
    };
    for (const auto& args : cases) {
        Child sim(args);
        sim.CloseInput();
        // A refusal must leave standard output empty, so a caller reading replies never sees a
        // stray line.
        EXPECT_TRUE(sim.ReadAll().empty()) << args[0] << " " << args.back();
        EXPECT_NE(sim.Wait(), 0) << args[0] << " " << args.back();
    }
    // The seed is 2^64 - 1, the largest that 64 bits hold and one below the refused value above.
    // With no commands to read, the program ends with status 0.
    Child fine({"--seed", "18446744073709551615", "--frame-time", "0.0001"});
    fine.CloseInput();
    EXPECT_EQ(fine.Wait(), 0);
}

}  // namespace
}  // namespace zentharo::test
