#include "gameGM.h"

#include "FeatureScreen.h"
#include "NoticeTip.h"
#include "PopupLayer.h"
#include "QPKClient.h"
#include "ui/EditBox.h"
#include "ui/TextInput.h"
#include "ui/Widget.h"

namespace {

using featureScreen::child;

}  // namespace

engine::Widget* gameGM::loadJson() { return featureScreen::processLayout(kLayoutFile); }

gameGM::~gameGM() {
    if (closing_ && getLayout()) getLayout()->getChildren().front()->stopActionByTag(popupActionTag);
}

engine::Widget* gameGM::getLayout() const {
    engine::Widget* tree = loadJson();
    return tree && tree->getParent() == this ? tree : nullptr;
}

bool gameGM::init() {
    if (!RegistLayer::init()) return false;
    engine::Widget* root = loadJson();
    if (!featureScreen::showKeptTree(this, root)) return false;

    engine::Widget* holder = child(child(root, "Panel_gm"), "Image_gm");
    if (holder) {
        // The fields of the panel that used the tree last.
        holder->removeChildByTag(kFirstFieldTag);
        holder->removeChildByTag(kSecondFieldTag);
        first_ = makeField(holder, "Image_1", kFirstFieldTag);
        second_ = makeField(holder, "Image_2", kSecondFieldTag);
    }
    featureScreen::onTouchEnd(child(root, "btn_sure"), [this](engine::Widget*) { sureMessage(); });
    featureScreen::onTouchEnd(child(root, "btn_close"), [this](engine::Widget*) { closeMessage(); });

    // The panel's own keys: the fields first, then its buttons; BACK closes.
    for (engine::EditBox* field : {first_, second_})
        if (field) focus_.push(field);
    focus_.findButtonAndPush(root);
    if (engine::Widget* close = child(root, "btn_close")) focus_.bindButtonAndReturn(close);
    if (first_) focus_.setFocus(first_);
    focus_.bindNode(this, 0);
    return true;
}

engine::EditBox* gameGM::makeField(engine::Widget* holder, const char* anchorName, int tag) {
    engine::Widget* anchor = child(holder, anchorName);
    const engine::Vec2 at = anchor ? anchor->getPosition() : engine::Vec2();
    engine::EditBox* field = edit_.create(kFieldWidth, kFieldHeight, kFontSize, kMaxLength, at, "");
    holder->addChild(field, 1, tag);
    return field;
}

void gameGM::sureMessage() {
    if (closing_ || !first_ || !second_) return;
    if (first_->getText().empty() || second_->getText().empty()) {
        showNoticeTip(kEmptyFieldToast);
        return;
    }
    QPKClient::GetInstance()->Client_CallMethod_GmMoney(first_->getText() + second_->getText());
}

void gameGM::closeMessage() {
    engine::Widget* root = getLayout();
    if (closing_ || !root) return;
    closing_ = true;
    focus_.setEnable(false);  // no key acts while it closes
    for (engine::EditBox* field : {first_, second_}) {
        if (!field) continue;
        if (engine::TextInput::getInstance()->getEditBox() == field) engine::TextInput::getInstance()->dismiss();
        field->setText("");
    }
    closePopup(root->getChildren().front(), [this] {
        closing_ = false;  // the animation has ended: nothing is left to stop
        removeFromParentAndCleanup(true);
    });
}
