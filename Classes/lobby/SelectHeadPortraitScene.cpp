/*
 * Builds the role creation screen from a layout and a figure list, then leads the new role to a
 * table by a chain of requests and answers. Choosing a figure and rolling for a name change only
 * what the screen shows and which name and figure the first request will carry. From start on,
 * nextStep sends one request, awaited_ holds the code of the answer it waits for, and the handler
 * of that answer records the progress and calls nextStep again. The progress flags outlive a
 * refusal or a timeout, which is how a later press resumes at the right step.
 */
#include "SelectHeadPortraitScene.h"

#include <json/json.h>

#include <cstdint>

#include "Area.h"
#include "AudioManager.h"
#include "CommandRoute.h"
#include "GameSceneNet.h"
#include "JsonRead.h"
#include "LineUp.h"
#include "NoticeTip.h"
#include "PzLogin.h"
#include "PzTable.h"
#include "QPKClient.h"
#include "RoleControlData.h"
#include "SceneSkipManage.h"
#include "ServerAddress.h"
#include "SystemControlData.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "armature/ArmatureDataManager.h"
#include "audio/SimpleAudioEngine.h"
#include "base/Log.h"
#include "parseJsonData.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "ui/Button.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/Text.h"

namespace {

constexpr const char* kUpdateNameKey = "SelectHeadPortraitScene::updateName";
constexpr const char* kRollLimitKey = "SelectHeadPortraitScene::rollLimit";
constexpr const char* kAnswerLimitKey = "SelectHeadPortraitScene::answerLimit";
constexpr int kRoleRefusedToast = 10;   // "chuangjianjiaoseshibai"
constexpr int kNetworkErrorToast = 13;  // "wangluoyichang"
// Values of awaited_. They must equal the codes routed in the constructor, because the handlers
// compare awaited_ with them to tell an expected answer from a late one.
constexpr int kCreateRoleAnswer = 4;
constexpr int kEnterHallAnswer = 31;
constexpr int kEnterRoomAnswer = 9;

// Returns null when the widget is not found and logs its name. init looks up all six single
// widgets before it tests them, so one run logs every one that is lacking.
template <class T>
T* widgetNamed(engine::Node* root, const std::string& name) {
    T* widget = engine::Helper::seekWidgetByNameAs<T>(root, name);
    if (!widget) ENGINE_LOGE("SelectHeadPortraitScene: the layout lacks %s", name.c_str());
    return widget;
}

bool ended(engine::Widget::TouchEventType type) { return type == engine::Widget::TouchEventType::ENDED; }

}  // namespace

SelectHeadPortraitScene::SelectHeadPortraitScene(const std::string& femaleName, const std::string& maleName)
    : names_{femaleName, maleName} {
    route(4, &SelectHeadPortraitScene::is_isUpdate);
    route(29, &SelectHeadPortraitScene::is_UpdateName);
    route(9, &SelectHeadPortraitScene::creatHome_Fc);
    route(31, &SelectHeadPortraitScene::getLineEnterHall);
    route(45, &SelectHeadPortraitScene::getLineUp_Fc);
    // Loaded before init runs, which creates the "lb-tx" armature from it; the destructor takes it
    // out again.
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kTalkAnimationFile);
}

SelectHeadPortraitScene::~SelectHeadPortraitScene() {
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo(kTalkAnimationFile);
}

