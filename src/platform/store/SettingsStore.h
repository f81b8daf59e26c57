#pragma once
// The key-value settings store the profile lives in. A key holds one value: writing it as text
// or as an integer replaces the other, and reading it as the other type gives the default.
// Writes are durable only after Flush (the SQLite backend commits there); Flush says whether they are.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zentharo::platform {

class Log;

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // True when every write so far is stored; false when they could not be (they are kept and
    // the next Flush tries again).
    virtual bool Flush() = 0;
    // Writes a copy of everything stored beside the store's file ("<file>.<tag>-<time>") and
    // returns its path; "" (and why) when there is no file or the copy could not be made.
    virtual std::string KeepCopy(std::string_view tag, std::string& why) {
        (void)tag;
        why = "this store has no file";
        return {};
    }
};

// In-memory store for tests and the headless driver's default profile.
std::unique_ptr<SettingsStore> MakeMemoryStore();

struct SqliteStoreOptions {
    int busyTimeoutMs = 3000;  // how long one try waits for another process's lock on the file
    int beginAttempts = 2;     // tries per flush before the writes wait for the next flush
};

// SQLite store in one file. A file that is not a valid database (or fails quick_check) is
// renamed aside as "<file>.bad-<time>" (with its -wal and -shm), reported in one log line,
// and a fresh store starts. Returns null (and logs why) only when no store can be opened at all.
// A file that can be read but not written is opened read-only: its values read back and every
// Flush fails (and says so once in the log).
std::unique_ptr<SettingsStore> OpenSqliteStore(const std::string& path, Log& log,
                                               const SqliteStoreOptions& options = {});

// The default profile path: $XDG_DATA_HOME/zentharo/profile.db, else ~/.local/share/zentharo/profile.db.
std::string DefaultProfilePath();

}  // namespace zentharo::platform
