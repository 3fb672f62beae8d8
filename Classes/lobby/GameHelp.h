#pragma once
// GameHelp: the hall's help pop-up, four pictures of the game rules one page at a time with a
// page indicator. The layout tree "HellpUI/HellpUI.json" is the parent's (the hall's), kept
// between uses. No key or touch acts before the pop-up has fully opened: the input is switched
// off (counted) until its panel reaches full size, or at the latest kOpenLimitSeconds on the
// frame clock, and switched on again on every way out. BACK and "Btn_iknow" close it.
// Main thread only.
//
//   GameHelp::open(hall);   // the hall's help button

#include "FeaturePopup.h"

namespace engine {
class ImageView;
}

class GameHelp : public FeaturePopup {
public:
    static constexpr int kTag = 10;
    static constexpr int kZOrder = 10;
    static constexpr int kLayoutZOrder = 5;
    static constexpr int kPages = 4;
    static constexpr float kOpenLimitSeconds = 1.0f;
    static constexpr const char* kLayoutFile = "HellpUI/HellpUI.json";
    static constexpr const char* kLayoutName = "HellpUI";

    // The pop-up for the parent, not added yet (what the hall's opener returns); open also adds it.
    static GameHelp* make(engine::Node* parent);
    static GameHelp* open(engine::Node* parent);
    static GameHelp* createScene(engine::Widget* widget, engine::Node* parent);

    ~GameHelp() override;
    bool init() override;

    void closeHelp(engine::Widget* sender);
    void backPage(engine::Widget* sender);
    void nextPage(engine::Widget* sender);
    void pageHelp(int page);
    void timerKeyEffect(float dt);

    int getPage() const { return page_; }

protected:
    GameHelp(engine::Widget* widget, engine::Node* parent) : FeaturePopup(widget, parent) {}
    friend GameHelp* makeFeaturePopup<GameHelp>(engine::Widget*, engine::Node*);

private:
    void inputBack();

    engine::ImageView* picture_ = nullptr;    // "Image_help_pic"
    engine::ImageView* indicator_ = nullptr;  // "Image_page_1_0"
    int page_ = 0;
    bool inputOff_ = false;
    float opening_ = 0;
};
