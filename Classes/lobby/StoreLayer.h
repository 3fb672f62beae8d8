#pragma once
// StoreLayer: the hall's voucher store. It shows the goods of the server's shop notice (226),
// eight to a page, each with its picture, title picture, stock and price in vouchers, and the
// vouchers the player holds. Choosing an item checks its stock and the vouchers and asks for
// confirmation (hint type 7, owned by the store); the confirmation opens the profile's delivery
// form in exchange mode on the store (HallScreens' profile opener), which sends the exchange.
// The store itself sends nothing. Every shop notice ("updateShop") rebuilds the list and goes
// back to page 1.
//
// A goods code names the item's pictures ("shop_sweepstake/<code>.png" and
// "shop_sweepstake/<code>_title.png"): an entry whose code is not made of letters, digits, "_"
// and "-" is left out of the list (one log line) before any path is formed, and a picture that
// cannot be found shows the placeholder. A negative voucher count counts as none.
//
// The layout tree "store/store.json" is loaded once (prestrain) and kept for the process; the
// store shows it as its own child while it lives. A networked screen with no routes of its own;
// BACK and the return button close it (0.2 s), and the parent's key handler takes the keys back
// when it is gone. Main thread only.
//
//   hall->addChild(StoreLayer::make(), StoreLayer::kZOrder, StoreLayer::kTag);   // the shop button

#include <array>
#include <string>
#include <vector>

#include "FocusArrowsButton.h"
#include "HintLayerOwner.h"
#include "ParsedRecords.h"
#include "RegistLayer.h"
#include "base/Subscription.h"

namespace engine {
class Button;
class ImageView;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class StoreLayer : public RegistLayer, public HintLayerOwner {
public:
    static constexpr int kTag = 14;
    static constexpr int kZOrder = 20;
    static constexpr int kFormZOrder = 10;  // the delivery form on the store
    static constexpr int kCells = 8;
    static constexpr int kOutOfStockToast = 4;
    static constexpr int kTooFewVouchersToast = 5;
    static constexpr const char* kLayoutFile = "store/store.json";
    static constexpr const char* kAnimationFile = "vexo_action/dlgx2/dlgx2.ExportJson";
    static constexpr const char* kAnimationName = "dlgx2";

    // One item as shown.
    struct CommodityInfo {
        std::string code;
        std::string image;  // "shop_sweepstake/<code>.png"
        std::string title;  // "shop_sweepstake/<code>_title.png"
        int inventory = 0;  // 0: out of stock
        int price = 0;      // in vouchers
    };

    // The items of the store's goods, in order; goods whose code names no file are left out.
    static std::vector<CommodityInfo> commodities(const std::vector<ShopGoodsInfor>& goods);
    // The store with the player's goods and vouchers (RoleControlData), not added yet: what the
    // hall's shop button adds. open also adds it to the parent, unless a store is there.
    static StoreLayer* make();
    static StoreLayer* open(engine::Node* parent);
    static engine::Widget* prestrain();
    // Vouchers as the image font writes them ("1:234:567").
    static std::string intToString(int n);

    ENGINE_CREATE_FUNC(StoreLayer)
    ~StoreLayer() override;
    bool init() override;

    void updateShop(engine::Ref* sender);
    void updateCommodity(const std::vector<CommodityInfo>& list);
    void setShopping(int n);
    void updateShow();
    void setExplainText(const std::string& text);
    void purchase() {}

    void onBtnPurchase(int cell);
    void onBtnLast();
    void onBtnNext();
    void onBtnReturn();

    // The confirmation's answer: the delivery form in exchange mode, on the store.
    void enterBuyMessage() override;

    int getPage() const { return page_; }
    int getPageCount() const;
    unsigned getVouchers() const { return vouchers_; }
    const std::vector<CommodityInfo>& getItems() const { return items_; }
    const CommodityInfo& getChosen() const { return chosen_; }
    engine::Widget* getLayout() const;
    engine::Button* purchaseButton(int cell) const { return cells_[cell].purchase; }
    engine::Button* returnButton() const { return return_; }
    FocusArrowsButton& focus() { return focus_; }
    bool isClosing() const { return closing_; }

protected:
    StoreLayer();

private:
    struct Cell {
        engine::Widget* cell = nullptr;
        engine::ImageView* commodity = nullptr;  // "Image_commodity"
        engine::ImageView* title = nullptr;      // "Image_title"
        engine::Text* inventory = nullptr;       // "Label_inventory"
        engine::Text* price = nullptr;           // "Label_Price"
        engine::Button* purchase = nullptr;      // "Button_purchase"
    };

    void addGlow(float x, float y);

    std::vector<CommodityInfo> items_;
    CommodityInfo chosen_;
    int page_ = 1;
    std::array<Cell, kCells> cells_{};
    engine::TextAtlas* vouchersLabel_ = nullptr;  // "AtlasLabel_shop"
    engine::Text* explain_ = nullptr;             // "Label_explain"
    engine::TextAtlas* pageLabel_ = nullptr;      // "AtlasLabel_page_1_0"
    engine::TextAtlas* pagesLabel_ = nullptr;     // "AtlasLabel_page_2_0"
    engine::Button* return_ = nullptr;            // "Button_Return_0"
    unsigned vouchers_ = 0;
    bool closing_ = false;
    FocusArrowsButton focus_;
    engine::Subscriptions subscriptions_;  // after what the observer uses
};
