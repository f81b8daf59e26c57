#pragma once
// The store's products and the purchases of real-money packs. No payment store is attached:
// Purchaser answers every request from a local stand-in (FakeStore), which completes, cancels
// or fails it as scripted and never charges anything. A completed request runs the grant of its
// product's kind: coins or keys by the product's Count, double coins, or the starter pack
// (100000 coins, 25 keys, 25 hoverboards, 7 score boosters and the character "003"), which is
// granted only while it has not been bought. Restoring finds the double coins and the starter
// pack by kind among what the stand-in recorded as bought.
//
// ProductButton shows one product (title, the line under it, description, picture, sale badge)
// and asks for it when tapped; InitializePurchaserButton fills its container with the products
// of one kind from a template, in list order.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/shop/ShopCatalogue.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Behaviour.h"

namespace zentharo {

// How the stand-in store answers the next requests. `ask` holds each request on the labelled
// confirmation screen (MessageStoreConfirm) until the player ends it there: completed, cancelled or
// failed. It is the desktop's answer; headless runs script the other three.
enum class FakeStoreAnswer { complete, cancel, fail, ask };

// A request ends completed, cancelled or failed; the stand-in records what was bought.
class FakeStore {
  public:
    FakeStoreAnswer answer = FakeStoreAnswer::complete;
    // The answer by name ("complete", "cancel", "fail", "ask"); false for another name.
    bool SetAnswer(std::string_view name);
    FakeStoreAnswer Request() const { return answer; }
};
FakeStore& GameFakeStore();

class Purchaser : public platform::BehaviourT<Purchaser> {
  public:
    ZT_REFLECT(Purchaser, ZT_READ(pendingID), ZT_CALL(IsInitialized), ZT_CALL(BuyProductID),
               ZT_CALL(RestorePurchases), ZT_CALL(RestoreIAP), ZT_CALL(Purchased), ZT_CALL(AddCoin),
               ZT_CALL(AddKey), ZT_CALL(AddDoubleCoin), ZT_CALL(AddStarterPack), ZT_CALL(SetFakeAnswer))

    static inline Purchaser* Instance = nullptr;
    std::vector<ProductIAP> productIAP;
    std::string pendingID;  // the request waiting on the confirmation screen; empty: none

    bool IsInitialized() const { return true; }
    void InitializePurchasing() {}
    void BuyProductID(const std::string& productId);
    void RestorePurchases();
    void RestoreIAP();
    void CheckRestoreDoubleCoins();
    void CheckRestoreStarterPack();
    // The product was bought through this profile's store (the stand-in's record).
    bool Purchased(const std::string& id) const;
    void AddCoin(int32_t quantity);
    void AddKey(int32_t quantity);
    void AddDoubleCoin();
    void AddStarterPack();
    // Scripts the stand-in ("complete", "cancel", "fail" or "ask").
    bool SetFakeAnswer(const std::string& answer);
    // Ends the waiting request as the player chose on the confirmation screen.
    void AnswerPending(FakeStoreAnswer answer);

    const ProductIAP* FindByName(const std::string& name) const;
    const ProductIAP* FindByID(const std::string& id) const;
    const ProductIAP* FindByType(ModificationType type) const;

    void Awake() override;
    void OnDestroy() override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void Finish(const ProductIAP& product, FakeStoreAnswer answer);
    void Grant(const ProductIAP& product);
    void Record(const std::string& id);
    std::vector<std::string> Bought() const;
};

class ProductButton : public platform::BehaviourT<ProductButton> {
  public:
    ZT_REFLECT(ProductButton, ZT_FIELD(Name), ZT_READ(productID), ZT_CALL(UpdateData), ZT_CALL(OnClick),
               ZT_CALL(ReloadCost))
    std::string Name;
    std::string productID;
    platform::ObjectRef title, total, description, price, textButton, image, iconSale;

    bool UpdateData(const std::string& productName);
    void ReloadCost();
    void OnClick();

    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;
};

class InitializePurchaserButton : public platform::BehaviourT<InitializePurchaserButton> {
  public:
    ModificationType Type = ModificationType::Coin;
    platform::ObjectRef itemButton;
    float rowStep = 64;  // each button below the one before

    void CreateButton();
    void Start() override;
    void RemapRefs(const platform::RemapTable& remap) override;
};

// The stand-in store's confirmation screen: what is asked for (the product's title and
// description), a line saying that nothing is paid, and three choices: complete, cancel, fail.
// Its layout is content/ui/dialog_store_confirm.json, over every page.
class MessageStoreConfirm : public platform::BehaviourT<MessageStoreConfirm> {
  public:
    ZT_REFLECT(MessageStoreConfirm, ZT_CALL(ButtonComplete), ZT_CALL(ButtonCancel), ZT_CALL(ButtonFail))
    // The screen of the scene (on "StoreConfirm/MainCamera"); null when it was not built.
    static MessageStoreConfirm* Find();
    platform::ObjectRef pageRoot, textProduct, textDescription;

    void StartShowMessage(const ProductIAP& product);
    void ButtonComplete() { End(FakeStoreAnswer::complete); }
    void ButtonCancel() { End(FakeStoreAnswer::cancel); }
    void ButtonFail() { End(FakeStoreAnswer::fail); }

    void RemapRefs(const platform::RemapTable& remap) override;
    std::span<const platform::NamedOp> NamedOps() const override;

  private:
    void End(FakeStoreAnswer answer);
};

// A product's description in the current language, as its button shows it.
std::string ProductDescription(const ProductIAP& product);

// The product button's parts by path below it: Title, Total, Description, PanelBuy/Price,
// PanelBuy/TextButton, Image, IconSale.
void BindProductButton(ProductButton& button);

}  // namespace zentharo
