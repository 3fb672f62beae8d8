// The table scene's set-up: widgets, heaps, focus, listeners, card backs and the restore of a
// running hand.
#include "LandlordsScene.h"

#include <cstdio>
#include <set>
#include <utility>

#include "Area.h"
#include "AudioManager.h"
#include "RoleControlData.h"
#include "SpecialEffectsManage.h"
#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "input/EventListenerTouchOneByOne.h"
#include "parseJsonData.h"
#include "scene/Director.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Layout.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

constexpr const char* kAlarmFile = "vexo_action/naozhongx/naozhongx.ExportJson";

// The ending follows the second number directly: n = 3 with "0.png" gives
// "vexo_face/face3/face30.png", and with ".ExportJson" it gives
// "vexo_face/face3/face3.ExportJson".
std::string faceFile(int n, const char* ending) {
    char path[64];
    std::snprintf(path, sizeof path, "vexo_face/face%d/face%d%s", n, n, ending);
    return path;
}

// The widget of that name and type below root; a missing one is logged and replaced by a fresh
// widget kept by holder, so the table never reaches through a null widget.
template <class T>
T* need(engine::Node* root, engine::Node* holder, const std::string& name) {
    T* widget = engine::Helper::seekWidgetByNameAs<T>(root, name);
    if (widget) return widget;
    ENGINE_LOGE("LandlordsScene: the layout lacks %s", name.c_str());
    widget = T::create();
    // With the name set, a later search below the holder can find the new widget as if the layout
    // had supplied it.
    widget->setName(name);
    widget->setVisible(false);
    holder->addChild(widget);
    return widget;
}

// The format must take exactly one int. A result longer than 63 characters is cut off, not written
// past the buffer.
std::string numbered(const char* format, int n) {
    char text[64];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Moves a widget from the layout into the scene at the same place on screen.
void moveToScene(engine::Node* scene, engine::Node* widget, int z) {
    // Widgets that need() had to create for the scene are its children already and stay as they
    // are, with the order they were added in.
    if (!widget->getParent() || widget->getParent() == scene) return;
    // The position is relative to the parent, so it has to be turned into world coordinates before
    // the widget is detached.
    const engine::Vec2 world = widget->getParent()->convertToWorldSpace(widget->getPosition());
    // The parent's reference may be the only one. Without this one the removal could delete the
    // widget before the scene takes it over.
    widget->retain();
    widget->removeFromParent();
    widget->setPosition(scene->convertToNodeSpace(world));
    scene->addChild(widget, z);
    widget->release();
}

}  // namespace

// The heaps exist before init loads any layout; setUpHeaps gives them their places later, and
// setUpFocus uses the own hand as the table's focus handler. The last argument of create decides
// whether the cards lie face down: true for both opponents' hands and the bottom cards.
LandlordsScene::LandlordsScene() {
    upHandHeap = PokerHeap::create(PokerHeap::VERTICAL_CENTER, 0, PokerSprite::MIDDLE, true);
    upShowHeap = PokerHeap::create(PokerHeap::HORIZONTAL_LEFT, 23, PokerSprite::MIDDLE, false);
    upOutHeap = PokerHeap::create(PokerHeap::HORIZONTAL_LEFT, 23, PokerSprite::MIDDLE, false);
    ownHandHeap = KeyPokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
    downShowHeap = PokerHeap::create(PokerHeap::HORIZONTAL_RIGHT, 23, PokerSprite::MIDDLE, false);
    ownOutHeap = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 33, PokerSprite::MIDDLE, false);
    downHandHeap = PokerHeap::create(PokerHeap::VERTICAL_CENTER, 0, PokerSprite::MIDDLE, true);
    downOutHeap = PokerHeap::create(PokerHeap::HORIZONTAL_RIGHT, 23, PokerSprite::MIDDLE, false);
    bottomHeap = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 111, PokerSprite::SMALL, true);
    ownShowHeap = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 33, PokerSprite::MIDDLE, false);
    // The second number is the drawing order: the opponents' show rows at 11 lie over their out
    // rows at 10, and the bottom cards at 8 lie under all of them.
    const std::pair<PokerHeap*, int> heaps[] = {
        {upHandHeap, 10}, {upShowHeap, 11},   {upOutHeap, 10},   {ownHandHeap, 10}, {downShowHeap, 11},
        {ownOutHeap, 10}, {downHandHeap, 10}, {downOutHeap, 10}, {bottomHeap, 8},   {ownShowHeap, 10},
    };
    for (const auto& [heap, z] : heaps) addChild(heap, z);
    bottomHeap->setVisible(false);
    ownHandHeap->setSelectPokerChangeCallback(
        [](PokerHeap*) { AudioManager::GetInstance()->playSound("music/effects/tipai.mp3"); });
    ownHandHeap->setEnableCapacityHint(true);

    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    // The destructor removes the same .ExportJson names, so a change to the files loaded here has
    // to be made there too.
    for (int n = 1; n <= faceCount; ++n)
        data->addArmatureFileInfo(faceFile(n, "0.png"), faceFile(n, "0.plist"), faceFile(n, ".ExportJson"));
    data->addArmatureFileInfo("vexo_action/naozhongx/naozhongx0.png", "vexo_action/naozhongx/naozhongx0.plist",
                              kAlarmFile);
}

