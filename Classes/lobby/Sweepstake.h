#pragma once
// Sweepstake: the hall's lottery wheel. Fourteen prize cells in a ring ("json_data/sweepstake.json"
// rows 1 to 14); a draw is free while free draws are left and costs money otherwise. The server
// picks the prize cell (answer 193 to request 192); a highlight then runs round the ring, speeding
// up, at full speed and slowing down, and stops on it, and the prize pop-up (hint type 8) shows
// the prize. A countdown shows the time to the next free draw and adds one when it runs out.
//
// A prize cell outside 0 to 13 is a failed draw, and so is an answer that has not come after
// kDrawAnswerSeconds on the frame clock: the start button is usable again and the highlight
// stays. The spin and the countdown run on the frame clock as actions and timers of the wheel
// and end with it.
//
// The layout tree "sweepstake/sweepstake.json" is loaded once (prestrain) and kept for the
// process; the wheel shows it as its own child while it lives. A networked screen (route 193),
// owner of its prize pop-up. Main thread only.
//
//   Sweepstake::open(hall);   // the hall's open-lottery answer, with the store's lottery numbers

#include <array>
#include <string>

#include "FocusArrowsButton.h"
#include "HintLayerOwner.h"
#include "RegistLayer.h"

class Message;
class NumberLabel;
class TextMixtureColor;

namespace engine {
class Button;
class ImageView;
class Text;
class Widget;
}  // namespace engine

class Sweepstake : public RegistLayer, public HintLayerOwner {
public:
    static constexpr int kCells = 14;
    static constexpr int kTag = 15;
    static constexpr int kZOrder = 20;
    static constexpr int kPrizeZOrder = 1000;
    static constexpr int kNoMoneyToast = 7;
    static constexpr int kNetworkToast = 13;
    static constexpr float kDrawAnswerSeconds = 10;
    static constexpr const char* kLayoutFile = "sweepstake/sweepstake.json";
    static constexpr const char* kHighlightFrame = "sweepstake/sweepstake/fhfghfg.png";
    static constexpr const char* kNormalFrame = "sweepstake/sweepstake/gjgh.png";
    static constexpr const char* kClockFont = "sweepstake/sweepstake/ghfghfghfj.png";

    struct AwardItem {
        int id = 0;
        std::string image1;
        std::string image2;
    };

    ENGINE_CREATE_FUNC(Sweepstake)
    // Opens the wheel over the parent with the store's free draws, cost and cooldown, unless a
    // wheel is there already. The wheel, or null.
    static Sweepstake* open(engine::Node* parent);
    // The wheel with the store's numbers, not added yet (what the hall's opener returns).
    static Sweepstake* make();
    static engine::Widget* prestrain();

    ~Sweepstake() override;
    bool init() override;

    void setAwardItem(const std::array<int, kCells>& rows);
    void setFreeFrequency(int n);
    void setConsumeMoney(int cost);
    void setResidueTime(int seconds);
    void setTimeText();
    void timer(float dt);

    void run(int prizeCell);
    void moveNext();
    void timerAccelerate();
    void timerConstantSpeed();
    void timerSpeedCut();

    void onBtnStart(engine::Widget* sender);
    void onBrnReturn(engine::Widget* sender);
    void lotteyCode_Fc(Message* message, void* screen);

    int getHighlightedCell() const { return current_; }
    int getFreeDraws() const { return freeDraws_; }
    int getCost() const { return cost_; }
    int getResidueSeconds() const { return residueSeconds_; }
    bool isSpinning() const { return spinning_; }
    std::string clockText() const;
    engine::Button* startButton() const { return start_; }
    FocusArrowsButton& focus() { return focus_; }

protected:
    Sweepstake();

private:
    void after(float seconds, void (Sweepstake::*next)());
    void endOfSpin();
    void drawFailed();

    std::array<engine::ImageView*, kCells> cells_{};
    engine::Text* consume_ = nullptr;
    std::array<AwardItem, kCells> awards_{};
    TextMixtureColor* line_ = nullptr;  // the countdown line; null once closing
    engine::Button* start_ = nullptr;
    engine::Button* return_ = nullptr;
    int current_ = 0;
    int prize_ = 0;
    int freeDraws_ = 0;
    int counter_ = 0;
    int residueSeconds_ = 0;
    int cost_ = 0;
    NumberLabel* clock_ = nullptr;
    bool spinning_ = false;
    FocusArrowsButton focus_;
};
