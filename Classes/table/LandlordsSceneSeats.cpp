// The table scene's end of hand, multiple, seat information, floating money, game-start
// animation, chat and faces.
#include <cmath>
#include <cstdio>

#include "AudioManager.h"
#include "GameAction.h"
#include "JsonInfo.h"
#include "LandlordsScene.h"
#include "NumberLabel.h"
#include "OtherControl.h"
#include "PopupLayer.h"
#include "RoleControlData.h"
#include "SpecialEffectsManage.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "base/Log.h"
#include "getJsonData.h"
#include "parseJsonData.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

// Shown on a cleared seat and also used in setPlayerInfo when no portrait was found for the head
// id.
constexpr const char* kEmptyHead = "GameUI/new_GameUI/onone_bg.png";
constexpr float kBubbleSeconds = 4.0f;
// Marks the four-second timers of showChat and showFace, so a new one can stop the earlier timer
// without touching other actions on that node.
constexpr int kBubbleTag = 0x7101;

// The shift would leave the range of int from 31 on, so those exponents stay at 2 to the 30th. The
// exponent must not be negative. Example: 5 gives 32, 30 and 40 both give 1073741824.
int powerOfTwo(int exponent) { return exponent >= 31 ? 0x40000000 : 1 << exponent; }

}  // namespace

// ---- end of the hand ----

void LandlordsScene::endGame(bool won) {
    // The parameter tells whether the landlord won, so the own player wins when both flags agree:
    // as landlord with true, as a peasant with false.
    const bool ownIsLandlord = getSeatNumber() == landlordSeat;
    ownWin = won == ownIsLandlord;
    AudioManager::GetInstance()->playSound(ownWin ? "music/background/MusicEx_Win.mp3"
                                                  : "music/background/MusicEx_Lose.mp3");
    // Both counts must be read before exhibition() below empties the hands. With the landlord on
    // seat 1, these are seats 0 and 2.
    const int lastCards = getHandHeap(viewOfSeat((landlordSeat + 2) % 3))->getQuantity();
    const int nextCards = getHandHeap(viewOfSeat((landlordSeat + 1) % 3))->getQuantity();
    // A winning landlord has a spring when both opponents still hold 17 cards. A losing one has it
    // after a single play when the peasants hold 17 together: one has gone out and the other never
    // played.
    isSpring = won ? lastCards == 17 && nextCards == 17 : landlordOutCount == 1 && lastCards + nextCards == 17;
    SpecialEffectsManage* effects = SpecialEffectsManage::getInstance();
    if (isSpring) {
        effects->pushArmatureAction(this, SPRING);
        // Adds one to the exponent in updateGameMultiple, so it must be set before that call. A
        // multiple of 8 becomes 16.
        springFlag = true;
        updateGameMultiple();
    }
    // Kept in a field, as isSpring is, because endEffects needs the result in a later frame.
    landlordWon = won;
    if (won)
        effects->pushArmatureAction(this, ownIsLandlord ? LANDLORD_WIN : PEASANT_LOSE);
    else
        effects->pushArmatureAction(this, ownIsLandlord ? LANDLORD_LOSE : PEASANT_WIN);
    exhibition();
    cancelOwnMove();
    // From this state on leaveSeat accepts departures again.
    tableState = GAME_END;
    onEndOutPoker(won);
    // The settlement waits for the queued effects: endEffects is called repeatedly and does
    // nothing until they have finished.
    schedule([this](float dt) { endEffects(dt); }, endKey);
}

void LandlordsScene::endEffects(float) {
    if (SpecialEffectsManage::getInstance()->isPlaying(this)) return;
    // Unscheduled before the result is handed on, so landlordWin or peasantWin runs once per hand.
    unschedule(endKey);
    if (landlordWon)
        landlordWin(isSpring);
    else
        peasantWin(isSpring);
}