LandlordsScene::~LandlordsScene() {
    engine::ArmatureDataManager* data = engine::ArmatureDataManager::getInstance();
    for (int n = 1; n <= faceCount; ++n) data->removeArmatureFileInfo(faceFile(n, ".ExportJson"));
    data->removeArmatureFileInfo(kAlarmFile);
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Both listeners are null if init failed before setUpListeners. Otherwise each holds a
    // reference of the table's, which is released whether or not the listener was ever registered.
    for (engine::EventListener* listener : {static_cast<engine::EventListener*>(trusteeshipKeyListener),
                                            static_cast<engine::EventListener*>(trusteeshipTouchListener)}) {
        if (!listener) continue;
        if (listenersRegistered) dispatcher->removeEventListener(listener);
        listener->release();
    }
    // The clock timers are keyed by seat number, the prefix followed by 0, 1 or 2.
    for (int seat = 0; seat < 3; ++seat) unschedule(clockKeyPrefix + std::to_string(seat));
    unschedule(endKey);
    unschedule(ownMoveKey);
    unschedule(stageKey);
    // The animations still up hold a reference of the table's besides their place among its
    // children (a table may leave before the deal takes the start animation down).
    if (startArmature) startArmature->release();
    for (engine::Armature* armature : faceArmature)
        if (armature) armature->release();
    for (engine::Armature* armature : clockAlarm)
        if (armature) armature->release();
}

bool LandlordsScene::init() {
    if (!SoundManage::init()) return false;
    const int activity = RoleControlData::GetInstance()->activityIndex;
    // Activity 0 is the ordinary table with the fixed layout; activity 3, for example, loads
    // "activtyUI/GameUI_3/GameUI.json".
    tableLayoutFile = activity == 0 ? layoutFile : numbered("activtyUI/GameUI_%d/GameUI.json", activity);
    layoutRoot = engine::GUIReader::getInstance()->widgetFromJsonFile(tableLayoutFile);
    if (!layoutRoot) {
        ENGINE_LOGE("LandlordsScene: %s cannot be loaded", tableLayoutFile.c_str());
        // An empty layout lets init go on: need() then logs and creates the widgets one by one, so
        // a missing file costs the picture of the table but leads to no null pointer.
        layoutRoot = engine::Layout::create();
    }
    addChild(layoutRoot);
    chatPanel = engine::GUIReader::getInstance()->widgetFromJsonFile(chatLayoutFile);
    if (!chatPanel) {
        ENGINE_LOGE("LandlordsScene: %s cannot be loaded", chatLayoutFile);
        chatPanel = engine::Layout::create();
    }
    chatPanel->setVisible(false);
    // At 15200 the panel covers the chat bubbles, faces and clocks (up to 10005) and the card
    // count labels (up to 12001).
    addChild(chatPanel, 15200);

    // The order counts: the handlers, heaps and focus lists set up next all use widgets found
    // here, and setUpFocus also needs the touch handlers' buttons and the heaps to be in the
    // scene.
    loadWidgets();
    attachHandlers();
    setUpHeaps();
    setUpFocus();
    setUpListeners();
    initGameFront();
    return true;
}

