#pragma once
// Role creation: a device account without a role picks one of eight figures (portrait, voice,
// speech text, gender), keeps the suggested name for the figure's gender or rolls the dice for
// another one from the server, and creates the role. The new role then enters the hall on the
// server and is taken straight to a table of the lowest stake tier (room 0).
//
// Remote: digits 1 to 8 choose a figure, 0 rolls the dice, 9 starts, BACK quits the game. While
// the dice rolls no key is taken, until the dice has shown one throw or, should its animation
// never report, kRandomNameLimitSeconds have passed. Start sends each request of the road once:
// while its answer is awaited start sends nothing. A refused role (a toast) lets the player try
// again; an answer that has not come within kRoleAnswerLimitSeconds (the network-error toast), or
// a refused enter-hall or enter-room answer, lets start go on from the step that failed: a role
// once created is never asked for again, only the hall or the room.
//
// Owned by the engine; routed as long as it lives. Main thread only.

#include <array>
#include <string>

#include "FocusNodeCallbacks.h"
#include "RegistLayer.h"
#include "ui/Widget.h"

class Message;

namespace engine {
class Armature;
class Button;
class Text;
}  // namespace engine

class SelectHeadPortraitScene : public RegistLayer {
public:
    static constexpr int kFigureCount = 8;
    static constexpr const char* kLayoutFile = "SelectHeadPortrait_1/SelectHeadPortrait_1.json";
    static constexpr const char* kFigureFile = "json_data/CreateRole.json";
    static constexpr const char* kTalkAnimationFile = "vexo_action/lb-tx/lb-tx.ExportJson";
    static constexpr const char* kDiceAnimationFile = "vexo_action/touzi_02/touzi_02.ExportJson";

    struct Figure {
        std::string image;
        std::string voice;
        std::string text;
        int gender = 0;  // 1 a man, 0 otherwise
    };

    // femaleName and maleName: the names the logic server suggested for the two genders.
    static engine::Scene* createScene(const std::string& femaleName, const std::string& maleName);
    static SelectHeadPortraitScene* create(const std::string& femaleName, const std::string& maleName);

    bool init() override;
    void readsFigureConfiguration(const std::string& path);
    void SelectHeadIndex(int index);
    std::string getSelectName() const;
    void updateName(float dt);
    static void inToHall();

    void onBtnRandName(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnSelectHead(engine::Ref* sender, engine::Widget::TouchEventType type);
    void onBtnStart(engine::Ref* sender, engine::Widget::TouchEventType type);

    void is_isUpdate(Message* message, void* screen);       // 4
    void is_UpdateName(Message* message, void* screen);     // 29
    void creatHome_Fc(Message* message, void* screen);      // 9
    void getLineEnterHall(Message* message, void* screen);  // 31
    void getLineUp_Fc(Message* message, void* screen);      // 45

    int selectedFigure() const { return selected_; }
    const Figure& figure(int index) const { return figures_.at(static_cast<size_t>(index)); }
    bool isRolling() const { return rolling_; }

protected:
    SelectHeadPortraitScene(const std::string& femaleName, const std::string& maleName);
    ~SelectHeadPortraitScene() override;
    const char* typeName() const override { return "SelectHeadPortraitScene"; }

private:
    void endRoll();
    void buildAreas();
    // Sends the request of the next step on the road and awaits its answer.
    void nextStep();
    void await(int answer);
    void stopAwaiting();

    std::array<Figure, kFigureCount> figures_;
    int selected_ = -1;
    std::array<std::string, 2> names_;  // by gender
    engine::Widget* selectMarker_ = nullptr;
    engine::Text* nameLabel_ = nullptr;
    engine::Button* randomButton_ = nullptr;
    std::array<engine::Widget*, kFigureCount> headBackgrounds_{};
    std::array<engine::Button*, kFigureCount> figureButtons_{};
    engine::Widget* talk_ = nullptr;
    engine::Text* talkLabel_ = nullptr;
    engine::Button* startButton_ = nullptr;
    engine::Armature* dice_ = nullptr;
    FocusSpecialDispose focus_;
    bool rolling_ = false;
    // The road to the table, one step per answer: create the role (3 -> 4), enter the hall
    // (30 -> 31), enter room 0 (8 -> 9). Each answer is awaited at most kRoleAnswerLimitSeconds.
    int awaited_ = 0;           // the answer's command code awaited, 0 when none
    bool roleCreated_ = false;  // the server has created the role
    bool inHall_ = false;       // the server has let the new role into the hall
    bool leaving_ = false;      // the table or the queue screen is on its way
};
