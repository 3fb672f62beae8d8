#pragma once
// GameShop: the hall's recharge shop. It shows the offers of "json_data/recharge.json" four to a
// page on two pages; an offer's price button asks the host to pay (its static method "pay" with
// the offer's product id and pay code). The host answers on a thread of its own through the
// native entry backPay, which posts the result to the main thread; rechargeSever then shows the
// success or failure toast and, on success, hands the payment to RechargeReports, which stores
// it in "recharge.xml" before it reports it to the server. A payment outlives the shop: its
// result is handled the same way when no shop is open.
//
// The layout tree "RechargeUI/RechargeUI.json" belongs to the parent (the hall), which keeps it
// hidden between uses; the shop shows it, animates its first child open and closed, and removes
// itself when closed. BACK and the exit button close it. The shop's key handler is bound to the
// shop, so the parent's handler takes the keys back, with its focus, when the shop is gone.
// Main thread only, but for backPay and closePay.
//
//   GameShop::open(hall);                                 // the hall's recharge button
//   GameShop::rechargeSever("1", paymentData);            // what backPay posts

#include <array>
#include <string>

#include "FeaturePopup.h"
#include "JniExport.h"
#include "base/Subscription.h"
#include "host/Jni.h"

namespace engine {
class Button;
class ImageView;
class TextAtlas;
class Widget;
}  // namespace engine

class GameShop : public FeaturePopup {
public:
    static constexpr int kTag = 11;  // the shop among the hall's children
    static constexpr int kZOrder = 50;
    static constexpr int kLayoutZOrder = 100;  // the kept layout tree
    static constexpr int kSlots = 4;
    static constexpr int kPages = 2;
    static constexpr int kFirstSlotTag = 90001;   // the slots among "Panel_re"'s children
    static constexpr int kFirstOfferTag = 90101;  // the price button of row r has this + r
    static constexpr const char* kLayoutFile = "RechargeUI/RechargeUI.json";
    static constexpr const char* kLayoutName = "RechargeUI";
    static constexpr int kSuccessToast = 16;
    static constexpr int kFailureToast = 17;

    // The shop for the parent on the layout tree it keeps (loaded on first use), unless a shop is
    // open there already; not added yet (what the hall's opener returns). open also adds it.
    static GameShop* make(engine::Node* parent);
    static GameShop* open(engine::Node* parent);
    // The shop on the given layout tree for the parent; null when it cannot be built.
    static GameShop* createScene(engine::Widget* widget, engine::Node* parent);

    // The host's product id and pay code of an offer button tag (90101 to 90108); false for any
    // other tag.
    static bool offerCodes(int tag, std::string& productId, std::string& payCode);
    // The amount as the offers' image font writes it ("1:234:567").
    static std::string intToString(int amount);
    // One payment result of the host ("1": paid). Needs no open shop.
    static void rechargeSever(const std::string& result, const std::string& data);

    ~GameShop() override;
    bool init() override;

    void loadRechargeElement();
    void updateRecharge();
    void rechargebackPage(engine::Widget* sender);
    void rechargenextPage(engine::Widget* sender);
    void closeRecharge(engine::Widget* sender);
    void Btn_charge(engine::Widget* sender);
    void updateRechargeMoney();

    int getPage() const { return page_; }

protected:
    GameShop(engine::Widget* widget, engine::Node* parent);
    friend GameShop* makeFeaturePopup<GameShop>(engine::Widget*, engine::Node*);

private:
    struct Slot {
        engine::Widget* slot = nullptr;
        engine::ImageView* freeTag = nullptr;  // "Image_dis"
        engine::Button* price = nullptr;       // "Button_re"
        engine::ImageView* picture = nullptr;  // "Image_dis_pic"
        engine::TextAtlas* amount = nullptr;   // "Atl_dis"
    };

    void showPage(int page, const char* mark);

    engine::Widget* panel_ = nullptr;  // "Panel_re"
    std::array<Slot, kSlots> slots_{};
    engine::ImageView* pageMark_ = nullptr;  // "Image_page_1_0"
    int page_ = 1;
    engine::Subscription moneyObserver_;  // last: ends before what it uses
};

// The host's payment results, called on its own threads.
extern "C" void JNI_FUNCTION(ResultCPP, backPay)(engine::JNIEnv* env, engine::jobject, engine::jstring result,
                                                 engine::jstring data);
extern "C" void JNI_FUNCTION(ResultCPP, closePay)(engine::JNIEnv* env, engine::jobject);
