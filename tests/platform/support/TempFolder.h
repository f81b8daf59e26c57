/*
 * Ties a scratch directory to the lifetime of one object, so a test can create files without
 * meeting those of another, and adds helpers that read and write whole files as raw bytes.
 */
#pragma once
// A fresh folder under the test temp directory, removed with everything in it when the test ends.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace zentharo::testing_support {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::path(::testing::TempDir()) / "zentharo-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable buffer and pattern
        // holds the real name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temp folder";
        path_ = pattern;
    }
    ~TempFolder() {
        // With ec, filesystem errors are not thrown out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Two copies would both delete the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& file, const std::string& content) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

}  // namespace zentharo::testing_support
