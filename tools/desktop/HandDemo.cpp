/*
 * Builds the demonstration table and the two desktop applications that open either this table or
 * the single-player one. The layer creates its heaps and deals once; the dealer's stop callback
 * then lays out the bottom cards and hands control to the player, whose valid selections move to
 * the middle until the hand is empty and a new deal is scheduled. The dealing flag spans the whole
 * deal and blocks both a second deal and a play. The applications share one class and differ in
 * the firstScene pointer, which has to be set before the launch reads it.
 */
#include "HandDemo.h"

#include <ctime>
#include <utility>
#include <vector>

#include "DistributePoker.h"
#include "GameAction.h"
#include "GameCache.h"
#include "GuideAnimation.h"
#include "KeyPokerHeap.h"
#include "OtherControl.h"
#include "RemoteKeyEntry.h"
#include "RoleControlData.h"
#include "SpecialEffectsManage.h"
#include "StandAloneLandlords.h"
#include "app/Application.h"
#include "base/Log.h"
#include "base/Random.h"
#include "parseJsonData.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"
#include "ui/Button.h"

namespace {

constexpr float kDealInterval = 0.05f;

// The loops count through the enums as integers, so HONG to MEI and COUNT_A to COUNT_K must stay
// consecutive. The jokers have no colour and are added by hand.
std::vector<poker> shuffledDeck() {
    std::vector<poker> deck;
    for (int colour = poker::HONG; colour <= poker::MEI; ++colour)
        for (int count = poker::COUNT_A; count <= poker::COUNT_K; ++count)
            deck.push_back(poker{static_cast<poker::FLOWER_COLOR>(colour), static_cast<poker::COUNT>(count)});
    deck.push_back(poker{poker::NO_COLOR, poker::SMALL_JOKER});
    deck.push_back(poker{poker::NO_COLOR, poker::BIG_JOKER});
    // Fisher-Yates from the back: position i swaps with one drawn between 0 and i, and the
    // positions above i are final. The deck holds at least the jokers here, so size() - 1 cannot
    // wrap.
    for (size_t i = deck.size() - 1; i > 0; --i)
        std::swap(deck[i], deck[static_cast<size_t>(OtherControl::rand_min_max(0, static_cast<int>(i)))]);
    return deck;
}

}  // namespace

engine::Scene* HandDemoLayer::createScene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(HandDemoLayer::create());
    return scene;
}

// The arrangement and size come as plain ints because the header only forward-declares the heap
// class and cannot name its nested enums; callers must pass values of those enums. Order 10 puts
// heaps above the background (-1) and below the play button (20).
PokerHeap* HandDemoLayer::addHeap(int way, float spacing, int size, bool faceDown, float x, float y) {
    PokerHeap* heap = PokerHeap::create(static_cast<PokerHeap::ARRANGE_WAY>(way), spacing,
                                        static_cast<PokerSprite::IMG_SIZE_TYPE>(size), faceDown);
    heap->setPosition(x, y);
    addChild(heap, 10);
    return heap;
}

// Both first scenes need this before they are built: init() reads GameCache::background right
// after it.
static void loadTableData() {
    GameAction::GetInstance()->init();
    GameCache::getInstance()->init();
    parseJsonData* rows = parseJsonData::GetInstance();
    rows->init();
    rows->parse_effect_Data();
    rows->parse_Head_Data();
}

bool HandDemoLayer::init() {
    if (!Layer::init()) return false;
    loadTableData();

    engine::Sprite* background = engine::Sprite::create(GameCache::background);
    background->setPosition(640, 360);
    addChild(background, -1);

    // The side hands mirror each other in the 1280-wide design: 150 from the left edge and 1280 -
    // 1130 = 150 from the right.
    upHand = addHeap(PokerHeap::VERTICAL_CENTER, 20, PokerSprite::SMALL, true, 150, 420);
    downHand = addHeap(PokerHeap::VERTICAL_CENTER, 20, PokerSprite::SMALL, true, 1130, 420);
    outHeap = addHeap(PokerHeap::HORIZONTAL_CENTER, 30, PokerSprite::MIDDLE, false, 640, 360);
    bottomHeap = addHeap(PokerHeap::HORIZONTAL_CENTER, 60, PokerSprite::SMALL, true, 640, 640);
    ownHand = KeyPokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
    ownHand->setPosition(640, 115);
    ownHand->setEnableCapacityHint(true);
    addChild(ownHand, 10);

    playButton = engine::Button::create(playButtonPicture);
    playButton->setName("Btn_play");
    playButton->setTitleText("play");
    playButton->setPosition(engine::Vec2(640, 270));
    playButton->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) playSelection();
    });
    addChild(playButton, 20);
    ownHand->push(playButton);
    ownHand->bindNode(this, 0);
    deal();
    return true;
}

// Clears the effects held under this layer's pointer, the same owner playSelection() gives when it
// pushes them.
void HandDemoLayer::onExit() {
    SpecialEffectsManage::getInstance()->clear(this);
    Layer::onExit();
}

