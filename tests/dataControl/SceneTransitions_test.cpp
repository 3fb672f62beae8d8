// The scene transitions and the deferred replacement on the stepped frame clock: the grid's
// geometry, the fade and the diagonals frame by frame, the replacement at the end, requests made
// while a transition runs, and input, which is off for the whole transition and back on after it
// on every road.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "GameTest.h"
#include "SceneDiamondsIn.h"
#include "SceneFadeOut.h"
#include "SceneSkipManage.h"
#include "input/EventDispatcher.h"
#include "input/EventListenerKeyboard.h"
#include "qpkConfiguration.h"
#include "qxTransitionScene.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/TransitionFade.h"

namespace {

using engine::Node;
using engine::Scene;

// A scene that remembers what the director told it.
class TrackedScene : public Scene {
public:
    static TrackedScene* create(const std::string& name, std::vector<std::string>* journal) {
        auto* scene = new TrackedScene();
        scene->init();
        scene->setName(name);
        scene->journal = journal;
        scene->autorelease();
        return scene;
    }
    void onEnter() override {
        Scene::onEnter();
        journal->push_back(getName() + ":enter");
    }
    void onEnterTransitionDidFinish() override {
        Scene::onEnterTransitionDidFinish();
        journal->push_back(getName() + ":shown");
    }

    std::vector<std::string>* journal = nullptr;
};

class TransitionTest : public engine::testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        auto* c = qpkConfiguration::getInstance();
        saved[0] = c->outTime;
        saved[1] = c->inTime;
        saved[2] = c->gridWidth;
        saved[3] = c->gridHeight;
        configure(0.3f, 0.5f, 80, 80);
        keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode, engine::Event*) { ++keysHeard; };
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
        oldScene = scene("old");
        director()->runWithScene(oldScene);
        journal.clear();
    }
    void TearDown() override {
        // The counted switch stayed balanced: nobody switched input on twice.
        EXPECT_FALSE(log().contains("input switched on while it was on"));
        SceneSkipManage::getInstance()->cancelPending();
        auto* c = qpkConfiguration::getInstance();
        c->outTime = saved[0];
        c->inTime = saved[1];
        c->gridWidth = saved[2];
        c->gridHeight = saved[3];
        GameTest::TearDown();
    }
    static void configure(float out, float in, float gw, float gh) {
        auto* c = qpkConfiguration::getInstance();
        c->outTime = out;
        c->inTime = in;
        c->gridWidth = gw;
        c->gridHeight = gh;
    }
    TrackedScene* scene(const std::string& name) { return TrackedScene::create(name, &journal); }
    bool inputOn() const { return director()->getEventDispatcher()->isEnabled(); }
    // A key sent now; whether any listener heard it.
    bool keyHeard() {
        int before = keysHeard;
        sendKeyNow(engine::KeyCode::KEY_ENTER, true);
        return keysHeard > before;
    }
    // Steps until the named scene runs (not as a transition); the number of steps, or -1.
    int stepsUntilRunning(const std::string& name, int limit = 600) {
        for (int i = 1; i <= limit; ++i) {
            step();
            if (runningScene() && runningScene()->getName() == name) return i;
        }
        return -1;
    }
    qxTransitionScene* running() const { return dynamic_cast<qxTransitionScene*>(runningScene()); }

    float saved[4] = {};
    std::vector<std::string> journal;
    engine::EventListenerKeyboard* keys = nullptr;
    int keysHeard = 0;
    TrackedScene* oldScene = nullptr;
};

// --- the grid --------------------------------------------------------------------------------

struct GridCase {
    const char* name;
    float gridWidth, gridHeight;
    int columns, rows;
    float cellWidth, cellHeight;
};

TEST_F(TransitionTest, GridCoversTheWindowWithCellsTaggedByTheirDiagonal) {
    const GridCase cases[] = {
        {"eightyPixelCells", 80, 80, 17, 10, 80, 80},
        {"packagedCells", 64, 36, 21, 21, 64, 36},
        {"unevenCells", 100, 70, 13, 11, 100, 70},
        // A missing configuration: one cell as large as the window each way.
        {"zeroSize", 0, 0, 2, 2, 1280, 720},
        {"negativeSize", -5, 80, 2, 10, 1280, 80},
        {"notANumber", std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2, 2, 1280,
         720},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneDiamondsIn* half = SceneDiamondsIn::create(0.5f, c.gridWidth, c.gridHeight);
        ASSERT_NE(half, nullptr);
        EXPECT_EQ(half->getColumns(), c.columns);
        EXPECT_EQ(half->getRows(), c.rows);
        half->setScene(scene("next"));
        half->StartChange();
        Node* grid = half->getGridNode();
        ASSERT_NE(grid, nullptr);
        const int n = c.columns + c.rows;
        EXPECT_EQ(half->getDiagonals(), n);
        ASSERT_EQ(grid->getChildrenCount(), static_cast<size_t>(n * (n + 1) / 2));
        bool coversTopLeft = false, coversBottomRight = false;
        for (Node* cell : grid->getChildren()) {
            const engine::Vec2 p = cell->getPosition();
            const float column = (p.x - c.cellWidth / 2) / c.cellWidth;
            const float row = (720 - p.y - c.cellHeight / 2) / c.cellHeight;
            ASSERT_FLOAT_EQ(column, std::round(column));
            ASSERT_FLOAT_EQ(row, std::round(row));
            EXPECT_EQ(cell->getTag(), static_cast<int>(column + row));
            coversTopLeft |= column == 0 && row == 0;
            coversBottomRight |= column == c.columns - 1 && row == c.rows - 1;
        }
        EXPECT_TRUE(coversTopLeft);
        EXPECT_TRUE(coversBottomRight);
        half->cancelChange();
    }
}

