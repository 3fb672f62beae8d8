#include "StoreLayer.h"

#include <cstdio>

#include "Area.h"
#include "CodeTrans.h"
#include "FeatureScreen.h"
#include "HallScene.h"
#include "HallScreens.h"
#include "HintLayer.h"
#include "NoticeTip.h"
#include "PopupLayer.h"
#include "PzNotices.h"
#include "RoleControlData.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "base/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using featureScreen::child;
using featureScreen::childAs;

const char* const kShopNotification = "updateShop";
// "库存:%d" and "库存:无货" (stock: n, stock: none), stored in GBK.
const char* const kStockText = "\xBF\xE2\xB4\xE6:%d";
const char* const kNoStockText = "\xBF\xE2\xB4\xE6:\xCE\xDE\xBB\xF5";

}  // namespace

std::vector<StoreLayer::CommodityInfo> StoreLayer::commodities(const std::vector<ShopGoodsInfor>& goods) {
    std::vector<CommodityInfo> list;
    list.reserve(goods.size());
    for (const ShopGoodsInfor& g : goods) {
        if (!isGoodsCode(g.code)) {
            ENGINE_LOGE("voucher store: a goods code names no picture file; the item is left out");
            continue;
        }
        list.push_back(
            {g.code, "shop_sweepstake/" + g.code + ".png", "shop_sweepstake/" + g.code + "_title.png", g.num, g.price});
    }
    return list;
}

StoreLayer* StoreLayer::make() {
    StoreLayer* store = create();
    if (!store) return nullptr;
    const RoleControlData* role = RoleControlData::GetInstance();
    store->updateCommodity(commodities(role->shopGoods));
    store->setShopping(role->shoppingCardNum);
    return store;
}

StoreLayer* StoreLayer::open(engine::Node* parent) {
    if (!parent || parent->getChildByTag(kTag)) return nullptr;
    StoreLayer* store = make();
    if (store) parent->addChild(store, kZOrder, kTag);
    return store;
}

engine::Widget* StoreLayer::prestrain() { return featureScreen::processLayout(kLayoutFile); }

std::string StoreLayer::intToString(int n) { return featureScreen::groupedAmount(n); }

StoreLayer::StoreLayer() { engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kAnimationFile); }

StoreLayer::~StoreLayer() {
    subscriptions_.clear();
    if (closing_ && getLayout()) getLayout()->getChildren().front()->stopActionByTag(popupActionTag);
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kAnimationFile);
}

engine::Widget* StoreLayer::getLayout() const {
    engine::Widget* tree = prestrain();
    return tree && tree->getParent() == this ? tree : nullptr;
}

bool StoreLayer::init() {
    if (!RegistLayer::init()) return false;
    subscriptions_.add(engine::NotificationCenter::getInstance()->observe(
        kShopNotification, [this](engine::Ref* sender) { updateShop(sender); }));
    page_ = 1;
    engine::Widget* root = prestrain();
    if (!featureScreen::showKeptTree(this, root)) return false;

    pageLabel_ = childAs<engine::TextAtlas>(root, "AtlasLabel_page_1_0");
    pagesLabel_ = childAs<engine::TextAtlas>(root, "AtlasLabel_page_2_0");
    vouchersLabel_ = childAs<engine::TextAtlas>(root, "AtlasLabel_shop");
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = cells_[i];
        cell.cell = child(root, "Image_item_" + std::to_string(i + 1));
        cell.commodity = childAs<engine::ImageView>(cell.cell, "Image_commodity");
        cell.title = childAs<engine::ImageView>(cell.cell, "Image_title");
        cell.inventory = childAs<engine::Text>(cell.cell, "Label_inventory");
        cell.price = childAs<engine::Text>(cell.cell, "Label_Price");
        cell.purchase = childAs<engine::Button>(cell.cell, "Button_purchase");
        featureScreen::onTouchEnd(cell.purchase, [this, i](engine::Widget*) { onBtnPurchase(i); });
    }
    featureScreen::onTouchEnd(child(root, "Button_Last_0"), [this](engine::Widget*) { onBtnLast(); });
    featureScreen::onTouchEnd(child(root, "Button_Next_0"), [this](engine::Widget*) { onBtnNext(); });
    return_ = childAs<engine::Button>(root, "Button_Return_0");
    featureScreen::onTouchEnd(return_, [this](engine::Widget*) { onBtnReturn(); });
    if (return_) return_->setTouchEnabled(true);
    explain_ = childAs<engine::Text>(root, "Label_explain");
    setExplainText(RoleControlData::GetInstance()->shopDescribe);

    focus_.findButtonAndPush(this);
    if (return_) {
        focus_.bindButtonAndReturn(return_);
        focus_.setFocus(return_);
    }
    focus_.bindNode(this, 0);
    Area* area = Area::createVerticalArea(engine::Rect(10, 10, 1260, 700));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(30, 330, 1200, 100)));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(30, 150, 1200, 100)));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(30, 40, 1200, 100)));
    focus_.setArea(area);

    // The second glow starts beyond the right edge of the design area.
    addGlow(642, 351);
    addGlow(1703, 351);
    updateShow();
    return true;
}

