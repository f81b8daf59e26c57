#pragma once
// What the item shop and the store sell, from content/equipment/shop.json: the coin price of each
// consumable (by item code) and the store's products in list order.
//
//   { "items": [ {"codeItem": 2, "price": 500}, ... ],
//     "products": [ {"Name": "CoinSmall", "ID": "zentharo.coins.small", "indexTitle": 0,
//                    "Type": "Coin", "Count": 5000, "Image": "", "iconSale": ""}, ... ] }
//
// A bad entry is one line naming the file, the entry and the field, and is skipped.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zentharo {

enum class ModificationType : int32_t { Coin = 0, Key = 1, DoubleCoin = 2, StarterPack = 3 };

struct ProductIAP {
    std::string Name;
    std::string ID;
    std::string IdAndroid, IdIOS, IdFacebook, IdMac;
    int32_t indexTitle = 0;
    ModificationType Type = ModificationType::Coin;
    int32_t Count = 0;
    std::string Image;
    std::string iconSale;  // empty: no sale badge
};

struct ShopCatalogue {
    std::map<int32_t, int32_t> itemPrices;  // consumable code -> coins
    std::vector<ProductIAP> products;
};

struct ShopCatalogueLoad {
    ShopCatalogue catalogue;
    std::vector<std::string> errors;
};

ShopCatalogueLoad LoadShopCatalogue(const std::string& file);
ShopCatalogueLoad ParseShopCatalogue(const std::string& text, const std::string& file);

// The catalogue the game runs with (set by the composition root).
ShopCatalogue& GameShopCatalogue();

}  // namespace zentharo