TEST_F(TransitionTest, StandardCompositionTakesTheConfiguredTimesAndGrid) {
    qxTransitionScene* t = qxTransitionScene::createStandard(scene("next"));
    ASSERT_NE(t, nullptr);
    EXPECT_FLOAT_EQ(t->getOutChange()->getDuration(), 0.3f);
    EXPECT_FLOAT_EQ(t->getInChange()->getDuration(), 0.5f);
    EXPECT_FLOAT_EQ(t->getInDelay(), 0.3f);
    auto* in = dynamic_cast<SceneDiamondsIn*>(t->getInChange());
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(dynamic_cast<SceneDiamondsReverseIn*>(in), nullptr);
    EXPECT_EQ(in->getDiagonals(), 27);
    EXPECT_EQ(t->getOutChange()->getScene(), oldScene);
    EXPECT_NE(dynamic_cast<SceneDiamondsReverseIn*>(qxTransitionScene::createTowardsHall(scene("hall"))->getInChange()),
              nullptr);
    EXPECT_EQ(qxTransitionScene::create(nullptr, in, scene("x")), nullptr);
    EXPECT_EQ(qxTransitionScene::create(SceneFadeOut::create(1), in, nullptr), nullptr);
}

// --- the timeline ----------------------------------------------------------------------------

TEST_F(TransitionTest, FadeThenDiagonalsThenReplacementFrameByFrame) {
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(scene("next")));
    step();  // the director performs the replacement after this step: the transition enters
    qxTransitionScene* t = running();
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"next:enter"}));

    // The out half: 18 frames of 1/60 s make its 0.3 s. The black layer darkens the old screen.
    struct FadeRow {
        int frame;
        int opacity;
    };
    const FadeRow fade[] = {{1, 14}, {4, 56}, {10, 141}, {17, 240}};
    int frame = 0;
    for (const FadeRow& row : fade) {
        while (frame < row.frame) {
            step();
            ++frame;
        }
        SCOPED_TRACE(row.frame);
        Node* black = oldScene->getChildByTag(SceneFadeOut::layerTag);
        ASSERT_NE(black, nullptr);
        EXPECT_EQ(black->getLocalZOrder(), SceneFadeOut::layerZOrder);
        EXPECT_EQ(black->getOpacity(), row.opacity);
        EXPECT_FALSE(t->isInStarted());
        EXPECT_TRUE(oldScene->isVisible());
    }
    step();  // frame 18: the fade ends and the in half starts in the same frame
    EXPECT_TRUE(t->isOutEnded());
    EXPECT_TRUE(t->isInStarted());
    EXPECT_EQ(oldScene->getChildByTag(SceneFadeOut::layerTag), nullptr);
    EXPECT_FALSE(oldScene->isVisible());

    // The in half: diagonal d starts in the first frame f with d <= 27 f / 30, one per frame.
    auto* in = static_cast<SceneDiamondsIn*>(t->getInChange());
    ASSERT_NE(in->getGridNode(), nullptr);
    EXPECT_EQ(in->getGridNode()->getParent(), t);
    EXPECT_EQ(in->getGridNode()->getLocalZOrder(), SceneDiamondsIn::gridZOrder);
    struct DiagonalRow {
        int frame;
        int diagonal;
    };
    const DiagonalRow diagonals[] = {{1, 0}, {2, 1}, {10, 9}, {11, 9}, {12, 10}, {28, 25}, {29, 26}, {30, 27}};
    frame = 0;
    for (const DiagonalRow& row : diagonals) {
        while (frame < row.frame) {
            step();
            ++frame;
            ASSERT_EQ(running(), t) << "replaced early at in-frame " << frame;
        }
        EXPECT_EQ(in->getCurrentDiagonal(), row.diagonal) << "in-frame " << row.frame;
    }
    // The last diagonal started in in-frame 29; its cells take 0.5 s (30 frames) to go, and the
    // step in which the grid empties asks for the new scene, which runs after that step.
    while (frame < 58) {
        step();
        ++frame;
        ASSERT_EQ(running(), t) << "replaced early at in-frame " << frame;
        ASSERT_FALSE(inputOn());
    }
    step();
    EXPECT_EQ(runningScene()->getName(), "next");
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(journal, (std::vector<std::string>{"next:enter", "next:shown"}));
}