void StoreLayer::addGlow(float x, float y) {
    engine::Armature* glow = engine::Armature::create(kAnimationName);
    if (!glow) return;
    glow->setPosition(x, y);
    addChild(glow);
    glow->getAnimation()->playWithIndex(0);
}

void StoreLayer::updateShop(engine::Ref*) {
    const RoleControlData* role = RoleControlData::GetInstance();
    updateCommodity(commodities(role->shopGoods));
    setShopping(role->shoppingCardNum);
}

void StoreLayer::updateCommodity(const std::vector<CommodityInfo>& list) {
    items_ = list;
    page_ = 1;
    updateShow();
}

void StoreLayer::setShopping(int n) {
    vouchers_ = n < 0 ? 0u : static_cast<unsigned>(n);
    if (vouchersLabel_) vouchersLabel_->setString(intToString(static_cast<int>(vouchers_)));
}

void StoreLayer::setExplainText(const std::string& text) {
    if (explain_) explain_->setString(text);
}

int StoreLayer::getPageCount() const {
    const int pages = static_cast<int>((items_.size() + kCells - 1) / kCells);
    return pages < 1 ? 1 : pages;
}

void StoreLayer::updateShow() {
    if (pagesLabel_) pagesLabel_->setString(std::to_string(getPageCount()));
    if (pageLabel_) pageLabel_->setString(std::to_string(page_));
    const size_t first = static_cast<size_t>(page_ - 1) * kCells;
    for (int i = 0; i < kCells; ++i) {
        Cell& cell = cells_[i];
        if (!cell.cell) continue;
        const size_t at = first + i;
        if (at >= items_.size()) {
            cell.cell->setVisible(false);
            continue;
        }
        const CommodityInfo& item = items_[at];
        cell.cell->setVisible(true);
        featureScreen::showPicture(cell.commodity, item.image);
        featureScreen::showPicture(cell.title, item.title);
        if (cell.inventory) {
            char text[64];
            std::snprintf(text, sizeof text, CodeTrans::gbk2utf8(kStockText).c_str(), item.inventory);
            cell.inventory->setString(item.inventory > 0 ? std::string(text) : CodeTrans::gbk2utf8(kNoStockText));
        }
        if (cell.price) cell.price->setString(std::to_string(item.price));
    }
}

void StoreLayer::onBtnLast() {
    if (page_ < 2) return;
    --page_;
    updateShow();
}

void StoreLayer::onBtnNext() {
    if (static_cast<size_t>(page_) * kCells >= items_.size()) return;
    ++page_;
    updateShow();
}

void StoreLayer::onBtnPurchase(int cell) {
    if (closing_ || cell < 0 || cell >= kCells) return;
    const size_t at = static_cast<size_t>(page_ - 1) * kCells + cell;
    if (at >= items_.size()) return;
    chosen_ = items_[at];
    // No stock left (a negative count included).
    if (chosen_.inventory <= 0) {
        showNoticeTip(kOutOfStockToast);
        return;
    }
    if (vouchers_ < static_cast<unsigned>(chosen_.price)) {
        showNoticeTip(kTooFewVouchersToast);
        return;
    }
    if (HintLayer* confirm = HintLayer::createLayer(HintLayer::HINT_CONFIRM_EXCHANGE, 0, this, chosen_.code))
        addChild(confirm, HintLayer::exchangeZOrder);
}

void StoreLayer::enterBuyMessage() {
    RoleControlData::GetInstance()->exchangeMode = 1;
    // The form's opener takes the hall the store stands on (null when it stands elsewhere).
    HallScene* hall = dynamic_cast<HallScene*>(getParent());
    if (engine::Node* form = HallScreens::open(HallScreens::get().profile, hall, "the delivery form"))
        addChild(form, kFormZOrder);
}

void StoreLayer::onBtnReturn() {
    engine::Widget* root = getLayout();
    if (closing_ || !root) return;
    closing_ = true;
    if (return_) return_->setTouchEnabled(false);
    focus_.setEnable(false);  // no key acts while it closes
    closePopup(root->getChildren().front(), [this] {
        closing_ = false;  // the animation has ended: nothing is left to stop
        removeFromParentAndCleanup(true);
    });
}