SelectHeadPortraitScene* SelectHeadPortraitScene::create(const std::string& femaleName, const std::string& maleName) {
    auto* screen = new SelectHeadPortraitScene(femaleName, maleName);
    if (!screen->init()) {
        screen->release();
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

engine::Scene* SelectHeadPortraitScene::createScene(const std::string& femaleName, const std::string& maleName) {
    engine::Scene* scene = engine::Scene::create();
    // When the screen cannot be built the caller still gets a scene, but an empty one.
    if (auto* screen = create(femaleName, maleName)) scene->addChild(screen);
    return scene;
}

bool SelectHeadPortraitScene::init() {
    if (!RegistLayer::init()) return false;
    SystemControlData::GetInstance()->roleCreationAllowed = false;

    engine::Widget* root = engine::GUIReader::getInstance()->widgetFromJsonFile(kLayoutFile);
    if (!root) {
        ENGINE_LOGE("SelectHeadPortraitScene: the layout %s is missing", kLayoutFile);
        return false;
    }
    addChild(root);
    selectMarker_ = widgetNamed<engine::Widget>(root, "Panel_select");
    nameLabel_ = widgetNamed<engine::Text>(root, "Label_name");
    randomButton_ = widgetNamed<engine::Button>(root, "Button_randname");
    talk_ = widgetNamed<engine::Widget>(root, "Image_talk");
    talkLabel_ = widgetNamed<engine::Text>(root, "Label_talk");
    startButton_ = widgetNamed<engine::Button>(root, "Button_start");
    if (!selectMarker_ || !nameLabel_ || !randomButton_ || !talk_ || !talkLabel_ || !startButton_) return false;

    // Must come before the loop, which takes each button's picture from figures_.
    readsFigureConfiguration(kFigureFile);
    // k is the number used in the layout and on the remote, i the index used in the arrays: the
    // third figure is "Button_hand_3" and key 3, but figures_[2] and user data 2.
    for (int k = 1; k <= kFigureCount; ++k) {
        const size_t i = static_cast<size_t>(k - 1);
        headBackgrounds_[i] = widgetNamed<engine::Widget>(root, "Image_head_bj_" + std::to_string(k));
        figureButtons_[i] = widgetNamed<engine::Button>(root, "Button_hand_" + std::to_string(k));
        if (!headBackgrounds_[i] || !figureButtons_[i]) return false;
        engine::Button* button = figureButtons_[i];
        button->addTouchEventListener(
            [this](engine::Ref* s, engine::Widget::TouchEventType t) { onBtnSelectHead(s, t); });
        // The pointer carries the index itself and points to nothing; onBtnSelectHead casts it
        // back.
        button->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(k - 1)));
        const std::string& image = figures_[i].image;
        if (!image.empty()) button->loadTextures(image, image, image);
        focus_.bindButtonAndNumber(button, static_cast<unsigned>(k));
    }
    randomButton_->addTouchEventListener(
        [this](engine::Ref* s, engine::Widget::TouchEventType t) { onBtnRandName(s, t); });
    startButton_->addTouchEventListener([this](engine::Ref* s, engine::Widget::TouchEventType t) { onBtnStart(s, t); });
    focus_.bindButtonAndNumber(randomButton_, 0);
    focus_.bindButtonAndNumber(startButton_, 9);

    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kDiceAnimationFile);
    // The dice may be lacking: the screen still works, and a roll then ends by its time limit
    // alone.
    dice_ = engine::Armature::create("touzi_02");
    if (dice_) {
        dice_->setPosition(randomButton_->getPosition());
        dice_->setVisible(false);
        randomButton_->getParent()->addChild(dice_);
        dice_->getAnimation()->setMovementEventCallFunc(
            [this](engine::Armature* armature, engine::MovementEventType type, const std::string&) {
                // The dice is visible only during a roll, so a loop reported while it is hidden
                // ends nothing.
                if (type == engine::MovementEventType::LOOP_COMPLETE && armature->isVisible()) endRoll();
            });
    }

    focus_.findButtonAndPush(this);
    focus_.setFocus(randomButton_);
    focus_.bindNode(this, 0);

    // BACK quits the game from here.
    engine::Button* quit = engine::Button::create();
    // Never shown: it exists to give the BACK key a button whose listener ends the game.
    quit->setVisible(false);
    quit->addTouchEventListener([](engine::Ref*, engine::Widget::TouchEventType type) {
        if (ended(type)) engine::Director::getInstance()->end();
    });
    addChild(quit);
    focus_.bindButtonAndReturn(quit);

    // Runs once the focus list is filled, because it takes the chosen figure out of that list.
    // From here on selected_ is a valid index, which onBtnRandName and nextStep rely on without a
    // check.
    SelectHeadIndex(0);

    if (engine::Armature* talking = engine::Armature::create("lb-tx")) {
        talking->setPosition(engine::Vec2(100, 10));
        talk_->addChild(talking);
        talking->getAnimation()->playWithIndex(0);
    }
    buildAreas();
    return true;
}