void LandlordsScene::loadWidgets() {
    engine::Node* root = layoutRoot;
    gameBackground = need<engine::ImageView>(root, this, "Image_game_bg");
    engine::Node* bg = gameBackground;
    callButton = need<engine::Button>(bg, this, "Btn_call_host");
    noCallButton = need<engine::Button>(bg, this, "Btn_no_call_host");
    outCardButton = need<engine::Button>(bg, this, "Btn_out_card");
    cannotOutButton = need<engine::Button>(bg, this, "Btn_no_can_out");
    passButton = need<engine::Button>(bg, this, "Btn_no_out_card");
    hintButton = need<engine::Button>(bg, this, "Btn_hint");
    backButton = need<engine::Button>(bg, this, "Btn_back_hall");
    doubleButton = need<engine::Button>(bg, this, "Button_double");
    noDoubleButton = need<engine::Button>(bg, this, "Button_nodouble");
    chatButton = need<engine::Button>(bg, this, "Btn_chat");
    multiplePanel = need<engine::Layout>(bg, this, "Panel_bei");
    baseScoreLabel = need<engine::TextAtlas>(bg, this, "AtlasLabel_di");
    multipleLabel = need<engine::TextAtlas>(bg, this, "AtlasLabel_bei");
    ownOutImage = need<engine::ImageView>(bg, this, "Image_own_out");
    ownReadyImage = need<engine::ImageView>(bg, this, "Image_deposit_2");
    // Views count from 0 in the order up, own, down, while the layout's names count from 1: the
    // own seat is view 1 and its panel "Image_head_2".
    for (int view = 0; view < 3; ++view) {
        engine::Node* seat = need<engine::ImageView>(bg, this, numbered("Image_head_%d", view + 1));
        // The three seats use the same names for their parts, so the search starts at the seat's
        // panel; from the background it would find the first seat's widget three times.
        landlordIcon[view] = need<engine::ImageView>(seat, this, "Image_host_icon");
        headImage[view] = need<engine::ImageView>(seat, this, "Image_head");
        moneyLabel[view] = need<engine::TextAtlas>(seat, this, "Atl_have_money");
        nameLabel[view] = need<engine::Text>(seat, this, "Label_name");
        moneyIcon[view] = need<engine::ImageView>(seat, this, "Image_icon_pic");
        emptySeatImage[view] = need<engine::ImageView>(seat, this, "Image_notwo");
        bombFrame[view] = need<engine::ImageView>(bg, this, numbered("Image_bomb_frame%d", view + 1));
        bombLabel[view] = need<engine::TextAtlas>(bombFrame[view], this, "Atl_have_bomb");
        chatBubble[view] = need<engine::ImageView>(bg, this, numbered("Image_chat_bg_%d", view + 1));
        faceImage[view] = need<engine::ImageView>(bg, this, numbered("Image_face_show_%d", view + 1));
        clockImage[view] = need<engine::ImageView>(bg, this, numbered("Image_clock_%d", view + 1));
        // The clock itself is the holder here, so a label that had to be created moves with the
        // clock and is found by a search below it.
        need<engine::TextAtlas>(clockImage[view], clockImage[view], "AtlasLabel_649");
    }
    statusImage[VIEW_UP] = need<engine::ImageView>(bg, this, "Image_deposit_1");
    statusImage[VIEW_DOWN] = need<engine::ImageView>(bg, this, "Image_deposit_3");
    // "Image_deposit_2" already serves as the own ready picture, so the own status picture is
    // created in code and placed in scene coordinates.
    statusImage[VIEW_OWN] = engine::ImageView::create();
    statusImage[VIEW_OWN]->setPosition(engine::Vec2(640, 300));
    addChild(statusImage[VIEW_OWN]);
    const char* waits[3] = {"other/wait_left.png", "other/wait_in.png", "other/wait_right.png"};
    for (int view = 0; view < 3; ++view) {
        statusImage[view]->loadTexture(waits[view]);
        statusImage[view]->setVisible(true);
        // Inside the background these would be drawn under the heaps, which are children of the
        // scene at 8 to 11. Moved to the scene with 10001 and more they lie over the cards.
        moveToScene(this, chatBubble[view], 10005);
        moveToScene(this, faceImage[view], 10002);
        moveToScene(this, clockImage[view], 10001);
    }
    for (int i = 0; i < 2; ++i) {
        // The atlas starts at "0" with digits 22 wide, so the "5" is cut from the picture at x = 5
        // x 22 = 110.
        cardCountLabel[i] = engine::TextAtlas::create("5", "other/GameOverBombLose.png", 22, 30, "0");
        cardWarnLabel[i] = engine::TextAtlas::create("5", "other/GameRecharge.png", 22, 28, "0");
        addChild(cardCountLabel[i], 12000);
        addChild(cardWarnLabel[i], 12001);
    }
    for (int i = 0; i < faceCount; ++i) {
        // The buttons are found by tag, counting up from 8101 for faces and from 5101 for phrases.
        // A widget that is missing or is no Button leaves a null entry, which attachHandlers
        // skips.
        faceButtons[i] = dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByTag(chatPanel, 8101 + i));
        if (!faceButtons[i]) ENGINE_LOGE("LandlordsScene: the chat panel lacks face button %d", i + 1);
    }
    for (int i = 0; i < chatCount; ++i) {
        chatButtons[i] = dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByTag(chatPanel, 5101 + i));
        if (!chatButtons[i]) ENGINE_LOGE("LandlordsScene: the chat panel lacks phrase button %d", i + 1);
    }
}

