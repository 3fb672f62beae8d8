#pragma once
// qxHint: the generic hint dialog for the remote control. Every text of it is a picture: the
// layout "HintUI/HintUI.json" gives a background ("Image_recharge_bg"), a title picture
// ("Image_hite_title") and a content picture ("Image_hint_1"); the caller sets both pictures and
// adds the buttons one by one, giving each its pictures and its press handler. The buttons are
// spread evenly over the background's width, 60 points above its bottom edge; the first one
// added has the focus, and the arrow keys move it (a FocusArrowsButton bound to the dialog). The
// dialog takes the remote's keys only from the end of its enter transition; it never removes
// itself, the press handlers decide what comes next.
//
// The dialog owns its widget tree, its focus handler and (through a retaining list) its buttons.
// Main thread only.
//
//   qxHint* hint = qxHint::create();
//   hint->setTitle("hint/hint_icon.png");
//   hint->setContent("hint/hint_outserver.png");
//   engine::Button* quit = hint->addButton();
//   quit->loadTextures("update/btn_exit_2.png", "update/btn_exit_2.png", "");
//   quit->addTouchEventListener(...);
//   screen->addChild(hint);

#include "FocusArrowsButton.h"
#include "base/Vector.h"
#include "scene/Layer.h"

namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine

class qxHint : public engine::Layer {
public:
    static constexpr const char* layoutFile = "HintUI/HintUI.json";
    static constexpr const char* backgroundName = "Image_recharge_bg";
    static constexpr const char* titleName = "Image_hite_title";
    static constexpr const char* contentName = "Image_hint_1";
    static constexpr float buttonRowHeight = 60;  // the buttons' anchor above the background's bottom

    // A new dialog (autoreleased), or null when the layout or one of its three widgets is missing.
    ENGINE_CREATE_FUNC(qxHint)

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool init() override;

    // A new empty button, added last to the row; the row is laid out again.
    engine::Button* addButton();
    // Pictures of the package (not sprite-sheet frames).
    void setTitle(const std::string& file);
    void setContent(const std::string& file);
    // Focus, and the button BACK presses, by index in order of addition (an index outside the list
    // is refused and logged) or by button.
    void setButtonFocus(int index);
    void setButtonFocus(engine::Button* button);
    void setReturnButton(int index);
    void setReturnButton(engine::Button* button);

    engine::ImageView* getBackground() const { return background; }
    engine::ImageView* getTitle() const { return title; }
    engine::ImageView* getContent() const { return content; }
    const engine::Vector<engine::Button*>& getButtons() const { return buttons; }
    FocusArrowsButton& getFocusHandler() { return focus; }

protected:
    qxHint() = default;
    const char* typeName() const override { return "qxHint"; }

private:
    engine::Button* buttonAt(int index, const char* function) const;

    engine::Widget* root = nullptr;  // a child
    engine::ImageView* background = nullptr;
    engine::ImageView* title = nullptr;
    engine::ImageView* content = nullptr;
    engine::Vector<engine::Button*> buttons;
    FocusArrowsButton focus;
};