void LandlordsScene::exhibition() {
    stopTime(-1);
    for (engine::ImageView* status : statusImage) status->setVisible(false);
    hideCardCounts();
    const std::pair<int, PokerHeap*> opponents[] = {{VIEW_UP, upShowHeap}, {VIEW_DOWN, downShowHeap}};
    for (const auto& [view, show] : opponents) {
        PokerHeap* hand = getHandHeap(view);
        // An opponent who has gone out keeps the cards already lying in the out row.
        if (hand->getQuantity() == 0) continue;
        PokerHeap* row = getOutHeap(view);
        row->clear();
        show->clear();
        unsigned i = 0;
        // The first ten cards go to the out row and the rest to the show heap, so 17 cards split
        // into 10 and 7. The hand is cleared only after this loop has read it.
        for (const auto& entry : hand->getPokers()) (i++ < 10 ? row : show)->addPoker(entry.first->getPoker());
        hand->clear();
    }
    if (ownHandHeap->getQuantity() > 0) {
        ownShowHeap->clear();
        ownShowHeap->addPokers(ownHandHeap);
        ownHandHeap->clear();
    }
}

// ---- multiple ----

void LandlordsScene::updateGameMultiple() {
    // The multiple is a power of two whose exponent counts the doublings. The landlord plays
    // against both peasants and adds both their flags; a peasant adds only the own flag to the
    // landlord's.
    const int side = sideOfSeat(getSeatNumber());
    int flags = doubleFlags[LANDLORD_SELF];
    if (side == LANDLORD_SELF)
        flags += doubleFlags[LANDLORD_LAST] + doubleFlags[LANDLORD_NEXT];
    else
        flags += doubleFlags[side];
    // With flags adding up to 1, a spring and two bombs in total, the exponent is 4 and the
    // multiple 16. Bombs count for the whole table, whoever played them.
    setGameMultiple(powerOfTwo(flags + springFlag + bombCount[0] + bombCount[1] + bombCount[2]));
}

int LandlordsScene::getLandlordLastMultiple() const {
    // The multiple between the landlord and this one peasant. The other peasant's flag is left
    // out, so the result can be lower than the multiple the landlord sees.
    return powerOfTwo(doubleFlags[LANDLORD_LAST] + doubleFlags[LANDLORD_SELF] + springFlag + bombCount[0] +
                      bombCount[1] + bombCount[2]);
}

int LandlordsScene::getLandlordNextMultiple() const {
    return powerOfTwo(doubleFlags[LANDLORD_NEXT] + doubleFlags[LANDLORD_SELF] + springFlag + bombCount[0] +
                      bombCount[1] + bombCount[2]);
}

void LandlordsScene::setGameMultiple(int multiple) {
    // The field changes at once; only the label may lag behind while the animation runs.
    const int old = gameMultiple;
    gameMultiple = multiple;
    // Only an exact doubling is animated: 4 to 8 flies, while 4 to 16, 8 to 8 or a reset to 1 is
    // written directly. The wider type is needed because twice the largest multiple does not fit
    // an int.
    if (static_cast<long long>(old) * 2 != multiple) {
        multipleLabel->setString(std::to_string(multiple));
        return;
    }
    engine::Sprite* flying = engine::Sprite::create("other/double_effects.png");
    flying->setPosition(640, 500);
    addChild(flying, 100000000);
    // After one second the picture shrinks while flying to the multiple panel. The callback then
    // writes the number captured by this call, and the picture removes itself.
    flying->runAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f),
                                 engine::Spawn::create(engine::MoveTo::create(0.5f, engine::Vec2(424, 635)),
                                                       engine::ScaleTo::create(0.5f, 0.4f), nullptr),
                                 engine::CallFunc::create([this, multiple] {
                                     // A pulse still running from an earlier doubling would fight
                                     // over the scale, so it is stopped first.
                                     multiplePanel->stopAllActions();
                                     multiplePanel->setScale(1.5f);
                                     multiplePanel->runAction(engine::ScaleTo::create(0.5f, 1));
                                     multipleLabel->setString(std::to_string(multiple));
                                 }),
                                 engine::RemoveSelf::create(), nullptr));
}