void LandlordsScene::attachHandlers() {
    const std::pair<engine::Button*, void (LandlordsScene::*)()> routes[] = {
        {callButton, &LandlordsScene::showCallHost},     {noCallButton, &LandlordsScene::showNoCallHost},
        {doubleButton, &LandlordsScene::onBtnDouble},    {noDoubleButton, &LandlordsScene::onBtnNoDouble},
        {outCardButton, &LandlordsScene::onbtnOutCard},  {cannotOutButton, &LandlordsScene::btn_not_out_card},
        {passButton, &LandlordsScene::btn_not_out_card}, {hintButton, &LandlordsScene::btn_hint_card},
        {backButton, &LandlordsScene::back_hall},        {chatButton, &LandlordsScene::showChatPlane},
    };
    for (const auto& [button, handler] : routes) {
        // A structured binding cannot be captured by a lambda before C++20, so the method pointer
        // is copied to a plain variable first.
        auto method = handler;
        button->setTouchEnabled(true);
        onTouchEnd(button, [this, method] { (this->*method)(); });
    }
    // The handlers count from 1: the button at index 0 reports 1 and shows "chat/face1.png". The
    // number is captured by value, as the loop variable is gone when the touch comes.
    auto bindNumbered = [this](engine::Button* button, int n, void (LandlordsScene::*handler)(int)) {
        if (!button) return;
        button->setTouchEnabled(true);
        onTouchEnd(button, [this, n, handler] { (this->*handler)(n); });
    };
    for (int i = 0; i < faceCount; ++i) {
        bindNumbered(faceButtons[i], i + 1, &LandlordsScene::btnFacePlane);
        if (!faceButtons[i]) continue;
        if (auto* image =
                dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(faceButtons[i], "Image_face")))
            image->loadTexture(numbered("chat/face%d.png", i + 1));
    }
    for (int i = 0; i < chatCount; ++i) {
        bindNumbered(chatButtons[i], i + 1, &LandlordsScene::btnChatPlane);
        if (!chatButtons[i]) continue;
        if (auto* image =
                dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(chatButtons[i], "Image_content"))) {
            image->loadTexture(numbered("chat/chat_0%d.png", i + 1));
            // The phrase pictures take the numbers from 1 up in both focus handlers; setUpFocus
            // gives the chat button 0, so the numbers do not clash.
            chatFocus.bindButtonAndNumber(image, static_cast<unsigned>(i + 1));
            ownHandHeap->bindButtonAndNumber(image, static_cast<unsigned>(i + 1));
        }
    }
}

void LandlordsScene::onTouchEnd(engine::Widget* widget, std::function<void()> action) {
    widget->addTouchEventListener([this, action](engine::Ref*, engine::Widget::TouchEventType phase) {
        // Only a finger lifted on the widget counts. A touch that slides off ends as cancelled and
        // runs nothing.
        if (phase != engine::Widget::TouchEventType::ENDED) return;
        // The action may remove the table: it stays alive until the handler returns.
        engine::RefGuard guard(this);
        action();
    });
}