void HandDemoLayer::deal() {
    if (dealing) return;
    dealing = true;
    for (PokerHeap* heap : {static_cast<PokerHeap*>(ownHand), upHand, downHand, outHeap, bottomHeap}) heap->clear();
    // Selecting stays off until the stop callback, so no card can be picked from a half-dealt
    // hand.
    ownHand->setSelectState(false);
    const std::vector<poker> deck = shuffledDeck();
    DistributePoker1* dealer = DistributePoker1::create(PokerSprite::BIG, 400, 50);
    // Leaves the last three cards for the bottom. With 54 cards i runs from 0 to 50, which is 51
    // cards or 17 for each of three hands. Adding 3 to i avoids an unsigned subtraction in the
    // condition.
    for (size_t i = 0; i + 3 < deck.size(); ++i) dealer->addPoker(deck[i]);
    engine::Vector<PokerHeap*> heaps;
    heaps.pushBack(upHand);
    heaps.pushBack(ownHand);
    heaps.pushBack(downHand);
    dealer->setPokerHeap(heaps);
    LandlordPokerSet bottom;
    for (size_t i = deck.size() - 3; i < deck.size(); ++i) bottom.addPoker(deck[i]);
    // The bottom set is captured by value because the callback can run after deal() has returned
    // and its local is gone.
    dealer->setStopCallback([this, bottom](DistributePoker*) {
        bottomHeap->addPokers(&bottom);
        ownHand->setSelectState(true);
        ownHand->setFocus(ownHand->getPokerSpriteFromIndex(0));
        dealing = false;
        ENGINE_LOGI("hand demo: dealt %u cards to the own hand", ownHand->getQuantity());
    });
    dealer->setPosition(640, 100);
    addChild(dealer, 30);
    dealer->run(kDealInterval);
}

bool HandDemoLayer::playSelection() {
    LandlordPokerSet played;
    ownHand->getSelectLandlordPokerSet(played);
    const LandlordPokerSet::TYPE type = played.getType();
    if (dealing || type == LandlordPokerSet::ERROR_TYPE) return false;
    // Read before the cards move, so the comparison below uses the type as it stood at the moment
    // of play.
    const LandlordPokerSet::TYPE completed = ownHand->capacityType;
    outHeap->clear();
    ownHand->movePokers(outHeap, &played);
    ownHand->setLastPokers(nullptr, LandlordPokerSet::UNKNOWN_TYPE);
    SpecialEffectsManage::getInstance()->pushSpecialEffects(this, OtherControl::cts_TypeChange(&played, type), 1);
    if (completed != type) {
        if (GuideAnimation* guide = GuideAnimation::loadGuideAnimationAndPlayVoice(type)) {
            guide->setPosition(1140, 170);
            addChild(guide, 10000);
            guide->startAnimation();
        }
    }
    ENGINE_LOGI("hand demo: played %zu cards of type %d", played.size(), static_cast<int>(type));
    // The second's delay leaves the last play visible, since deal() clears the middle heap at
    // once.
    if (ownHand->getQuantity() == 0) scheduleOnce([this](float) { deal(); }, 1.0f, "HandDemoLayer::redeal");
    return true;
}

namespace {

// The scene the one-scene application runs.
engine::Scene* (*firstScene)() = &HandDemoLayer::createScene;

engine::Scene* openSinglePlayer() {
    loadTableData();
    // What the hall's single-player button prepares before it opens the table.
    RoleControlData* role = RoleControlData::GetInstance();
    role->lastActivityRoom = 0;
    role->activityIndex = 0;
    role->roomIndex = -1;
    if (role->name.empty()) role->name = "Player";
    StandAloneLandlords::preparedMoney();
    return StandAloneLandlords::createScene();
}

class HandDemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        if (!director->getOpenGLView()) {
            engine::GLView* view = engine::GLView::create("hand_demo");
            view->setFrameSize(1280, 720);
            director->setOpenGLView(view);
        }
        director->getOpenGLView()->setDesignResolutionSize(1280, 720, engine::ResolutionPolicy::SHOW_ALL);
        director->setAnimationInterval(1.0 / 60);
        // Seeding comes before the first scene is created, because the demonstration layer already
        // shuffles while it is being initialised.
        engine::seedRandom(static_cast<long>(std::time(nullptr)));
        director->runWithScene(firstScene());
        return true;
    }
    void applicationDidEnterBackground() override { engine::Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { engine::Director::getInstance()->startAnimation(); }
};

engine::Application* createHandDemo() { return new HandDemoApplication(); }

}  // namespace

namespace engine {
namespace desktop {

// The scene is chosen here, not at launch, and the pointer is shared: if both functions are
// called, the later one decides for both. The serial entry stays nullptr.
DesktopApplication handDemoApplication() {
    firstScene = &HandDemoLayer::createScene;
    return {&createHandDemo, &onKey};
}

DesktopApplication singlePlayerApplication() {
    firstScene = &openSinglePlayer;
    return {&createHandDemo, &onKey};
}

}  // namespace desktop
}  // namespace engine
