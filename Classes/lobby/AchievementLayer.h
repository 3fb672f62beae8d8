#pragma once
// AchievementLayer: the hall's achievement screen. It lists the whole catalogue nine per page
// (unlocked ones in colour with a sparkle, locked ones grey, each with its points), shows the
// points won, the player's achievement rank and "unlocked / all", and plays a one-second
// animation for each achievement the server still wants shown, reporting each to the server and
// taking it off RoleControlData::newAchievements. BACK and the return button close it.
//
// The layout tree is loaded once per process (loadJson) and reused by every later screen. A layer
// over the hall, owned by it through the reference count; it removes itself on return. Main
// thread only.
//
//   hall->addChild(AchievementLayer::create(), 100);

#include <array>
#include <deque>
#include <functional>

#include "FocusArrowsButton.h"
#include "scene/Layer.h"

class Achievement;
class TextMixtureColor;

namespace engine {
class Scene;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class AchievementLayer : public engine::Layer {
public:
    static constexpr int kPanels = 9;
    static constexpr int kAwardTag = 123456;
    static constexpr int kSparkleTag = 64616;
    static constexpr const char* kUnrankedGbk = "\xCE\xB4\xC9\xCF\xB0\xF1";  // "未上榜"

    ENGINE_CREATE_FUNC(AchievementLayer)
    static engine::Scene* createScene();

    ~AchievementLayer() override;
    bool init() override;

    // The layout "AchievementLayer/AchievementLayer.json", loaded on first use and kept.
    static engine::Widget* loadJson();
    static engine::Widget* node;

    void onBtnBack(engine::Ref* sender, int type);
    void onBtnNext(engine::Ref* sender, int type);
    void onBtnReturn(engine::Ref* sender, int type);

    // Place 0 is no place: the player is not ranked ("未上榜", as the ranking list shows it).
    void setNumbers(unsigned rank);
    void updateUI();
    void startPlayAnimation();

    int getPage() const { return page_; }
    int getPageCount() const;
    FocusArrowsButton& focus() { return focus_; }

    // Where the played animations are reported (the shared client's request 128 by default).
    using AnimationReporter = std::function<void(int id)>;
    static void setAnimationReporter(AnimationReporter reporter);

protected:
    AchievementLayer() = default;

private:
    void showPanel(engine::Widget* panel, Achievement* achievement);

    std::array<engine::Widget*, kPanels> panels_{};
    engine::TextAtlas* pageLabel_ = nullptr;
    engine::TextAtlas* pageCountLabel_ = nullptr;
    engine::Text* pointsLabel_ = nullptr;
    engine::Text* rankLabel_ = nullptr;
    TextMixtureColor* countLabel_ = nullptr;
    int page_ = 1;
    std::deque<Achievement*> animations_;
    FocusArrowsButton focus_;
};