void LandlordsScene::setUpHeaps() {
    upHandHeap->setPosition(65, 390);
    downHandHeap->setPosition(1215, 390);
    ownHandHeap->setPosition(640, 115);
    bottomHeap->setPosition(650, 658);
    // The layout marks the places of the played rows with images. Their positions are relative to
    // their parent, while the heaps are children of the scene, so the point goes through world
    // coordinates; an image at x 400 with dx -40 puts the heap at 360.
    auto outAnchor = [this](const char* name, float dx) {
        auto* image = need<engine::ImageView>(gameBackground, this, name);
        engine::Vec2 p = image->getParent()
                             ? convertToNodeSpace(image->getParent()->convertToWorldSpace(image->getPosition()))
                             : image->getPosition();
        return p + engine::Vec2(dx, 0);
    };
    upOutHeap->setPosition(outAnchor("Image_up_out", -40));
    downOutHeap->setPosition(outAnchor("Image_down_out", 40));
    ownOutHeap->setPosition(outAnchor("Image_own_out", 0));
    // Kept in view order: up, own, down. It has to be read after the three out heaps have been
    // placed.
    playedRowPlace = {upOutHeap->getPosition(), ownOutHeap->getPosition(), downOutHeap->getPosition()};
    // The show rows take their place from the out rows, so these must be set first: 40 lower for
    // the opponents and 108 lower for the own seat.
    upShowHeap->setPosition(upOutHeap->getPosition() - engine::Vec2(0, 40));
    downShowHeap->setPosition(downOutHeap->getPosition() - engine::Vec2(0, 40));
    ownShowHeap->setPosition(ownOutHeap->getPosition() + engine::Vec2(0, -108));

    upTrusteeshipMarker = engine::Sprite::create("other/depost.png");
    downTrusteeshipMarker = engine::Sprite::create("other/depost.png");
    ownTrusteeshipBanner = engine::Sprite::create("other/depositebg.png");
    upTrusteeshipMarker->setPosition(statusImage[VIEW_UP]->getPosition() + engine::Vec2(-200, 110));
    downTrusteeshipMarker->setPosition(statusImage[VIEW_DOWN]->getPosition() + engine::Vec2(200, 110));
    ownTrusteeshipBanner->setPosition(ownHandHeap->getPosition());
    // The markers start hidden, and 100 puts them over the heaps, the highest of which is at 11.
    for (engine::Sprite* s : {upTrusteeshipMarker, downTrusteeshipMarker, ownTrusteeshipBanner}) {
        s->setVisible(false);
        addChild(s, 100);
    }
}

// Two focus handlers are bound to the table: chatFocus with the chat panel's buttons and the chat
// button, and the own hand with the table's buttons and its cards. setCanActivity starts them with
// only the hand active.
void LandlordsScene::setUpFocus() {
    chatFocus.findButtonAndPush(chatPanel);
    chatFocus.push(chatButton);
    chatFocus.bindButtonAndNumber(chatButton, 0);
    chatFocus.bindButtonAndReturn(chatButton);
    chatFocus.setCanActivity(false);
    chatFocus.bindNode(this, 1);

    ownHandHeap->findButtonAndPush(this);
    ownHandHeap->bindButtonAndNumber(chatButton, 0);
    ownHandHeap->setFocus(chatButton);
    ownHandHeap->bindNode(this, 0);
    // Created after findButtonAndPush has gathered the buttons, so it is not among the targets
    // found there. It exists to give the return key an action, btnHidePlacePoker.
    hiddenBackButton = engine::Button::create();
    hiddenBackButton->setVisible(false);
    onTouchEnd(hiddenBackButton, [this] { btnHidePlacePoker(); });
    addChild(hiddenBackButton);
    ownHandHeap->bindButtonAndReturn(hiddenBackButton);
    ownHandHeap->setCanActivity(true);

    using engine::Rect;
    Area* hand = Area::createVerticalArea(Rect(10, 10, 1260, 700));
    // The back-to-hall button's row at the top of the table.
    hand->addChildArea(Area::createHorizontalArea(Rect(820, 600, 100, 110)));
    // The action buttons stand at y 270, so their row reaches down to the top of the cards' area.
    hand->addChildArea(Area::createHorizontalArea(Rect(400, 230, 500, 170)));
    // This area ends at y 10 + 220 = 230, just where the row of action buttons begins, so the two
    // touch without overlapping.
    Area* cards = Area::create(3, Rect(100, 10, 1150, 220));
    cards->addChildArea(Area::createHorizontalArea(Rect(120, 15, 1020, 210)));
    cards->addChildArea(Area::createHorizontalArea(Rect(1150, 15, 100, 100)));
    hand->addChildArea(cards);
    ownHandHeap->setArea(hand);
    Area* chat = Area::createVerticalArea(Rect(10, 10, 1260, 700));
    Area* grid = Area::createHorizontalArea(Rect(140, 160, 1000, 480));
    // The five columns lie side by side without gaps: 150 + 435 = 585, then steps of 117 lead to
    // 702, 819 and 936.
    for (const Rect& column : {Rect(150, 170, 435, 450), Rect(585, 170, 117, 450), Rect(702, 170, 117, 450),
                               Rect(819, 170, 117, 450), Rect(936, 170, 117, 450)})
        grid->addChildArea(Area::createVerticalArea(column));
    chat->addChildArea(grid);
    chat->addChildArea(Area::createHorizontalArea(Rect(1150, 15, 100, 100)));
    chatFocus.setArea(chat);

    // Leaving the hand upward lands on "play" with cards selected and on "hint" without.
    ownHandHeap->setRecordLength(2);
    auto cameFromCard = [this] {
        auto* previous = dynamic_cast<PokerSprite*>(ownHandHeap->getRecordFocusByIndex(1));
        // The parent test leaves out a card sprite that does not lie in the own hand.
        return previous && previous->getParent() == ownHandHeap;
    };
    auto hasSelection = [this] {
        LandlordPokerSet selected;
        ownHandHeap->getSelectLandlordPokerSet(selected);
        return selected.size() > 0;
    };
    // The tests on "hint" and "play" are opposites as to the selection, so the two callbacks
    // cannot send the focus back and forth. Coming from another button, the focus stays where the
    // player put it.
    ownHandHeap->addGotFocus(hintButton, [=] {
        if (cameFromCard() && hasSelection()) ownHandHeap->setFocus(outCardButton);
    });
    ownHandHeap->addGotFocus(outCardButton, [=] {
        if (cameFromCard() && !hasSelection()) ownHandHeap->setFocus(hintButton);
    });
    ownHandHeap->addGotFocus(passButton, [=] {
        if (cameFromCard()) ownHandHeap->setFocus(hasSelection() ? outCardButton : hintButton);
    });
}