TEST_F(TransitionTest, ReverseGridStartsAtTheBottomRightCorner) {
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createTowardsHall(scene("hall")));
    step();
    qxTransitionScene* t = running();
    ASSERT_NE(t, nullptr);
    advanceUntil([&] { return t->isInStarted(); }, 1);
    auto* in = static_cast<SceneDiamondsIn*>(t->getInChange());
    step();
    ASSERT_EQ(in->getCurrentDiagonal(), 0);
    for (Node* cell : in->getGridNode()->getChildren())
        EXPECT_EQ(cell->getNumberOfRunningActions() > 0, cell->getTag() == 26) << "tag " << cell->getTag();
    EXPECT_EQ(stepsUntilRunning("hall") > 0, true);
}

TEST_F(TransitionTest, ShortInTimeStillWaitsForTheLastCell) {
    configure(0.1f, 0.05f, 80, 80);
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(scene("next")));
    // The entering step, 6 frames of fade, 27 diagonals at one a frame, then the last cells'
    // 30 frames, which begin in the frame after their diagonal started.
    EXPECT_EQ(stepsUntilRunning("next"), 1 + 6 + 27 + 30);
}

struct ZeroCase {
    const char* name;
    float out, in, gw, gh;
};

// A missing configuration (every value 0, or nonsense) still ends, with input back on.
TEST_F(TransitionTest, MissingConfigurationEndsSoonWithInputOn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ZeroCase cases[] = {
        {"allZero", 0, 0, 0, 0}, {"negative", -1, -1, -80, -80}, {"notANumber", nan, nan, nan, nan}};
    int n = 0;
    for (const ZeroCase& c : cases) {
        SCOPED_TRACE(c.name);
        configure(c.out, c.in, c.gw, c.gh);
        const std::string name = "next" + std::to_string(n++);
        SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(scene(name)));
        // Four diagonals of one window-sized cell each, one a frame, then 0.5 s for the last.
        const int steps = stepsUntilRunning(name);
        EXPECT_GT(steps, 0);
        EXPECT_LE(steps, 1 + 1 + 4 + 30);
        EXPECT_TRUE(inputOn());
    }
}

// --- deferred replacement --------------------------------------------------------------------

TEST_F(TransitionTest, RequestWithoutTransitionGoesToTheDirectorAtOnce) {
    SceneSkipManage::getInstance()->replaceScene(scene("plain"));
    EXPECT_EQ(SceneSkipManage::getInstance()->getPendingScene(), nullptr);
    EXPECT_EQ(stepsUntilRunning("plain"), 1);
    SceneSkipManage::getInstance()->replaceScene(nullptr);  // refused, logged
    step();
    EXPECT_EQ(runningScene()->getName(), "plain");
}

TEST_F(TransitionTest, TwoRequestsDuringATransitionShowOnlyTheSecond) {
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(scene("hall")));
    step();
    ASSERT_NE(running(), nullptr);
    advance(0.2f);
    SceneSkipManage::getInstance()->replaceScene(scene("first"));
    SceneSkipManage::getInstance()->replaceScene(scene("second"));
    const int hallAfter = stepsUntilRunning("hall");
    ASSERT_GT(hallAfter, 0);
    // The pending scene goes to the director in the frame after the transition's own replacement
    // and runs after that frame's step.
    EXPECT_EQ(stepsUntilRunning("second"), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"hall:enter", "hall:shown", "second:enter", "second:shown"}));
    EXPECT_EQ(SceneSkipManage::getInstance()->getPendingScene(), nullptr);
}

TEST_F(TransitionTest, PendingTransitionStartsFromTheScreenJustRevealed) {
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(scene("hall")));
    step();
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createTowardsHall(scene("table")));
    ASSERT_GT(stepsUntilRunning("hall"), 0);
    step();
    qxTransitionScene* second = running();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getOutScene()->getName(), "hall");
    EXPECT_FALSE(inputOn());
    EXPECT_GT(stepsUntilRunning("table"), 0);
    EXPECT_TRUE(inputOn());
}

