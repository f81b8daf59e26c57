// A purchase writes the thing bought before the coins, each flushed: a store that stops taking
// writes after the first flush (a crash, a full disk) keeps the item owned and the coins unpaid,
// never the coins paid for nothing.
#include <gtest/gtest.h>

#include "game/shop/GearShop.h"
#include "support/ShopFixture.h"

namespace zentharo::test {
namespace {

// Takes writes until flushed `flushesAllowed` times; later writes are lost.
class FailingStore final : public platform::SettingsStore {
  public:
    explicit FailingStore(int flushesAllowed) : left_(flushesAllowed) {}
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return kept_->GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override { pending_->SetString(key, value); }
    int32_t GetInt(std::string_view key, int32_t fallback) const override {
        return kept_->GetInt(key, fallback);
    }
    void SetInt(std::string_view key, int32_t value) override { pending_->SetInt(key, value); }
    bool HasKey(std::string_view key) const override { return kept_->HasKey(key); }
    void DeleteKey(std::string_view key) override { kept_->DeleteKey(key); }
    void DeleteAll() override { kept_->DeleteAll(); }
    bool Flush() override {
        if (left_ <= 0) return false;
        --left_;
        for (const char* key : {"SaveSkisUnlock", "SaveSkisHero", "SaveCoin", "SaveSkisTrial"})
            if (pending_->HasKey(key)) kept_->SetString(key, pending_->GetString(key, ""));
        pending_->DeleteAll();
        return true;
    }

  private:
    int left_;
    std::unique_ptr<platform::SettingsStore> kept_ = platform::MakeMemoryStore();
    std::unique_ptr<platform::SettingsStore> pending_ = platform::MakeMemoryStore();
};

using PurchaseDurability = ShopTest;

TEST_F(PurchaseDurability, AStoreFailingAfterTheFirstFlushKeepsTheItemAndTheCoins) {
    engine().SetStore(std::make_unique<FailingStore>(1));
    Modules::totalCoin = 8000;
    Modules::listSkisUnlock = {"003"};
    const std::vector<gear::Entry> boards = gear::Catalogue(gear::Kind::skis);
    const gear::Entry* board = gear::FindEntry(boards, "008");
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(gear::BuyOrSelect(gear::Kind::skis, *board), gear::Purchase::bought);
    EXPECT_EQ(Store("SaveSkisUnlock"), "003;008") << "owned, as written at the first flush";
    EXPECT_EQ(Store("SaveCoin"), "<none>") << "the coins' write was lost: nothing was taken";
}

}  // namespace
}  // namespace zentharo::test