// The listeners are only created here, not registered; listenersRegistered tells the destructor
// whether the dispatcher knows them.
void LandlordsScene::setUpListeners() {
    trusteeshipKeyListener = engine::EventListenerKeyboard::create();
    trusteeshipKeyListener->onKeyPressed = [this](engine::KeyCode, engine::Event*) { setOwnTrusteeshipState(false); };
    trusteeshipKeyListener->onKeyReleased = [this](engine::KeyCode, engine::Event*) { setOwnTrusteeshipState(false); };
    // No dispatcher holds the listener yet, so the table needs a reference of its own to keep it
    // beyond this call.
    trusteeshipKeyListener->retain();
    trusteeshipTouchListener = engine::EventListenerTouchOneByOne::create();
    // Together with the true returned from onTouchBegan this uses the touch up: the tap that ends
    // auto-play does not also press a button beneath it.
    trusteeshipTouchListener->setSwallowTouches(true);
    trusteeshipTouchListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        setOwnTrusteeshipState(false);
        return true;
    };
    trusteeshipTouchListener->retain();
}

void LandlordsScene::onEnter() {
    SoundManage::onEnter();
    // The backs depend on the activity and room held by RoleControlData, so they are read anew
    // each time the table is entered.
    setPokerBackGround();
}

void LandlordsScene::onExitTransitionDidStart() {
    SoundManage::onExitTransitionDidStart();
    leaveTable();
}

void LandlordsScene::leaveTable() {
    // The flag makes a second call do nothing.
    if (tableLeft) return;
    tableLeft = true;
    stopTime(-1);
    // Every keyed timer of the table and of its subclasses, and the actions that carry the
    // dealing (the dealer and the cards in flight are the table's children).
    cleanup();
    SpecialEffectsManage::getInstance()->clear(this);
}

void LandlordsScene::onExit() {
    SoundManage::onExit();
    // Whatever belongs to a turn ends with the table.
    stopTime(-1);
    // This part does not look at tableLeft, so a move or stage timer started after leaveTable is
    // stopped here as well.
    cancelOwnMove();
    unschedule(stageKey);
    unschedule(endKey);
    SpecialEffectsManage::getInstance()->clear(this);
}

// The backs come from one of three places: fixed pictures for activity -100, the hall row of the
// room for activity 0, and the activity's own row for the rest.
void LandlordsScene::setPokerBackGround() {
    const int activity = RoleControlData::GetInstance()->activityIndex;
    parseJsonData* tables = parseJsonData::GetInstance();
    std::string small, middle;
    if (activity == -100) {
        small = "pokerbg/small/small_1.png";
        middle = "pokerbg/middle/middle_1.png";
    } else if (activity == 0) {
        const int room = RoleControlData::GetInstance()->roomIndex;
        // Without a valid room the heaps keep the backs they have.
        if (room < 0 || room >= parseJsonData::hallCapacity) return;
        small = tables->hallGamePokerSmall[room];
        middle = tables->hallGamePokerMiddle[room];
    } else {
        // Negative activities other than -100 end here too, before they can be used as an index.
        if (activity < 0 || activity >= parseJsonData::eventCapacity) {
            ENGINE_LOGE("LandlordsScene: no activity row %d for the card backs", activity);
            return;
        }
        small = tables->eventGamePokerSmall[activity];
        middle = tables->eventGamePokerMiddle[activity];
    }
    // An empty name in the table leaves the heap's present back in place.
    if (!small.empty()) bottomHeap->setReverseImage(small);
    if (!middle.empty()) {
        upHandHeap->setReverseImage(middle);
        downHandHeap->setReverseImage(middle);
    }
}

