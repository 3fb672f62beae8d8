/*
 * Shows a popup of recharge offers spread over pages and passes the chosen one to the Java side
 * for payment. The widgets of a fixed set of slots are looked up once, and each page change
 * refills them from the recharge table. The price button's tag carries the table row, which links
 * what is on screen to the codes sent for payment. A payment result arrives through the JNI entry
 * backPay, moves to the main thread and ends in a toast and, on success, a recorded payment.
 */
#include "GameShop.h"

#include <utility>

#include "AchievementBox.h"
#include "Area.h"
#include "AudioManager.h"
#include "CallJavaStaticFunctionVoid.h"
#include "FeatureScreen.h"
#include "MD5.h"
#include "NoticeTip.h"
#include "RechargeReports.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "base/NotificationCenter.h"
#include "parseJsonData.h"
#include "scene/Director.h"
#include "scene/Scheduler.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/TextAtlas.h"

namespace {

using featureScreen::child;
using featureScreen::childAs;

const char* const kArmatureName = "armature";
const char* const kPageOne = "other/page_1.png";
const char* const kPageTwo = "other/page_2.png";
const char* const kMoneyNotification = "updateRechargeMoney";

// The codes for one offer. Rows are matched to the recharge table by position alone, so reordering
// either table without the other would charge for a different offer than the one shown.
struct Offer {
    const char* productId;
    const char* payCode;
};
// By offer row; row 6 is "932", not "924".
constexpr Offer kOffers[parseJsonData::rechargeCapacity] = {{"918", "p1001"}, {"919", "p1002"}, {"920", "p1003"},
                                                            {"921", "p1004"}, {"922", "p1005"}, {"923", "p1006"},
                                                            {"932", "p1007"}, {"925", "p1008"}};

void setPicture(engine::Node* root, const char* name, const char* picture) {
    if (auto* image = childAs<engine::ImageView>(root, name)) image->loadTexture(picture);
}

}  // namespace

namespace {
const FeaturePopup::Placement kPlacement = {GameShop::kLayoutFile, GameShop::kLayoutName, GameShop::kLayoutZOrder,
                                            GameShop::kZOrder, GameShop::kTag};
}

GameShop* GameShop::make(engine::Node* parent) { return FeaturePopup::make<GameShop>(parent, kPlacement); }

GameShop* GameShop::open(engine::Node* parent) { return FeaturePopup::open<GameShop>(parent, kPlacement); }

GameShop* GameShop::createScene(engine::Widget* widget, engine::Node* parent) {
    return makeFeaturePopup<GameShop>(widget, parent);
}

GameShop::GameShop(engine::Widget* widget, engine::Node* parent) : FeaturePopup(widget, parent) {
    moneyObserver_ = engine::NotificationCenter::getInstance()->observe(
        kMoneyNotification, [this](engine::Ref*) { updateRechargeMoney(); });
}

GameShop::~GameShop() = default;

// The order matters: the layout must be up before its children are looked up, the slots must be
// filled in before focus and sparkles use them, and updateRecharge comes last because it positions
// the sparkles.
bool GameShop::init() {
    if (!engine::Layer::init()) return false;
    showLayout();
    setPicture(widget_, "Image_page_1_0", kPageOne);
    setPicture(widget_, "Image_page_2_0", kPageTwo);
    pageMark_ = childAs<engine::ImageView>(widget_, "Image_page_1_0");

    engine::Widget* exit = child(widget_, "Btn_recharge_exit");
    featureScreen::onTouchEnd(exit, [this](engine::Widget* sender) { closeRecharge(sender); });
    if (exit) exit->setTouchEnabled(true);
    const std::pair<const char*, void (GameShop::*)(engine::Widget*)> pagers[] = {
        {"Btn_back_0", &GameShop::rechargebackPage}, {"Btn_next_0", &GameShop::rechargenextPage}};
    for (const auto& [name, handler] : pagers) {
        engine::Widget* button = child(widget_, name);
        // The init-capture copies the handler because a lambda cannot capture a structured binding
        // directly before C++20.
        featureScreen::onTouchEnd(button,
                                  [this, handler = handler](engine::Widget* sender) { (this->*handler)(sender); });
        if (button) button->setVisible(true);
    }
    loadRechargeElement();

    focus_.findButtonAndPush(widget_);
    if (exit) focus_.bindButtonAndReturn(exit);
    if (slots_[0].price) focus_.setFocus(slots_[0].price);
    focus_.bindNode(this, 0);

    for (Slot& slot : slots_) {
        if (!slot.picture) continue;
        // Any earlier sparkle is removed first, so that the name finds exactly one when
        // updateRecharge looks it up.
        slot.picture->removeChildByName(kArmatureName);
        if (engine::Armature* sparkle = achievementArt::armature("sg")) {
            slot.picture->addChild(sparkle, 0, kArmatureName);
            sparkle->getAnimation()->playWithIndex(0);
        }
    }
    Area* area = Area::createVerticalArea(engine::Rect(10, 10, 1260, 700));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(230, 280, 900, 100)));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(230, 120, 900, 150)));
    focus_.setArea(area);
    updateRecharge();
    return true;
}

