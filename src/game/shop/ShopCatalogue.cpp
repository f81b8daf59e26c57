/*
 * Turns the shop's JSON text into item prices and store products, gathering error lines instead of
 * stopping at the first bad entry. LoadShopCatalogue reads the file and hands its text to
 * ParseShopCatalogue, which checks each entry through the small Read helpers and keeps it only if
 * no error was set. The result is returned by value; nothing here puts it into the shared
 * catalogue that GameShopCatalogue returns, so the caller has to store it there.
 */
#include "game/shop/ShopCatalogue.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zentharo {

namespace {

using Json = nlohmann::json;

// A missing key succeeds and leaves `out` as it was, so the caller's starting value acts as the
// default. The range is checked on the 64-bit value, so 3000000000 is refused rather than cut down
// to 32 bits; 5.0 is refused too, because the parser holds it as a float.
bool ReadInt(const Json& entry, const char* key, int32_t& out, int32_t min, std::string& error) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_number_integer() || it->get<int64_t>() < min || it->get<int64_t>() > INT32_MAX) {
        error = fmt::format("{}: expected a whole number from {}", key, min);
        return false;
    }
    out = it->get<int32_t>();
    return true;
}

bool ReadText(const Json& entry, const char* key, std::string& out, std::string& error) {
    const auto it = entry.find(key);
    if (it == entry.end()) return true;
    if (!it->is_string()) {
        error = fmt::format("{}: expected a text", key);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// An entry without a Type counts as Coin; the names are matched exactly, so "coin" is an error.
bool ReadType(const Json& entry, ModificationType& out, std::string& error) {
    std::string name = "Coin";
    if (!ReadText(entry, "Type", name, error)) return false;
    static constexpr std::pair<const char*, ModificationType> kTypes[] = {
        {"Coin", ModificationType::Coin},
        {"Key", ModificationType::Key},
        {"DoubleCoin", ModificationType::DoubleCoin},
        {"StarterPack", ModificationType::StarterPack}};
    for (const auto& [n, t] : kTypes)
        if (name == n) {
            out = t;
            return true;
        }
    error = "Type: expected Coin, Key, DoubleCoin or StarterPack";
    return false;
}

}  // namespace

ShopCatalogueLoad ParseShopCatalogue(const std::string& text, const std::string& file) {
    ShopCatalogueLoad out;
    // With exceptions turned off, broken or empty text gives a discarded value, which ends as one
    // error and an empty catalogue.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        out.errors.push_back(fmt::format("{}: not a JSON object", file));
        return out;
    }
    if (const auto items = root.find("items"); items != root.end() && items->is_array()) {
        for (size_t i = 0; i < items->size(); ++i) {
            const Json& e = (*items)[i];
            // -1 marks a field that was not given, since ReadInt accepts no negative number for
            // either key.
            int32_t code = -1, price = -1;
            std::string error;
            if (!e.is_object()) {
                error = "expected an object";
            } else if (ReadInt(e, "codeItem", code, 2, error) && ReadInt(e, "price", price, 0, error)) {
                // ReadInt has only refused codes below 2, so 7 and a missing code (still -1) are
                // caught here. The first price for a code stays; a second entry for code 3 is
                // reported as "/items/1/codeItem: 3 is priced twice".
                if (code < 2 || code > 6)
                    error = "codeItem: expected 2 to 6";
                else if (price < 0)
                    error = "price: required";
                else if (out.catalogue.itemPrices.count(code))
                    error = fmt::format("codeItem: {} is priced twice", code);
            }
            if (!error.empty()) {
                out.errors.push_back(fmt::format("{}: /items/{}/{}", file, i, error));
                continue;
            }
            out.catalogue.itemPrices[code] = price;
        }
    }
    if (const auto products = root.find("products"); products != root.end() && products->is_array()) {
        for (size_t i = 0; i < products->size(); ++i) {
            const Json& e = (*products)[i];
            ProductIAP p;
            std::string error;
            if (!e.is_object()) {
                error = "expected an object";
            } else if (ReadText(e, "Name", p.Name, error) && ReadText(e, "ID", p.ID, error) &&
                       ReadText(e, "IdAndroid", p.IdAndroid, error) && ReadText(e, "IdIOS", p.IdIOS, error) &&
                       ReadText(e, "IdFacebook", p.IdFacebook, error) &&
                       ReadText(e, "IdMac", p.IdMac, error) &&
                       ReadInt(e, "indexTitle", p.indexTitle, 0, error) && ReadType(e, p.Type, error) &&
                       ReadInt(e, "Count", p.Count, 0, error) && ReadText(e, "Image", p.Image, error) &&
                       ReadText(e, "iconSale", p.iconSale, error)) {
                if (p.Name.empty() || p.ID.empty()) error = "Name and ID: required";
            }
            if (!error.empty()) {
                out.errors.push_back(fmt::format("{}: /products/{}/{}", file, i, error));
                continue;
            }
            out.catalogue.products.push_back(std::move(p));
        }
    }
    return out;
}

ShopCatalogueLoad LoadShopCatalogue(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        ShopCatalogueLoad out;
        out.errors.push_back(fmt::format("{}: cannot be read", file));
        return out;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseShopCatalogue(text.str(), file);
}

ShopCatalogue& GameShopCatalogue() {
    static ShopCatalogue catalogue;
    return catalogue;
}

}  // namespace zentharo
