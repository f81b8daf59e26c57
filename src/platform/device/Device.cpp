// The desktop and headless device: a kept identifier, links opened through xdg-open, and
// notifications that are only stored.
//
// The identifier is drawn once from the system's random source (not the game's seeded generator:
// it must differ between machines, not replay) and kept in "device-id" so every run of the
// profile posts under the same id. A file that does not hold a usable identifier is replaced.
#include "platform/device/Device.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include <fmt/format.h>

#include "platform/log/Log.h"

namespace zentharo::platform {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t kIdentifierLength = 16;
constexpr size_t kMinKeptLength = 5;   // the save key takes the first five characters
constexpr size_t kMaxKeptLength = 64;  // a longer file is not one we wrote

std::string MakeIdentifier() {
    std::string id;
    id.reserve(kIdentifierLength);
    std::uniform_int_distribution<size_t> pick(0, kAlphabet.size() - 1);
    try {
        std::random_device source;
        for (size_t i = 0; i < kIdentifierLength; ++i) id.push_back(kAlphabet[pick(source)]);
    } catch (const std::exception&) {
        // No system entropy: time and process id still tell machines and runs apart.
        std::mt19937_64 fallback(
            static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
            (static_cast<uint64_t>(getpid()) << 32));
        id.clear();
        for (size_t i = 0; i < kIdentifierLength; ++i) id.push_back(kAlphabet[pick(fallback)]);
    }
    return id;
}

// Trailing white space (an editor's newline) is forgiven; anything else outside the alphabet is not.
std::string TrimEnd(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return s;
}

bool IsUsableIdentifier(const std::string& id) {
    if (id.size() < kMinKeptLength || id.size() > kMaxKeptLength) return false;
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return kAlphabet.find(c) != std::string_view::npos; });
}

// Writes through a temporary file and a rename, so a crash never leaves half an identifier.
bool WriteIdentifier(const fs::path& file, const std::string& id, std::string& why) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (ec) {
        why = "cannot create " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    const fs::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = "cannot write " + temp.string() + ": " + std::generic_category().message(errno);
        return false;
    }
    const bool written =
        ::write(fd, id.data(), id.size()) == static_cast<ssize_t>(id.size()) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        why = "cannot write " + temp.string() + ": " + std::generic_category().message(writeErrno);
        fs::remove(temp, ec);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        why = "cannot rename " + temp.string() + ": " + ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

// Only web links go to the system opener: the address comes from outside input, and a file: or
// other scheme could start a program.
bool IsOpenableLink(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
    return web && clean;
}

// Starts "xdg-open <url>" without a shell and without waiting on it: the child forks the opener
// and leaves at once, so the opener is adopted by init and never lingers as a zombie.
bool LaunchOpener(const std::string& url) {
    char program[] = "xdg-open";
    std::string arg = url;
    char* argv[] = {program, arg.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const pid_t opener = ::fork();
        if (opener == 0) {
            const int devNull = ::open("/dev/null", O_RDWR);
            if (devNull >= 0) {
                ::dup2(devNull, STDIN_FILENO);
                ::dup2(devNull, STDOUT_FILENO);
            }
            ::execvp(program, argv);
            ::_exit(127);
        }
        ::_exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

LocalDevice::LocalDevice(std::string dataDir, Log& log) : dataDir_(std::move(dataDir)), log_(log) {}

std::string LocalDevice::Identifier() {
    if (!identifier_.empty()) return identifier_;
    if (dataDir_.empty()) {
        identifier_ = MakeIdentifier();
        return identifier_;
    }
    const fs::path file = fs::path(dataDir_) / "device-id";
    std::error_code ec;
    const bool present = fs::exists(file, ec);
    if (present) {
        std::ifstream in(file, std::ios::binary);
        std::string content;
        if (in) {
            content.resize(kMaxKeptLength + 8);  // enough to tell "too long" from "kept"
            in.read(content.data(), static_cast<std::streamsize>(content.size()));
            content.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        }
        content = TrimEnd(std::move(content));
        if (IsUsableIdentifier(content)) {
            identifier_ = content;
            return identifier_;
        }
    }

    identifier_ = MakeIdentifier();
    std::string why;
    const bool kept = WriteIdentifier(file, identifier_, why);
    if (present && kept) {
        log_.Warning(
            fmt::format("device id file {} held no usable identifier; made a new one", file.string()));
    } else if (present) {
        log_.Error(
            fmt::format("device id file {} held no usable identifier and a new one could not be kept ({})",
                        file.string(), why));
    } else if (!kept) {
        log_.Error(fmt::format("device id could not be kept ({}); this run uses a new one", why));
    }
    return identifier_;
}

void LocalDevice::OpenUrl(const std::string& url) {
    openedUrls_.push_back(url);
    if (!openWithSystem_) return;
    if (!IsOpenableLink(url)) {
        log_.Warning(fmt::format("not opening link \"{}\": only http and https links are opened", url));
        return;
    }
    if (!LaunchOpener(url)) log_.Warning(fmt::format("could not start xdg-open for {}", url));
}

bool LocalDevice::ShareText(const std::string& text) {
    shared_.push_back(text);
    return clipboard_ && clipboard_(text);
}

void LocalDevice::ScheduleNotification(const LocalNotification& n) {
    for (auto& existing : notifications_) {
        if (existing.id == n.id) {
            existing = n;
            return;
        }
    }
    notifications_.push_back(n);
}

void LocalDevice::CancelNotification(int id) {
    notifications_.erase(std::remove_if(notifications_.begin(), notifications_.end(),
                                        [id](const LocalNotification& n) { return n.id == id; }),
                         notifications_.end());
}

}  // namespace zentharo::platform
