/*
 * Stores text values with an optional check copy and verifies them on reading. SaveData writes the
 * text and its encoded form; LoadData decodes the encoded form and compares it with the text. Both
 * directions add or subtract shifts taken from the shared key khoaBiMat, so a value has to be read
 * under the key it was written with. The table and the built-in key are checked while compiling.
 */
#include "game/state/SaveLoadData.h"

#include <array>

#include "game/state/Modules.h"
#include "platform/Engine.h"

namespace zentharo {

namespace {

// Builds the reverse of the table, from character code to position, with -1 marking characters
// that are not in it. Num then needs one array read instead of a search.
constexpr std::array<int, 256> MakeIndex() {
    std::array<int, 256> index{};
    for (int& i : index) i = -1;
    for (size_t i = 0; i < SaveLoadData::kBanKyTu.size(); ++i)
        index[static_cast<unsigned char>(SaveLoadData::kBanKyTu[i])] = static_cast<int>(i);
    return index;
}

constexpr std::array<int, 256> kIndex = MakeIndex();

// A repeated character would have two positions and a missing one none, and decoding could then no
// longer undo encoding. The length test and the presence test together rule out both.
constexpr bool TableIsComplete() {
    if (SaveLoadData::kBanKyTu.size() != static_cast<size_t>(SaveLoadData::kTableSize)) return false;
    constexpr std::string_view expected =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz,-./;";
    for (char c : expected)
        if (kIndex[static_cast<unsigned char>(c)] < 0) return false;
    return true;  // 67 characters, all 67 expected ones present: each exactly once
}
static_assert(TableIsComplete(), "the substitution table holds each of its 67 characters once");

// A key character outside the table would add no shift, leaving the end of the stretched key at
// zero.
constexpr bool KeyIsInTable() {
    for (char c : SaveLoadData::kBuiltInKey)
        if (kIndex[static_cast<unsigned char>(c)] < 0) return false;
    return SaveLoadData::kBuiltInKey.size() == 6;
}
static_assert(KeyIsInTable(), "the built-in key is six table characters");

std::string CheckKey(std::string_view varName) {
    std::string key(varName);
    key += SaveLoadData::kCheckSuffix;
    return key;
}

}  // namespace

// The cast matters where char is signed: a byte above 127 would otherwise be a negative index.
int SaveLoadData::Num(char c) {
    return kIndex[static_cast<unsigned char>(c)];
}

platform::SettingsStore* SaveLoadData::Store() {
    platform::Engine* engine = Modules::engine();
    return engine ? &engine->store() : nullptr;
}

// Repeats the key to the text's length: a key of 6 over a text of 8 gives one whole copy and then
// its first 2 characters. Shifts are packed from the left, so a skipped key character moves the
// later ones forward.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa) {
    const size_t length = chuoi.size();
    std::vector<int> positions(length, 0);
    // An empty key (no device identifier) would stretch by dividing by its length: it simply
    // shifts nothing.
    if (khoa.empty()) return positions;
    std::string stretched;
    if (khoa.size() >= length) {
        stretched = std::string(khoa.substr(0, length));
    } else {
        stretched.reserve(length);
        for (size_t i = 0; i < length / khoa.size(); ++i) stretched += khoa;
        stretched += khoa.substr(0, length % khoa.size());
    }
    size_t fill = 0;
    for (char c : stretched) {
        const int n = Num(c);
        if (n >= 0) positions[fill++] = n;
    }
    return positions;
}

// Adds the shift to each character's position, modulo the table size. With shift 13, "2" at
// position 62 gives 75 % 67 = 8, which is "b".
std::string SaveLoadData::MaHoaVigenere(std::string_view banro, std::string_view khoa) {
    const std::vector<int> shift = ViTriPhanTuKhoa(banro, khoa);
    std::string out;
    out.reserve(banro.size());
    for (size_t i = 0; i < banro.size(); ++i) {
        const int n = Num(banro[i]);
        if (n < 0) continue;  // outside the table: dropped, so such a value never verifies
        out += kBanKyTu[static_cast<size_t>((shift[i] + n) % kTableSize)];
    }
    return out;
}

std::string SaveLoadData::GiaiMaVigenere(std::string_view banma, std::string_view khoa) {
    const std::vector<int> shift = ViTriPhanTuKhoa(banma, khoa);
    std::string out;
    out.reserve(banma.size());
    for (size_t i = 0; i < banma.size(); ++i) {
        const int n = Num(banma[i]);
        if (n < 0) continue;
        // Undoes the addition: position 8 with shift 13 gives -5, and adding 67 brings it back to
        // 62, the "2" that was encoded.
        int m = n - shift[i];
        if (m < 0) m += kTableSize;
        out += kBanKyTu[static_cast<size_t>(m)];
    }
    return out;
}

void SaveLoadData::SaveData(std::string_view varName, std::string_view data, bool MaHoa) {
    platform::SettingsStore* store = Store();
    if (!store) return;
    // Both copies go into the same flush: the store commits them together.
    store->SetString(varName, data);
    // Without MaHoa an existing check copy stays as it was, so a key should be written and read
    // with the same flag.
    if (MaHoa) store->SetString(CheckKey(varName), MaHoaVigenere(data, khoaBiMat));
    store->Flush();
}

std::string SaveLoadData::LoadData(std::string_view varName, bool MaHoa) {
    platform::SettingsStore* store = Store();
    if (!store) return {};
    std::string plain = store->GetString(varName, "");
    if (!MaHoa) return plain;
    const std::string check = store->GetString(CheckKey(varName), "");
    // Callers cannot tell a missing value, a stored empty text and a failed check apart: all three
    // come back empty.
    if (plain.empty() || check.empty()) return {};
    return GiaiMaVigenere(check, khoaBiMat) == plain ? plain : std::string();
}

void SaveLoadData::DeleteVar(std::string_view varName) {
    platform::SettingsStore* store = Store();
    if (!store) return;
    store->DeleteKey(varName);
    store->DeleteKey(CheckKey(varName));
    store->Flush();
}

void SaveLoadData::DeleteAllVar(std::string_view /*varName*/) {
    platform::SettingsStore* store = Store();
    if (!store) return;
    store->DeleteAll();
    store->Flush();
}

}  // namespace zentharo