void LandlordsScene::setCardinal(int n) { baseScoreLabel->setString(std::to_string(n)); }

// The base score is read back from the label's text, so anything else written there changes the
// result. Text that does not start with a number gives 0.
int LandlordsScene::getCardinal() const { return std::atoi(baseScoreLabel->getString().c_str()); }

// ---- seats ----

void LandlordsScene::hideCardCounts() {
    // Index 0 is the upper seat and 1 the lower one, as in updateShowPokerCount. The own seat has
    // no count.
    for (int i = 0; i < 2; ++i) {
        cardCountLabel[i]->setVisible(false);
        cardWarnLabel[i]->setVisible(false);
    }
}

void LandlordsScene::setPlayerInfo(int view, const char* name, int isMan, int headId, int money) {
    const int activity = RoleControlData::GetInstance()->activityIndex;
    // The icon is chosen before setMoney is called below, because setMoney measures its width.
    moneyIcon[view]->loadTexture(activity == -100 ? "other/landsmallicon.png"
                                 : activity == 0  ? "other/result_moneysmall.png"
                                                  : "other/result_scoresmall.png");
    moneyIcon[view]->setVisible(true);
    emptySeatImage[view]->setVisible(false);
    headImage[view]->setVisible(true);
    moneyLabel[view]->setVisible(true);
    nameLabel[view]->setVisible(true);
    JsonInfo info;
    std::string picture;
    const int heads = parseJsonData::headCapacity;
    // Head ids count from 0 and the JSON entries from 1, so id 0 reads entry 1.
    if (headId >= 0 && headId < heads) {
        getJsonData::parseHeadJSON(headId + 1, &info);
        picture = info.head.pic;
        // Used by showChat to pick the voice file. An id in neither range leaves the seat's
        // previous voice type in place.
        seatVoiceType[view] = info.head.voice_type;
    } else if (headId >= 100 && headId - 100 >= 1 && headId - 100 <= heads) {
        getJsonData::parseRobotJSON(headId - 100, &info);
        picture = info.robot.rob_head;
        seatVoiceType[view] = info.robot.rob_type;
    }
    if (picture.empty()) {
        ENGINE_LOGE("LandlordsScene: no portrait %d, the seat shows the default one", headId);
        picture = kEmptyHead;
    }
    headImage[view]->loadTexture(picture);
    seatIsMan[view] = isMan;
    setMoney(view, money);
    nameLabel[view]->setString(name ? name : "");
    if (view == VIEW_OWN) {
        ownReadyImage->loadTexture("other/ready_own_in.png");
        ownReadyImage->setVisible(true);
        statusImage[view]->setVisible(false);
    } else {
        setStatusPicture(view, view == VIEW_UP ? "other/ready_left.png" : "other/ready_right.png");
    }
}

void LandlordsScene::setMoney(int view, int money) {
    // Larger amounts are stored and shown as the cap; negative ones pass unchanged.
    seatMoney[view] = money >= moneyCap + 1 ? moneyCap : money;
    moneyLabel[view]->setString(OtherControl::intToString(seatMoney[view]));
    // Icon and amount side by side, the pair centred in the seat panel, by the widths they are
    // drawn at and their anchors: the amount starts where the icon ends, so the icon never hides
    // its first character (a minus sign included), and the longest amount stays in the panel.
    engine::Widget* icon = moneyIcon[view];
    engine::Widget* label = moneyLabel[view];
    // The absolute value keeps the width positive for a mirrored widget with a negative scale.
    const float wi = icon->getContentSize().width * std::abs(icon->getScaleX());
    const float wl = label->getContentSize().width * std::abs(label->getScaleX());
    const engine::Node* panel = icon->getParent();
    const float centre = panel ? panel->getContentSize().width / 2 : 0;
    // Example: with a panel 200 wide, an icon of 30 and an amount of 80, the pair starts at 45,
    // the icon ends at 75 and the amount at 155.
    const float left = std::floor(centre - (wi + wl) / 2);
    icon->setPosition(left + wi * icon->getAnchorPoint().x, kMoneyPairY);
    label->setPosition(left + wi + wl * label->getAnchorPoint().x, kMoneyPairY);
}