// The areas nest by position: the figures' area spans y 130 to 660 and splits into a lower row
// (130 to 370) and an upper row (380 to 660), while the third row (30 to 120) lies below both.
// Moving widgets in the layout means moving these rectangles too.
void SelectHeadPortraitScene::buildAreas() {
    Area* root = Area::create(3, engine::Rect(10, 10, 1260, 700));
    Area* figures = Area::createVerticalArea(engine::Rect(50, 130, 1000, 530));
    figures->addChildArea(Area::createHorizontalArea(engine::Rect(50, 380, 1000, 280)));
    figures->addChildArea(Area::createHorizontalArea(engine::Rect(50, 130, 1000, 240)));
    root->addChildArea(figures);
    root->addChildArea(Area::createHorizontalArea(engine::Rect(970, 30, 300, 90)));
    focus_.setArea(root);
}

// Fills all kFigureCount figures whatever the file holds. With a list of five entries the last
// three figures get empty texts and gender 0, and entries beyond the eighth are ignored.
void SelectHeadPortraitScene::readsFigureConfiguration(const std::string& path) {
    Json::Value list;
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path);
    if (!dataControl::readJson(text, &list, path.c_str()) || !list.isArray()) {
        ENGINE_LOGE("json file has parse error!");
        // A document that parsed but is not an array, such as an object, must not reach the loop,
        // which indexes the list by number.
        list = Json::Value(Json::arrayValue);
    }
    auto textOf = [](const Json::Value& entry, const char* key) {
        // JsonCpp lets a member be looked up by key only in an object or null, so other entries
        // are replaced by null first; a missing or non-string member becomes an empty string.
        const Json::Value& v = entry.isObject() ? entry[key] : Json::Value::nullSingleton();
        return v.isString() ? v.asString() : std::string();
    };
    for (int i = 0; i < kFigureCount; ++i) {
        const Json::Value& entry =
            static_cast<Json::ArrayIndex>(i) < list.size() ? list[i] : Json::Value::nullSingleton();
        Figure& f = figures_[static_cast<size_t>(i)];
        f.image = textOf(entry, "image");
        f.voice = textOf(entry, "voice");
        f.text = textOf(entry, "text");
        // The gender is also the index into names_, so it must stay 0 or 1; anything but "man"
        // gives 0.
        f.gender = textOf(entry, "gender") == "man" ? 1 : 0;
    }
}

// Makes index the chosen figure and redraws what depends on it; an index out of range changes
// nothing. Passing the current index is allowed: the button is put back and taken out again, and
// the labels are refreshed, which updateName uses to show a new name.
void SelectHeadPortraitScene::SelectHeadIndex(int index) {
    if (index < 0 || index >= kFigureCount) return;
    // The chosen figure is out of the focus list and cannot be pressed: choosing it again would
    // do nothing, so it is shown as taken rather than as a button the arrows cannot reach.
    if (selected_ >= 0) {
        figureButtons_[static_cast<size_t>(selected_)]->setEnabled(true);
        focus_.push(figureButtons_[static_cast<size_t>(selected_)]);
    }
    // Set before the labels are written, since getSelectName reads selected_.
    selected_ = index;
    focus_.remove(figureButtons_[static_cast<size_t>(index)]);
    figureButtons_[static_cast<size_t>(index)]->setEnabled(false);
    nameLabel_->setString(getSelectName());
    talkLabel_->setString(figures_[static_cast<size_t>(index)].text);
    selectMarker_->setPosition(headBackgrounds_[static_cast<size_t>(index)]->getPosition() + engine::Vec2(150, 608));
    focus_.updatePosition();
    // The button just pressed has left the focus list, so the focus moves to one that is still in
    // it.
    focus_.setFocus(randomButton_);
}