TEST_F(TransitionTest, EngineFadeOfTheFirstScreenAlsoDefersRequests) {
    SceneSkipManage::getInstance()->replaceScene(SceneSkipManage::firstScreenFade(scene("preload")));
    step();
    ASSERT_TRUE(director()->isRunningSceneTransition());
    EXPECT_FLOAT_EQ(static_cast<engine::TransitionScene*>(runningScene())->getDuration(), 1.0f);
    SceneSkipManage::getInstance()->replaceScene(scene("login"));
    EXPECT_EQ(stepsUntilRunning("preload"), 60);
    EXPECT_EQ(stepsUntilRunning("login"), 1);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(SceneSkipManage::firstScreenFade(nullptr), nullptr);
}

// --- input -----------------------------------------------------------------------------------

TEST_F(TransitionTest, NoKeyArrivesDuringTheTransitionAndKeysArriveAfter) {
    ASSERT_TRUE(keyHeard());
    SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(scene("next")));
    int frames = 0;
    while (true) {
        step();
        if (!director()->isRunningSceneTransition()) break;
        ASSERT_FALSE(inputOn()) << "frame " << frames;
        ASSERT_FALSE(keyHeard()) << "frame " << frames;
        ASSERT_LT(++frames, 600);
    }
    EXPECT_TRUE(inputOn());
    EXPECT_TRUE(keyHeard());
}

struct CutCase {
    const char* name;
    float after;       // seconds into the transition
    bool withAnother;  // cut by another transition instead of a plain scene
};

TEST_F(TransitionTest, TransitionCutShortGivesInputBackAndActsNoMore) {
    const CutCase cases[] = {
        {"duringTheFade", 0.1f, false}, {"duringTheGrid", 0.5f, false}, {"byAnotherTransition", 0.5f, true}};
    int n = 0;
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        TrackedScene* from = scene("from" + std::to_string(n));
        director()->replaceScene(from);
        step();
        const std::string next = "next" + std::to_string(n), cut = "cut" + std::to_string(n);
        ++n;
        SceneSkipManage::getInstance()->replaceScene(qxTransitionScene::createStandard(scene(next)));
        step();
        qxTransitionScene* t = running();
        ASSERT_NE(t, nullptr);
        t->retain();  // kept alive past its exit, as another owner might
        advance(c.after);
        // Another screen replaces the transition without waiting (straight to the director).
        director()->replaceScene(c.withAnother ? static_cast<Scene*>(qxTransitionScene::createStandard(scene(cut)))
                                               : scene(cut));
        step();
        if (c.withAnother) {
            EXPECT_FALSE(inputOn());
            EXPECT_GT(stepsUntilRunning(cut), 0);
        }
        EXPECT_TRUE(inputOn());
        EXPECT_EQ(runningScene()->getName(), cut);
        EXPECT_FALSE(t->getOutChange()->isRunning());
        EXPECT_FALSE(t->getInChange()->isRunning());
        EXPECT_EQ(from->getChildByTag(SceneFadeOut::layerTag), nullptr);
        advance(2);
        EXPECT_EQ(runningScene()->getName(), cut) << "the cut transition replaced the scene later";
        EXPECT_TRUE(inputOn());
        t->release();
    }
}

// --- halves on their own ---------------------------------------------------------------------

struct OpacityCase {
    float elapsed, duration;
    int opacity;
};

TEST(SceneFadeOutOpacity, GrowsWithTimeAndNeverPassesFullBlack) {
    const OpacityCase cases[] = {{0, 0.3f, 0},       {0.1f, 0.3f, 85}, {0.15f, 0.3f, 127}, {0.3f, 0.3f, 255},
                                 {0.32f, 0.3f, 255}, {5, 0.3f, 255},   {0, 0, 255},        {1, 0, 255}};
    for (const OpacityCase& c : cases)
        EXPECT_EQ(SceneFadeOut::opacityAt(c.elapsed, c.duration), c.opacity) << c.elapsed << " of " << c.duration;
}

TEST_F(TransitionTest, HalfEndsOnceItsDurationHasPassedAndCallsBackOnce) {
    SceneFadeOut* out = SceneFadeOut::create(0.1f);
    out->retain();
    out->setScene(oldScene);
    int calls = 0;
    Scene* told = nullptr;
    out->endCallback = [&](Scene* s) {
        ++calls;
        told = s;
    };
    out->StartChange();
    advance(5.0f / 60);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(out->isRunning());
    step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(told, oldScene);
    EXPECT_FALSE(oldScene->isVisible());
    advance(1);
    EXPECT_EQ(calls, 1);
    out->release();
}

// A grid half run outside a transition has no grid on the screen: it ends after its duration.
TEST_F(TransitionTest, GridHalfOutsideATransitionEndsAfterItsDuration) {
    SceneDiamondsIn* in = SceneDiamondsIn::create(0.2f, 80, 80);
    in->retain();
    TrackedScene* next = scene("next");
    next->setVisible(false);
    in->setScene(next);
    int calls = 0;
    in->endCallback = [&](Scene*) { ++calls; };
    in->StartChange();
    advance(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(next->isVisible());
    in->release();
}

}  // namespace