// Views run 0 up, 1 own, 2 down. Any other number gives null, which the caller has to test for.
PokerHeap* LandlordsScene::getHandHeap(int view) const {
    PokerHeap* heaps[3] = {upHandHeap, ownHandHeap, downHandHeap};
    return view >= 0 && view < 3 ? heaps[view] : nullptr;
}

PokerHeap* LandlordsScene::getOutHeap(int view) const {
    PokerHeap* heaps[3] = {upOutHeap, ownOutHeap, downOutHeap};
    return view >= 0 && view < 3 ? heaps[view] : nullptr;
}

// The search takes a non-const node, hence the cast. A name that is missing or belongs to another
// kind of widget gives null.
engine::Button* LandlordsScene::getButton(const std::string& name) const {
    return dynamic_cast<engine::Button*>(engine::Helper::seekWidgetByName(const_cast<LandlordsScene*>(this), name));
}

// Jokers are told by NO_COLOR and only the two joker counts pass with it; a card of a suit must
// lie between ace and king, so values from a record are checked before a sprite is made of them.
bool LandlordsScene::isDeckCard(const poker& card) {
    if (card.color == poker::NO_COLOR) return card.count == poker::SMALL_JOKER || card.count == poker::BIG_JOKER;
    return card.color >= poker::HONG && card.color <= poker::MEI && card.count >= poker::COUNT_A &&
           card.count <= poker::COUNT_K;
}

bool LandlordsScene::isCardList(const std::vector<poker>& cards, size_t limit) {
    if (cards.size() > limit) return false;
    // Colour and count make one key, for example colour 2 with count 11 gives 211, and a key seen
    // before refuses the list. An empty list passes.
    std::set<int> seen;
    for (const poker& card : cards)
        if (!isDeckCard(card) || !seen.insert(card.color * 100 + card.count).second) return false;
    return true;
}

namespace {

// Why a restore record cannot be used, or null when it can.
const char* recordFault(const LandlordsScene::allInfo& info) {
    if (info.gameState < LandlordsScene::GAME_FRONT || info.gameState > LandlordsScene::GAME_END) return "stage";
    // The bottom cards must stay last in this array, because the duplicate test below cuts them
    // off the end of the joined list.
    const std::vector<poker>* lists[] = {&info.upPokers,   &info.upOutPokers,   &info.ownPokers,   &info.ownOutPokers,
                                         &info.downPokers, &info.downOutPokers, &info.bottomPokers};
    std::vector<poker> all;
    for (const std::vector<poker>* list : lists) {
        // Twenty is the largest hand: 54 cards less the three at the bottom leave 17 for each
        // seat, and the landlord takes those three.
        if (!LandlordsScene::isCardList(*list, 20)) return "card list";
        all.insert(all.end(), list->begin(), list->end());
    }
    // The bottom cards are also in the landlord's hand once it is known: the others are distinct.
    all.erase(all.end() - static_cast<long>(info.bottomPokers.size()), all.end());
    // Tests the six remaining lists as one, so a card that lies both in a hand and in a played
    // row, or in two hands, refuses the record.
    if (!LandlordsScene::isCardList(all, 54)) return "card list";
    if (!info.bottomPokers.empty() && info.bottomPokers.size() != 3) return "bottom cards";
    // Both seats are tested in every stage, so even a bidding record needs a valid landlord seat,
    // although restoreBidding does not read it.
    if (!LandlordsScene::isSeat(info.currentSeat) || !LandlordsScene::isSeat(info.landlordSeat)) return "seat";
    for (int bombs : {info.upBombCount, info.ownBombCount, info.downBombCount})
        if (bombs < 0 || bombs > 5) return "bomb count";
    if (info.clockTime < 0 || info.clockTime > 60) return "clock";
    if (info.stepCount < 0 || info.stepCount > 20) return "step count";
    // restoreBidding walks back one seat for each step; a third step would come round to the seat
    // whose turn it is.
    if (info.gameState == LandlordsScene::GAME_ROB_LANDLORD && info.stepCount > 2) return "step count";
    return nullptr;
}

}  // namespace