// Goes from figure to gender to name: if figure 2 has gender 1, the result is names_[1], the male
// name. Figures of one gender therefore share one name.
std::string SelectHeadPortraitScene::getSelectName() const {
    if (selected_ < 0) return std::string();
    return names_[static_cast<size_t>(figures_[static_cast<size_t>(selected_)].gender)];
}

void SelectHeadPortraitScene::onBtnSelectHead(engine::Ref* sender, engine::Widget::TouchEventType type) {
    if (!ended(type)) return;
    auto* button = dynamic_cast<engine::Button*>(sender);
    if (!button) return;
    const int index = static_cast<int>(reinterpret_cast<intptr_t>(button->getUserData()));
    if (index == selected_) return;
    randomButton_->stopAllActions();
    SelectHeadIndex(index);
    // The voice is played here and not in SelectHeadIndex, so the first selection and a name
    // refresh stay silent.
    const std::string& voice = figures_[static_cast<size_t>(index)].voice;
    if (!voice.empty()) AudioManager::GetInstance()->playHeadSound(voice, false);
}

// The roll and the request run side by side: the animation or the time limit ends the roll, while
// the name changes whenever the answer arrives, before or after that.
void SelectHeadPortraitScene::onBtnRandName(engine::Ref*, engine::Widget::TouchEventType type) {
    if (!ended(type) || rolling_) return;
    engine::SimpleAudioEngine::getInstance()->playEffect("music/effects/rand_name.mp3");
    rolling_ = true;
    focus_.setEnable(false);
    randomButton_->setVisible(false);
    if (dice_) {
        dice_->setVisible(true);
        dice_->getAnimation()->stop();
        dice_->getAnimation()->playWithIndex(0);
    }
    // The dice's report may never come (a broken animation): the keys come back regardless.
    scheduleOnce([this](float) { endRoll(); }, kRandomNameLimitSeconds, kRollLimitKey);
    QPKClient::GetInstance()->Client_CallMethod_CreatName(figures_[static_cast<size_t>(selected_)].gender);
}

// Reached from both the animation and the time limit; whichever comes first ends the roll, and the
// check of rolling_ makes the other do nothing.
void SelectHeadPortraitScene::endRoll() {
    if (!rolling_) return;
    rolling_ = false;
    // Left running, this timer could cut the next roll short.
    unschedule(kRollLimitKey);
    randomButton_->setVisible(true);
    if (dice_) {
        dice_->getAnimation()->stop();
        dice_->setVisible(false);
    }
    focus_.setEnable(true);
}

void SelectHeadPortraitScene::is_UpdateName(Message* message, void*) {
    PzCreatName answer;
    answer.receiveParse(message);
    if (answer.name.empty()) return;
    // The slot follows the answer's sex and not the current figure: if the player has meanwhile
    // chosen a figure of the other gender, the name is kept for its own gender and the label stays
    // as it is.
    names_[answer.sex == 1 ? 1 : 0] = answer.name;
    scheduleOnce([this](float dt) { updateName(dt); }, 0.01f, kUpdateNameKey);
}

void SelectHeadPortraitScene::updateName(float) { SelectHeadIndex(selected_); }

void SelectHeadPortraitScene::onBtnStart(engine::Ref*, engine::Widget::TouchEventType type) {
    // awaited_ blocks a second request while one is open; leaving_ blocks start after the last
    // answer, when awaited_ is 0 again.
    if (!ended(type) || awaited_ != 0 || leaving_) return;
    AudioManager::GetInstance()->btnSound();
    nextStep();
}