void LandlordsScene::setBombCount(int view, int n) {
    bombCount[view] = n;
    bombFrame[view]->setVisible(n != 0);
    if (view == VIEW_UP) upHandHeap->setPosition(65, n ? 350 : 390);
    if (view == VIEW_DOWN) downHandHeap->setPosition(1215, n ? 350 : 390);
    char text[16];
    std::snprintf(text, sizeof text, ":%d", n);
    bombLabel[view]->setString(text);
    // Bombs are part of the exponent, so every change of a count, a reset to 0 included,
    // recomputes the multiple.
    updateGameMultiple();
}

void LandlordsScene::updateShowPokerCount(int view) {
    if (view != VIEW_UP && view != VIEW_DOWN) return;
    const int i = view == VIEW_UP ? 0 : 1;
    PokerHeap* hand = getHandHeap(view);
    const unsigned n = hand->getQuantity();
    cardCountLabel[i]->setVisible(n > 2);
    // The last two cards switch to the warning label. With no cards both labels are hidden, and
    // the method returns before setting text or position.
    cardWarnLabel[i]->setVisible(n == 1 || n == 2);
    engine::TextAtlas* shown = n > 2 ? cardCountLabel[i] : cardWarnLabel[i];
    if (n == 0) return;
    shown->setString(std::to_string(n));
    // The position depends on the heap's contents, so this method has to be called again after
    // cards are added or removed.
    shown->setPosition(hand->getNextPokerPosition());
}

// Returns null for the own view and when neither count label is visible.
engine::TextAtlas* LandlordsScene::shownCardCount(int view) const {
    if (view != VIEW_UP && view != VIEW_DOWN) return nullptr;
    const int i = view == VIEW_UP ? 0 : 1;
    for (engine::TextAtlas* label : {cardCountLabel[i], cardWarnLabel[i]})
        if (label && label->isVisible()) return label;
    return nullptr;
}

void LandlordsScene::leaveUp() { leaveSeat(VIEW_UP); }

void LandlordsScene::leaveDown() { leaveSeat(VIEW_DOWN); }

void LandlordsScene::clearSeat(int view) {
    landlordIcon[view]->setVisible(false);
    moneyLabel[view]->setVisible(false);
    nameLabel[view]->setVisible(false);
    emptySeatImage[view]->setVisible(true);
    headImage[view]->loadTexture(kEmptyHead);
    nameLabel[view]->setString("");
}

void LandlordsScene::leaveSeat(int view) {
    // Departures are ignored in the other states, so the seat keeps its display during the hand.
    // The view must be the upper or lower one, since anything but VIEW_UP gets the right-hand
    // pictures.
    if (tableState != GAME_FRONT && tableState != GAME_DOUBLE && tableState != GAME_END) return;
    clearSeat(view);
    moneyIcon[view]->setVisible(false);
    setBombCount(view, 0);
    setStatusPicture(view, view == VIEW_UP ? "other/wait_left.png" : "other/wait_right.png");
    (view == VIEW_UP ? upTrusteeshipMarker : downTrusteeshipMarker)->setVisible(false);
    for (engine::Node* shown :
         {static_cast<engine::Node*>(chatBubble[view]), static_cast<engine::Node*>(faceImage[view])}) {
        // Stops the pending hide and close timers, which would otherwise still fire on the emptied
        // seat.
        shown->stopAllActions();
        shown->setVisible(false);
    }
    // The face armature is a child of the scene, so hiding the face image does not remove it.
    removeFace(view);
}

void LandlordsScene::closeGameScene() {
    // Unlike leaveSeat, this clears all three seats whatever the table state.
    for (int view = 0; view < 3; ++view) clearSeat(view);
    setUpBombCount(0);
    setOwnBombCount(0);
    setDownBombCount(0);
    upTrusteeshipMarker->setVisible(false);
    downTrusteeshipMarker->setVisible(false);
    setOwnTrusteeshipState(false);
}