// Looks up the widgets of each slot and wires its price button. A slot the panel lacks stays null,
// and updateRecharge skips it.
void GameShop::loadRechargeElement() {
    panel_ = child(widget_, "Panel_re");
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[i];
        slot.slot = panel_ ? dynamic_cast<engine::Widget*>(panel_->getChildByTag(kFirstSlotTag + i)) : nullptr;
        slot.freeTag = childAs<engine::ImageView>(slot.slot, "Image_dis");
        slot.picture = childAs<engine::ImageView>(slot.slot, "Image_dis_pic");
        slot.price = childAs<engine::Button>(slot.slot, "Button_re");
        slot.amount = childAs<engine::TextAtlas>(slot.slot, "Atl_dis");
        if (!slot.price) continue;
        slot.price->setTouchEnabled(true);
        featureScreen::onTouchEnd(slot.price, [this](engine::Widget* sender) { Btn_charge(sender); });
        slot.price->setVisible(true);
        // This tag is right for page 1, where row and slot index agree; updateRecharge sets it
        // again for whichever page is shown.
        slot.price->setTag(kFirstOfferTag + i);
    }
    page_ = 1;
}

void GameShop::updateRecharge() {
    const parseJsonData* table = parseJsonData::GetInstance();
    for (int i = 0; i < kSlots; ++i) {
        Slot& slot = slots_[i];
        if (!slot.slot) continue;
        // Slot 0 is row 0 on page 1 and row kSlots on page 2. Rows past the end of the table hide
        // their slot, so the last page may be partly filled.
        const int row = (page_ - 1) * kSlots + i;
        if (row >= table->rechargeCount || row >= parseJsonData::rechargeCapacity) {
            slot.slot->setVisible(false);
            continue;
        }
        slot.slot->setVisible(true);
        if (slot.price) {
            slot.price->setTouchEnabled(true);
            slot.price->loadTextures(table->rechargeBtnPricePic[row], table->rechargeBtnPricePressPic[row], "");
            // Btn_charge finds the offer through this tag alone, so it must change together with
            // the pictures.
            slot.price->setTag(kFirstOfferTag + row);
            slot.price->setVisible(true);
        }
        if (slot.picture) {
            // The sparkle belongs to the slot but its position to the offer, so it is moved on
            // every refill.
            if (engine::Node* sparkle = slot.picture->getChildByName(kArmatureName))
                sparkle->setPosition(table->rechargeArmaturePoint[row]);
            slot.picture->loadTexture(table->rechargeMoneyPic[row]);
        }
        if (slot.freeTag) {
            const bool free = table->rechargeIsFree[row] == 1;
            slot.freeTag->setVisible(free);
            if (free) slot.freeTag->loadTexture(table->rechargeFreeTagPic[row]);
        }
        if (slot.amount) slot.amount->setString(intToString(table->rechargeGameGlodNumber[row]));
    }
}

// The click sound and page mark come even when the page is already showing; only the refill is
// skipped then.
void GameShop::showPage(int page, const char* mark) {
    AudioManager::GetInstance()->btnSound();
    if (pageMark_) pageMark_->loadTexture(mark);
    if (page_ == page) return;
    page_ = page;
    updateRecharge();
}

// Goes straight to page 1, as the next button goes straight to page kPages; neither moves step by
// step.
void GameShop::rechargebackPage(engine::Widget*) { showPage(1, kPageOne); }

void GameShop::rechargenextPage(engine::Widget*) { showPage(kPages, kPageTwo); }

void GameShop::closeRecharge(engine::Widget* sender) {
    // A second tap during closing ends here, before the sound and another closeLayout.
    if (isClosing()) return;
    AudioManager::GetInstance()->btnSound();
    if (pageMark_) pageMark_->loadTexture(kPageOne);
    if (sender) sender->setTouchEnabled(false);
    closeLayout();
}

// Turns a button tag back into its offer: kFirstOfferTag + 6 gives "932" and "p1007". A tag
// outside the table returns false and leaves both strings as they were, so callers must check the
// result.
bool GameShop::offerCodes(int tag, std::string& productId, std::string& payCode) {
    const int row = tag - kFirstOfferTag;
    if (row < 0 || row >= parseJsonData::rechargeCapacity) return false;
    productId = kOffers[row].productId;
    payCode = kOffers[row].payCode;
    return true;
}

void GameShop::Btn_charge(engine::Widget* sender) {
    AudioManager::GetInstance()->btnSound();
    std::string productId;
    std::string payCode;
    if (!sender || !offerCodes(sender->getTag(), productId, payCode)) return;
    CallJavaStaticFunctionVoid(appActivityClassPath(), "pay", productId, payCode);
}

void GameShop::updateRechargeMoney() {}

std::string GameShop::intToString(int amount) { return featureScreen::groupedAmount(amount); }

// Only the exact text "1" counts as paid; everything else, an empty string included, gives the
// failure toast and records nothing. The report receives the MD5 of the data, not the data itself.
void GameShop::rechargeSever(const std::string& result, const std::string& data) {
    if (result != "1") {
        showNoticeTip(kFailureToast);
        return;
    }
    showNoticeTip(kSuccessToast);
    RechargeReports::recordPayment(MD5(data));
}

namespace {

// Copies the Java text into a string of its own and releases the JNI buffer at once. If no
// characters were obtained the copy is empty and nothing is released.
std::string copyText(engine::JNIEnv* env, engine::jstring text) {
    const char* chars = env ? env->GetStringUTFChars(text, nullptr) : nullptr;
    std::string copy = chars ? std::string(chars) : std::string();
    if (chars) env->ReleaseStringUTFChars(text, chars);
    return copy;
}

}  // namespace

extern "C" void JNI_FUNCTION(ResultCPP, backPay)(engine::JNIEnv* env, engine::jobject, engine::jstring result,
                                                 engine::jstring data) {
    // The copies are made in the capture list, on the calling thread, because env and the jstring
    // references are valid only there and only during this call. The toast is then shown from the
    // main thread.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [result = copyText(env, result), data = copyText(env, data)] { GameShop::rechargeSever(result, data); });
}

extern "C" void JNI_FUNCTION(ResultCPP, closePay)(engine::JNIEnv*, engine::jobject) {}
