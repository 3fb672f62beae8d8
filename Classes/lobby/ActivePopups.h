#pragma once
// The two activity pop-ups of the hall's queue (HintOrder):
//
// CompetitionHint, the invitation to an activity that has started (codes 201 to 223, slot = code
// - 200). It shows the start notice the server stored for the slot: its title, three ranking lines
// and three award lines, and the activity's picture. Check asks to enter the activity (161) and
// ends the hall's whole pop-up sequence; cancel (or BACK) passes to the next queued pop-up. The
// layout "competition_hint/competition_hint.json" is loaded afresh for each invitation.
//
// ActiveResult, the results of finished activities (code 301). It shows the newest pending result
// (the last of RoleControlData's six parallel lists) and takes it off the lists; its button claims
// that result's award (165) and shows the next older one, until none is left and the pop-up
// closes and passes to the next queued pop-up. The layout
// "ActiveResultPanelUI/ActiveResultPanelUI.json" is loaded once and kept in ActiveResult::node.
//
// Both are owned by the hall they are added to, register no route and send their requests
// fire-and-forget. Main thread only.
//
//   hall->addChild(CompetitionHint::open(slot), 5000, 18);   // what the queue's opener does
//   hall->addChild(ActiveResult::open(), 5000);

#include <string>

#include "FeaturePopup.h"
#include "ParsedRecords.h"
#include "base/Types.h"

namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine

class CompetitionHint : public FeaturePopup {
public:
    static constexpr int kLines = 3;
    static constexpr const char* kLayoutFile = "competition_hint/competition_hint.json";

    // A fresh invitation (slot 1 until set); autoreleased, or null when it cannot be built.
    static CompetitionHint* create();
    // The invitation of an activity slot (0 to 23), filled from its start notice and with its
    // picture; null for a slot outside the store.
    static CompetitionHint* open(int slot);

    bool init() override;
    void setSlot(int slot) { slot_ = slot; }
    int getSlot() const { return slot_; }
    void initUI();
    void setTitle(const std::string& text, const engine::Color3B& colour);
    void setShowInfo(const std::string rankTexts[kLines], const engine::Color3B rankColours[kLines],
                     const std::string awardTexts[kLines], const engine::Color3B awardColours[kLines]);
    void setAdvertisementImage(const std::string& path);

    void onBtnCheck(engine::Widget* sender);
    void onBtnCancel(engine::Widget* sender);

    engine::Button* checkButton() const { return check_; }
    engine::Button* cancelButton() const { return cancel_; }

protected:
    CompetitionHint(engine::Widget* widget, engine::Node* parent);
    friend CompetitionHint* makeFeaturePopup<CompetitionHint>(engine::Widget*, engine::Node*);

private:
    // Both buttons off and the pop-up on its way out.
    bool leave();

    engine::Button* check_ = nullptr;
    engine::Button* cancel_ = nullptr;
    engine::Text* ranks_[kLines] = {};
    engine::Text* awards_[kLines] = {};
    engine::Text* title_ = nullptr;
    engine::ImageView* advertisement_ = nullptr;
    int slot_ = 1;
};

class ActiveResult : public FeaturePopup {
public:
    static constexpr const char* kLayoutFile = "ActiveResultPanelUI/ActiveResultPanelUI.json";
    static constexpr int kAnimationZOrder = 20;
    static constexpr const char* kAnimationName = "ActiveResult::award";

    // The kept layout tree (null until first loaded).
    static engine::Widget* node;

    // A result pop-up; autoreleased, or null when it cannot be built.
    static ActiveResult* create();
    // A result pop-up showing the newest pending result; null when none is pending.
    static ActiveResult* open();

    bool init() override;
    void initUI();
    // Shows the newest pending result and takes it off the lists; with none left the pop-up
    // closes and the hall's queue goes on.
    void updateActiveResult();
    void closeActive(engine::Widget* sender);

    const std::string& bonusId() const { return bonusId_; }
    int rank() const { return rank_; }
    engine::Button* sureButton() const { return sure_; }

protected:
    ActiveResult(engine::Widget* widget, engine::Node* parent);
    friend ActiveResult* makeFeaturePopup<ActiveResult>(engine::Widget*, engine::Node*);

private:
    engine::Text* title_ = nullptr;
    engine::Text* rankLine_ = nullptr;
    engine::Text* award_ = nullptr;
    engine::Text* time_ = nullptr;
    engine::Button* sure_ = nullptr;
    std::string bonusId_;
    int rank_ = 0;
};