// ---- floating money and the game-start animation ----

void LandlordsScene::playMoneyAnimation(const engine::Vec2& position, int amount) {
    NumberLabel* label = NumberLabel::create(OtherControl::signedNumber(amount), "other/+-number.png", 34, 41, "0");
    if (!label) return;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(position);
    // Starts invisible so that the fade-in has something to do. Fading in and out takes 1.5
    // seconds together, the same as the upward move, and then the label removes itself.
    label->setOpacity(0);
    addChild(label, 10000);
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(1.0f), nullptr),
            engine::MoveBy::create(1.5f, engine::Vec2(0, 70)), nullptr),
        engine::RemoveSelf::create(), nullptr));
}

void LandlordsScene::seatMoneyAnimation(int view, int amount) {
    // The offset points towards the middle of the table: left for the lower view's seat, right for
    // the others.
    playMoneyAnimation(faceImage[view]->getPosition() + engine::Vec2(view == VIEW_DOWN ? -70 : 50, -100), amount);
}

void LandlordsScene::onAddStartAction() {
    if (startActionShown) return;
    // Set before the armature is created, so a failed creation also counts as shown and is not
    // tried again.
    startActionShown = true;
    startArmature = GameAction::GetInstance()->showGameStartAction();
    if (!startArmature) return;
    // This reference keeps the pointer valid even if the scene drops the child;
    // onRemoveStartAction gives it back.
    startArmature->retain();
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    startArmature->setPosition(size.width / 2, size.height / 2);
    startArmature->getAnimation()->playWithIndex(0);
    addChild(startArmature, 10088);
}

void LandlordsScene::onRemoveStartAction() {
    if (!startArmature) return;
    startArmature->removeFromParentAndCleanup(true);
    startArmature->release();
    startArmature = nullptr;
}

// ---- chat and faces ----

void LandlordsScene::removeFace(int view) {
    if (!faceArmature[view]) return;
    faceArmature[view]->removeFromParentAndCleanup(true);
    faceArmature[view]->release();
    // Clearing the pointer makes a repeated call harmless and prevents a second release of the
    // reference taken in showFace.
    faceArmature[view] = nullptr;
}

void LandlordsScene::showChatPlane() {
    AudioManager::GetInstance()->btnSound();
    // The button changes parents here. Without this extra reference, removing it could destroy it
    // before it is added again.
    engine::RefGuard keep(chatButton);
    chatButton->removeFromParent();
    // Looked up after the button has been removed, so the button cannot be mistaken for the
    // panel's first child.
    engine::Node* panel = chatPanel->getChildrenCount() > 0 ? chatPanel->getChildren().at(0) : chatPanel;
    if (!chatPanel->isVisible()) {
        chatPanel->setVisible(true);
        // Focus points are taken when the popup has finished, since the buttons' world positions
        // change while the panel is scaled.
        PopupLayer(panel, popupSeconds, popupScale, popupOpacity, [this] { updateChatFocusPoints(); });
        chatFocus.setCanActivity(true);
        if (faceButtons[0]) chatFocus.setFocus(faceButtons[0]);
        chatPanel->addChild(chatButton, 1);
    } else {
        // The panel stays visible until the closing animation ends, so a press in between would
        // start closing it again.
        chatButton->setTouchEnabled(false);
        DestroyLayer(panel, popupSeconds, popupScale, popupOpacity, [this] {
            chatPanel->setVisible(false);
            chatButton->setTouchEnabled(true);
        });
        chatFocus.setCanActivity(false);
        // The button moves back to the background, because it would vanish together with the
        // hidden panel.
        gameBackground->addChild(chatButton);
    }
}