// Chooses by the two progress flags: neither set asks for the role, roleCreated_ alone for the
// hall, both for room 0. Each branch calls await before it sends, so awaited_ is already set
// whenever the answer is handled.
void SelectHeadPortraitScene::nextStep() {
    QPKClient* client = QPKClient::GetInstance();
    if (!roleCreated_) {
        await(kCreateRoleAnswer);
        client->Client_CallMethod_CreatRole(getSelectName(), selected_);
    } else if (!inHall_) {
        await(kEnterHallAnswer);
        client->Client_CallMethod_Player(getSelectName());
    } else {
        await(kEnterRoomAnswer);
        client->Client_CallMethod_InHome(0);
    }
}

void SelectHeadPortraitScene::await(int answer) {
    awaited_ = answer;
    scheduleOnce(
        [this](float) {
            // Logged before stopAwaiting, which sets awaited_ to 0 and would lose the code. With
            // awaited_ at 0 the player can press start again.
            ENGINE_LOGE("SelectHeadPortraitScene: answer %d has not come in %.0f s", awaited_, kRoleAnswerLimitSeconds);
            stopAwaiting();
            showNoticeTip(kNetworkErrorToast);
        },
        kRoleAnswerLimitSeconds, kAnswerLimitKey);
}

void SelectHeadPortraitScene::stopAwaiting() {
    awaited_ = 0;
    unschedule(kAnswerLimitKey);
}

void SelectHeadPortraitScene::is_isUpdate(Message* message, void*) {
    PzRoleMessage answer;
    answer.receiveParse(message);
    const bool awaited = awaited_ == kCreateRoleAnswer;
    if (answer.isSuccess) {
        // The role exists: start never creates another one. A late answer only records it; the
        // next press of start goes on from there.
        roleCreated_ = true;
        if (awaited) nextStep();
        return;
    }
    // A refusal that is no longer awaited is dropped without a toast. Say start was pressed twice
    // around a timeout and the first answer created the role: awaited_ is then 31, and the second
    // request's refusal must not disturb that step.
    if (!awaited) return;
    stopAwaiting();
    // The role's name was refused (taken, or not allowed): the player may try again.
    showNoticeTip(kRoleRefusedToast);
}

// Copies the stakes of entry 0 into the session. The index must match the room that nextStep asks
// for, which is also 0.
void SelectHeadPortraitScene::inToHall() {
    RoleControlData::GetInstance()->roomIndex = 0;
    const parseJsonData* tables = parseJsonData::GetInstance();
    SystemControlData* session = SystemControlData::GetInstance();
    session->baseScore = tables->hallLowestScore[0];
    session->multiple = tables->hallGameMultiple[0];
    session->roomMultiple = tables->hallGameMultiple[0];
}

void SelectHeadPortraitScene::getLineEnterHall(Message* message, void*) {
    PzEnterHall answer;
    answer.receiveParse(message);
    // Unlike a late role answer, a late success here is not recorded: inHall_ stays false and the
    // next press of start asks for the hall again.
    if (awaited_ != kEnterHallAnswer) return;
    // A refusal leaves the player here; start asks to enter the hall again.
    stopAwaiting();
    if (!answer.isSucceed) return;
    // Set before nextStep, which would otherwise ask for the hall once more.
    inHall_ = true;
    inToHall();
    nextStep();
}

void SelectHeadPortraitScene::creatHome_Fc(Message* message, void*) {
    PzHome answer;
    answer.receiveParse(message);
    if (awaited_ != kEnterRoomAnswer) return;
    stopAwaiting();
    if (!answer.isSuccess) return;
    // The stakes of room 0 again; the room was asked for once.
    leaving_ = true;
    inToHall();
    GameSceneNet::enterTable();
}

// Accepted at any time, without a check of awaited_. Ending the wait keeps the network-error toast
// from coming up during the change of scene, and makes creatHome_Fc ignore a room answer that
// follows.
void SelectHeadPortraitScene::getLineUp_Fc(Message*, void*) {
    stopAwaiting();
    leaving_ = true;
    SceneSkipManage::getInstance()->replaceScene(LineUp::createScene());
}
