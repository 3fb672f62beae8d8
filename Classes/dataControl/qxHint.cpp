/*
 * Builds a dialog from a packaged layout and keeps a row of buttons on it for the remote control.
 * init() looks up the widgets that the later calls use without checking them, so those calls are
 * valid only after it has succeeded. addButton() keeps the button list, the background's children
 * and the focus handler in step. The index overloads resolve through buttonAt() and then hand on
 * to the pointer overloads.
 */
#include "qxHint.h"

#include "base/Log.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"

bool qxHint::init() {
    if (!engine::Layer::init()) return false;
    root = engine::GUIReader::getInstance()->widgetFromJsonFile(layoutFile);
    if (!root) return false;
    addChild(root);
    // The cast gives null for a missing name and also for a widget of another kind, so the one
    // check below covers both.
    background = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(root, backgroundName));
    title = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(root, titleName));
    content = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(root, contentName));
    if (!background || !title || !content) {
        ENGINE_LOGE("qxHint: %s lacks one of %s, %s and %s", layoutFile, backgroundName, titleName, contentName);
        return false;
    }
    content->setVisible(true);
    focus.setCanActivity(false);
    return true;
}

void qxHint::onEnter() {
    engine::Layer::onEnter();
    // Bound once the dialog is in a scene: a dialog whose scene is never shown holds no reference
    // on itself through its handler.
    focus.bindNode(this, 0);
}

void qxHint::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    focus.setCanActivity(true);
}

engine::Button* qxHint::addButton() {
    engine::Button* button = engine::Button::create();
    buttons.pushBack(button);
    background->addChild(button);
    // Adding a button shrinks the step, so the earlier ones move too: on a width of 600, three
    // buttons give a step of 200 and centres at 100, 300 and 500.
    const float step = background->getContentSize().width / static_cast<float>(buttons.size());
    for (size_t k = 0; k < buttons.size(); ++k)
        buttons.at(k)->setPosition(step * (static_cast<float>(k) + 0.5f), buttonRowHeight);
    focus.push(button);
    // Later additions leave the focus where the player or the caller has put it.
    if (buttons.size() == 1) focus.setFocus(button);
    return button;
}

void qxHint::setTitle(const std::string& file) { title->loadTexture(file); }

void qxHint::setContent(const std::string& file) { content->loadTexture(file); }

engine::Button* qxHint::buttonAt(int index, const char* function) const {
    if (index >= 0 && static_cast<size_t>(index) < buttons.size()) return buttons.at(static_cast<size_t>(index));
    ENGINE_LOGE("qxHint::%s: no button %d of %zu", function, index, buttons.size());
    return nullptr;
}

void qxHint::setButtonFocus(int index) {
    if (engine::Button* button = buttonAt(index, "setButtonFocus")) setButtonFocus(button);
}

void qxHint::setButtonFocus(engine::Button* button) { focus.setFocus(button); }

void qxHint::setReturnButton(int index) {
    if (engine::Button* button = buttonAt(index, "setReturnButton")) setReturnButton(button);
}

void qxHint::setReturnButton(engine::Button* button) { focus.bindButtonAndReturn(button); }