// Rebuilds a running hand from a record: checks it, resets the table, fills the heaps, then
// restores what belongs to the stage. False means the record was refused.
bool LandlordsScene::setAllInfo(allInfo* info) {
    if (!info) {
        ENGINE_LOGE("LandlordsScene: refused a missing restore record");
        return false;
    }
    if (const char* fault = recordFault(*info)) {
        ENGINE_LOGE("LandlordsScene: refused a restore record: bad %s", fault);
        return false;
    }
    // Comes after both refusals, so a bad record leaves the table as it was.
    initGameFront();
    auto fill = [](PokerHeap* heap, const std::vector<poker>& cards) {
        for (const poker& card : cards) heap->addPoker(card);
    };
    fill(upHandHeap, info->upPokers);
    fill(upOutHeap, info->upOutPokers);
    fill(ownHandHeap, info->ownPokers);
    ownHandHeap->updatePosition();
    fill(ownOutHeap, info->ownOutPokers);
    fill(downHandHeap, info->downPokers);
    fill(downOutHeap, info->downOutPokers);
    fill(bottomHeap, info->bottomPokers);
    bottomHeap->setVisible(true);

    tableState = static_cast<GAME_STATE>(info->gameState);
    setUpBombCount(info->upBombCount);
    setOwnBombCount(info->ownBombCount);
    setDownBombCount(info->downBombCount);
    setUpTrusteeshipState(info->upTrusteeship);
    setDownTrusteeshipState(info->downTrusteeship);
    // The waiting pictures that loadWidgets put up go now, before restoreBidding sets pictures for
    // the seats that declined.
    for (engine::ImageView* status : statusImage) status->setVisible(false);
    stopTime(-1);

    // Shared by the two stages in which the landlord is settled: the own cards can be selected and
    // the bottom cards turn face up. The record names a seat, which viewOfSeat turns into the
    // place on this player's screen.
    auto landlordKnown = [this, info] {
        ownHandHeap->setSelectState(true);
        bottomHeap->setReverseState(false);
        landlordSeat = info->landlordSeat;
        landlordIcon[viewOfSeat(landlordSeat)]->setVisible(true);
        refreshOpponentCounts();
    };
    if (tableState == GAME_DOUBLE) {
        landlordKnown();
        startDoubleStage();
        // In the doubling stage it is no single seat's turn, so the clock starts with -1 in place
        // of a seat.
        startTime(-1, info->clockTime);
        doubleButton->setVisible(false);
        noDoubleButton->setVisible(false);
        // Replays the decisions already made; an undecided seat is passed over. With seats 0 and 2
        // decided and only seat 0 doubled, seat 0 gets Double, seat 2 NoDouble and seat 1 nothing.
        for (int seat = 0; seat < 3; ++seat) {
            if (!info->doubleDecided[seat]) continue;
            if (info->doubled[seat])
                Double(seat);
            else
                NoDouble(seat);
        }
    } else if (tableState == GAME_PLAY_HAND) {
        landlordKnown();
        // The doubling is over, so the flags are written directly and not replayed. They are
        // indexed by side, not by seat, and all three must be set before the multiple is worked
        // out.
        for (int seat = 0; seat < 3; ++seat) doubleFlags[sideOfSeat(seat)] = info->doubled[seat];
        updateGameMultiple();
        // stepCount changes its meaning with the stage: here it is how often the landlord has
        // played, while restoreBidding takes it as the number of seats that declined.
        landlordOutCount = info->stepCount;
        startPlayHand(info->currentSeat);
        startTime(info->currentSeat, info->clockTime);
    } else {
        restoreBidding(*info);
    }
    ownReadyImage->setVisible(false);
    return true;
}

// Also serves the stages that are neither doubling nor play: they get the face-down bottom cards
// and the count, then return before any clock or button is set.
void LandlordsScene::restoreBidding(const allInfo& info) {
    bottomHeap->setReverseState(true);
    noRobCount = info.stepCount;
    if (tableState != GAME_ROB_LANDLORD) return;
    refreshOpponentCounts();
    currentSeat = info.currentSeat;
    startTime(currentSeat, info.clockTime);
    // The call buttons appear only if it is this player's turn to answer.
    if (currentSeat == getSeatNumber()) {
        callButton->setVisible(true);
        noCallButton->setVisible(true);
    }
    // The seats just before the current one have declined. With current seat 0 and two steps, (0 +
    // 3 - 1) % 3 = 2 and (0 + 3 - 2) % 3 = 1 get the picture; the added 3 keeps the seat from
    // going negative.
    for (int back = 1; back <= info.stepCount; ++back)
        setStatusPicture(viewOfSeat((currentSeat + 3 - back) % 3), "other/no_call.png");
}
