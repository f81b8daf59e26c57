#pragma once
// The shops' captions by key in the language in use; a key the language tables do not have yet
// reads as its English text here, so the shops never show a bare key.
#include <string>
#include <string_view>

namespace zentharo::shop {

std::string ShopText(std::string_view key);
// A row of a description catalogue (heroInfoHero, heroInfoHoverboard, heroInfoJetpack,
// heroInfoBoat, shopPackage); "" past its end.
std::string ShopCatalogueText(std::string_view catalogue, int index);

}  // namespace zentharo::shop
