#pragma once
// Two of the pop-ups of the hall's queue (HintOrder): the seven-day sign-in board and the QR-code
// pop-up. Each opens with the shared pop-up animation and, when the player closes it, drops its
// code from the queue and shows the next one (HintOrder::popPrior, then checkNullPrior): the
// sign-in board at once, the QR code once its close animation ended.
//
// The sign-in board stamps the days already signed and highlights today; its button sends the
// sign-in request (266) once, stamps today and, when the stamp animation ends (after
// kStampWaitSeconds at the latest), turns into the close button (bound to BACK). The server's
// reply is not awaited.
//
// Owned by the engine (the hall holds them as children). Main thread only.

#include "FocusArrowsButton.h"
#include "scene/Layer.h"
#include "ui/Widget.h"

namespace engine {
class Button;
}

class SignIn : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "sign_in/sign_in.json";
    static constexpr int kDays = 7;
    static constexpr int kTodayMarkTag = 464651;
    static constexpr int kTodayGlowTag = 456413;
    // The longest wait for the stamp animation's end before the button comes back anyway.
    static constexpr float kStampWaitSeconds = 2.0f;
    static constexpr const char* kStampWaitKey = "SignIn::stampWait";

    ENGINE_CREATE_FUNC(SignIn)
    ~SignIn() override;
    bool init() override;

    // Days already signed (0 to 7): stamps them and highlights the next one, today.
    void setYetSignIn(unsigned days);
    void onBtnGet(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnReturn(engine::Ref* sender, engine::Widget::TouchEventType type);

    int signedDays() const { return days_; }
    engine::Widget* dayItem(int day) const;  // day 1 to 7
    engine::Button* getButton() const { return button_; }

protected:
    SignIn();
    const char* typeName() const override { return "SignIn"; }

private:
    void stampDone();

    engine::Widget* root_ = nullptr;
    engine::Button* button_ = nullptr;
    int days_ = -1;
    bool signSent_ = false;
    bool stamped_ = false;  // today's stamp is done: the button is the close button
    FocusArrowsButton focus_;
};

class TwoDimensionCode : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "TwoDimensionCode/TwoDimensionCode.json";

    ENGINE_CREATE_FUNC(TwoDimensionCode)
    bool init() override;
    void onBtnClose(engine::Ref* sender, engine::Widget::TouchEventType type);

protected:
    TwoDimensionCode() = default;
    const char* typeName() const override { return "TwoDimensionCode"; }

private:
    engine::Widget* root_ = nullptr;
    engine::Button* button_ = nullptr;
    FocusArrowsButton focus_;
};
