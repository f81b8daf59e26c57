#pragma once
// SaveLoadData: the check-copy layer almost every profile value goes through. A value V under key
// K is kept twice: V itself under K, and V passed through a keyed substitution over the game's own
// 67-character table under K + "mh". A read gives V back only when the check copy decodes to
// exactly V, and the empty text otherwise, so a hand-edited value falls back to its default. It
// detects edits; it does not hide the values.
//
// The key starts as the built-in key and is replaced by the first five characters of the device
// identifier at the start of every profile load. The store is the bound engine's settings store;
// every write is flushed at once.
#include <string>
#include <string_view>
#include <vector>

namespace zentharo::platform {
class SettingsStore;
}

namespace zentharo {

class SaveLoadData {
  public:
    SaveLoadData() = delete;

    // The substitution table: each digit, capital and small letter and the signs , - . / ; once,
    // in the game's own order. A character's position is its number.
    static constexpr std::string_view kBanKyTu =
        "GIlotf3.bd8RWZVXA1QF9hvMEkqJ;N7jeCKL6r/SuTc,a5s0pwOU4B-YDgyHmi2zxPn";
    static constexpr int kTableSize = 67;
    // The key in force until the profile load sets the device's.
    static constexpr std::string_view kBuiltInKey = "Zq7;Tr";
    // The suffix of a check copy's key.
    static constexpr std::string_view kCheckSuffix = "mh";

    // The encoding key in force.
    static inline std::string khoaBiMat{kBuiltInKey};

    // Writes data under varName and, with MaHoa, its check copy; then flushes.
    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    // The plain copy; with MaHoa only when the check copy decodes to it exactly, else "".
    static std::string LoadData(std::string_view varName, bool MaHoa);
    // Deletes the plain copy and the check copy, then flushes.
    static void DeleteVar(std::string_view varName);
    // Deletes every key of the store and flushes; the argument is not used.
    static void DeleteAllVar(std::string_view varName);

    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    // The key's table numbers stretched to the length of chuoi; key characters outside the
    // table add no entry (the tail stays 0). An empty key gives all zeros.
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);
    // A character's position in the table, or -1 when it is not in it.
    static int Num(char c);

    // The built-in key again (a relaunch).
    static void ResetToInitialValues() { khoaBiMat = std::string(kBuiltInKey); }

  private:
    static platform::SettingsStore* Store();
};

}  // namespace zentharo
