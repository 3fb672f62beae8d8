#pragma once
// ActiveLayer: the panel of one running activity, opened by the hall when the server's activity
// detail (164) has been stored in RoleControlData. It shows what the detail told: the award lines,
// the rules (on a rule panel of their own), the score rules, the ranking, the own score and rank,
// the time left (counting down once a second) and the player's power for this activity as three
// hearts. Its join button asks whether the player may enter a room (26, under the 10-s waiting
// overlay); the hall takes the answer from there into the activity's table. With no power, no
// ticket and too little money the hall is told instead (HallScene::activityCallBack), and with 10
// seconds or less left the activity is about to end and nothing is sent.
//
// The layout tree "ActivePanelUI/ActivePanelUI.json" is loaded once and kept for the process in
// ActiveLayer::node; the panel shows it as its own child while it lives, and whatever the panel
// adds to it (rule text, score-rule lines, ranking rows) is rebuilt at each opening. Closing (the
// close button or BACK) sets RoleControlData::activityIndex to 0. The panel sends requests and
// registers no route. Main thread only.
//
//   addChild(ActiveLayer::make(hall), ActiveLayer::kZOrder, ActiveLayer::kTag);   // on answer 164

#include <string>
#include <vector>

#include "FeaturePopup.h"
#include "FocusArrowsButton.h"
#include "ParsedRecords.h"

namespace engine {
class Button;
class ImageView;
class Text;
}  // namespace engine

class ActiveLayer : public FeaturePopup {
public:
    static constexpr int kTag = 17;
    static constexpr int kZOrder = 10;
    static constexpr int kRankRows = 10;
    static constexpr int kAwardLines = 5;
    static constexpr int kScoreRules = 5;
    static constexpr int kHearts = 3;
    static constexpr int kEndingSeconds = 10;  // joining needs more than this left
    static constexpr int kEndingToast = 14;
    static constexpr int kFirstNameTag = 5001;
    static constexpr int kFirstScoreTag = 6001;
    static constexpr const char* kLayoutFile = "ActivePanelUI/ActivePanelUI.json";
    static constexpr const char* kTimerKey = "ActiveLayer::timer";
    static constexpr const char* kRuleTextName = "ActiveLayer::rules";  // the rule text on the rule panel
    static constexpr const char* kPaidBackground = "ActivePanelUI/qpk_Active/active_bg3.png";
    static constexpr const char* kUnpaidBackground = "ActivePanelUI/qpk_Active/active_bg2.png";
    static constexpr const char* kFullHeart = "other/result_heart1.png";
    static constexpr const char* kEmptyHeart = "other/result_heart2.png";

    // The kept layout tree (null until first loaded).
    static engine::Widget* node;

    // The panel for the parent (the hall), unless the parent has a child with kTag; not added yet
    // (what the hall's opener returns). open also adds it.
    static ActiveLayer* make(engine::Node* parent);
    static ActiveLayer* open(engine::Node* parent);
    // The panel on the given tree (kept as ActiveLayer::node), or on the kept tree when widget is
    // null; autoreleased, or null when it cannot be built.
    static ActiveLayer* createScene(engine::Widget* widget, engine::Node* parent);
    // ActiveLayer::node, loaded from the file first when it is null.
    static engine::Widget* loadJson(const std::string& file);
    static std::string ChineseWord(const std::string& key);
    // "%02d:%02d:%02d" of hours (not reduced modulo 24), minutes and seconds.
    static std::string timeText(int seconds);

    ~ActiveLayer() override;
    bool init() override;

    void joinActive(engine::Widget* sender);
    void joinInActive(engine::Widget* sender);
    void closeActive(engine::Widget* sender);
    void loolRule(engine::Widget* sender);
    void loolRuleclose(engine::Widget* sender);

    // Hearts for the power: 0 empty, 1 to 3 that many full from the left, more all full; a
    // negative power leaves them as they are.
    void showPower(int power);
    // Fills the first ten ranking rows; the rows after the given ones are empty.
    void updateRankMessage(const std::vector<ActiveRankData>& rows);
    void setTimeText();
    void timer(float dt);
    void setResidueTime(int seconds);

    int getResidueSeconds() const { return seconds_; }
    engine::Widget* rulePanel() const { return rulePanel_; }
    FocusArrowsButton& ruleFocus() { return ruleFocus_; }

protected:
    ActiveLayer(engine::Widget* widget, engine::Node* parent);
    friend ActiveLayer* makeFeaturePopup<ActiveLayer>(engine::Widget*, engine::Node*);

private:
    void join();
    void showAwards();
    void showRules();
    void showScoreRules();
    void showCost(int power);
    void chooseButtons(int power);
    void buildAreas();
    // The power of the opened activity (0 for an index outside the store).
    static int power();

    engine::Widget* rulePanel_ = nullptr;
    engine::Text* rankNames_[kRankRows] = {};
    engine::Text* rankScores_[kRankRows] = {};
    engine::Text* awardRanks_[kAwardLines] = {};
    engine::Text* awardTexts_[kAwardLines] = {};
    engine::ImageView* hearts_[kHearts] = {};
    engine::ImageView* background_ = nullptr;
    engine::Text* ticketLabel_ = nullptr;
    engine::Text* timeLabel_ = nullptr;
    engine::Text* costLabel_ = nullptr;
    engine::Button* joinButton_ = nullptr;
    engine::Button* inJoinButton_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    int seconds_ = 0;
    FocusArrowsButton ruleFocus_;
};

// What the activity screens share.
namespace activityScreen {

// The process-wide tree kept in slot, loaded from the file on first use (retained for the
// process); null when the file cannot be built or has no first child to animate.
engine::Widget* keptTree(engine::Widget*& slot, const std::string& file);
// Makes the tree a child of the pop-up, taking it from an earlier pop-up that still holds it.
void adopt(engine::Node* popup, engine::Widget* tree);
engine::Color3B colourOf(const NoticeData& run);
// Shows a run in a text widget (text and colour; its font size when size is above 0). A null
// widget is ignored.
void showRun(engine::Text* label, const NoticeData& run);
void showRun(engine::Text* label, const ActivityResultData& run);
// The picture of an activity's row of the event table (an index outside it, or an empty cell,
// gives the empty text).
std::string eventIconOf(int activity);
std::string eventTitleOf(int activity);

}  // namespace activityScreen