void LandlordsScene::updateChatFocusPoints() {
    // Each button's own position on the opened panel, not the corner that half its size away
    // from a centred anchor would give: those corners lie outside the panel's focus regions.
    auto setPoint = [this](engine::Node* button) {
        if (button) chatFocus.setNodePosition(button, button->convertToWorldSpace(button->getAnchorPointInPoints()));
    };
    for (engine::Button* button : faceButtons) setPoint(button);
    for (engine::Button* button : chatButtons) setPoint(button);
    setPoint(chatButton);
}

void LandlordsScene::btnChatPlane(int n) {
    // While the own bubble is showing, further phrases are ignored.
    if (chatBubble[VIEW_OWN]->isVisible()) return;
    // showChatPlane toggles, so without this check it would open a closed panel.
    if (chatPanel->isVisible()) showChatPlane();
    btnShowChat(n);
    chatFocus.setCanActivity(false);
}

void LandlordsScene::btnFacePlane(int n) {
    if (faceImage[VIEW_OWN]->isVisible()) return;
    if (chatPanel->isVisible()) showChatPlane();
    btnShowFace(n);
    chatFocus.setCanActivity(false);
}

void LandlordsScene::showChat(int seat, int n) {
    if (!isSeat(seat) || n < 1 || n > chatCount) {
        ENGINE_LOGE("LandlordsScene: no chat phrase %d for seat %d", n, seat);
        return;
    }
    const int view = viewOfSeat(seat);
    engine::ImageView* bubble = chatBubble[view];
    bubble->setVisible(true);
    openPopup(bubble);
    char text[64];
    if (auto* message = dynamic_cast<engine::ImageView*>(bubble->getChildByName("Image_chat_message"))) {
        std::snprintf(text, sizeof text, "chat/chat_msg_%d.png", n);
        message->loadTexture(text);
    }
    // Without this, the timer of a phrase sent three seconds ago would hide the new one after a
    // single second.
    bubble->stopActionByTag(kBubbleTag);
    engine::Action* hide = bubble->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBubbleSeconds), engine::Hide::create(), nullptr));
    hide->setTag(kBubbleTag);
    // Phrase 3 from a male seat with voice type 2 plays Man_Chat_3_2.mp3.
    std::snprintf(text, sizeof text, "music/voice_chat/%s_Chat_%d_%d.mp3", seatIsMan[view] ? "Man" : "Woman", n,
                  seatVoiceType[view]);
    AudioManager::GetInstance()->playSound(text);
}

void LandlordsScene::showFace(int seat, int n) {
    if (!isSeat(seat) || n < 1 || n > faceCount) {
        ENGINE_LOGE("LandlordsScene: no face %d for seat %d", n, seat);
        return;
    }
    const int view = viewOfSeat(seat);
    engine::ImageView* image = faceImage[view];
    // The old armature and its timer must go before the new face is stored, or the old timer would
    // remove the new face early.
    removeFace(view);
    image->stopActionByTag(kBubbleTag);
    image->setVisible(true);
    openPopup(image);
    if (engine::Armature* face = GameAction::GetInstance()->showFaceAction(n)) {
        // The seat keeps its own reference until removeFace releases it. If no armature comes
        // back, only the image is shown.
        face->retain();
        faceArmature[view] = face;
        face->setPosition(image->getPosition() + engine::Vec2(0, 13));
        face->getAnimation()->playWithIndex(0);
        addChild(face, 10002);
    }
    engine::Action* close = image->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleSeconds),
                                                                      engine::CallFunc::create([this, view, image] {
                                                                          // The armature and the image disappear only once the
                                                                          // closing animation has finished.
                                                                          closePopup(image, [this, view, image] {
                                                                              removeFace(view);
                                                                              image->setVisible(false);
                                                                          });
                                                                      }),
                                                                      nullptr));
    close->setTag(kBubbleTag);
    // Faces count from 1 and the list from 0; the range check above keeps the index from going
    // negative. An empty path means the face has no sound.
    const std::string& sound = parseJsonData::GetInstance()->facePath[static_cast<size_t>(n - 1)];
    if (!sound.empty()) AudioManager::GetInstance()->playSound(sound);
}
