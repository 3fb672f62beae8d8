// Actions: exact end values, composites, removal during a step, tags and pausing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTest.h"
#include "actions/ActionManager.h"
#include "actions/CompositeActions.h"
#include "actions/EaseActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/Scene.h"

namespace engine {
namespace {

using testing::GameTest;

class ActionsTest : public GameTest {
protected:
    // The node is put into the running scene because actions of a node outside it wait. A test
    // that needs that case makes its own loose node.
    void SetUp() override {
        GameTest::SetUp();
        director()->runWithScene(Scene::create());
        node = Node::create();
        runningScene()->addChild(node);
    }
    // Frames until the node has no running action (or the limit).
    int framesUntilIdle(int limit = 1000) {
        // Counts from 1, so the result is the number of steps taken: an action that ends in its
        // first step gives 1, and so does a node that was idle already. -1 means that the limit
        // ran out, which no expected frame count can equal.
        for (int f = 1; f <= limit; ++f) {
            step();
            if (node->getNumberOfRunningActions() == 0) return f;
        }
        return -1;
    }
    // Not retained here: the running scene's child list keeps it alive, so a test must not remove
    // it and then go on using it.
    Node* node = nullptr;
};

// Values chosen so that start + (end - start) * t is not exactly end in float arithmetic.
struct EndCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in its table.
    const char* name;
    std::function<void(Node*)> prepare;
    // A function and not a finished action, because the table is built before any fixture exists.
    // The test calls it after prepare, when the node already has its starting values.
    std::function<Action*()> make;
    std::function<void(Node*)> check;
    // Duration times 60 steps a second: 0.3 s gives 18 and 0.25 s gives 15.
    int frames;
};

class ActionEnd : public ActionsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ActionEnd, EndsExactlyOnItsTargetInTheLastFrame) {
    const EndCase& c = GetParam();
    c.prepare(node);
    node->runAction(c.make());
    // The exact count catches an action that stops a frame early, and also one that needs an extra
    // frame because summed float steps fall just short of its duration.
    EXPECT_EQ(framesUntilIdle(), c.frames);
    c.check(node);
}

// Checks use EXPECT_EQ wherever the end value must be met to the bit; only the eased move is given
// the few units of rounding that EXPECT_FLOAT_EQ allows. The rotation from 350 to 10 must end at
// 10, not at the equivalent 370.
INSTANTIATE_TEST_SUITE_P(
    Cases, ActionEnd,
    ::testing::Values(
        EndCase{"move_to", [](Node* n) { n->setPosition(0.1f, 0.7f); },
                [] { return MoveTo::create(0.3f, Vec2(0.3f, 1234.567f)); },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(0.3f, 1234.567f)); }, 18},
        EndCase{"scale_to_one", [](Node* n) { n->setScale(0.8f); }, [] { return ScaleTo::create(0.2f, 1.0f); },
                [](Node* n) {
                    EXPECT_EQ(n->getScaleX(), 1.0f);
                    EXPECT_EQ(n->getScaleY(), 1.0f);
                },
                12},
        EndCase{"scale_to_xy", [](Node* n) { n->setScale(1.0f); }, [] { return ScaleTo::create(0.25f, -1.0f, 0.3f); },
                [](Node* n) {
                    EXPECT_EQ(n->getScaleX(), -1.0f);
                    EXPECT_EQ(n->getScaleY(), 0.3f);
                },
                15},
        EndCase{"fade_to_full", [](Node* n) { n->setOpacity(0); }, [] { return FadeTo::create(0.2f, 255); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }, 12},
        EndCase{"fade_out", [](Node* n) { n->setOpacity(200); }, [] { return FadeOut::create(0.2f); },
                [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }, 12},
        EndCase{"rotate_to_the_short_way", [](Node* n) { n->setRotation(350); },
                [] { return RotateTo::create(0.1f, 10); }, [](Node* n) { EXPECT_EQ(n->getRotation(), 10.0f); }, 6},
        EndCase{"tint_to", [](Node* n) { n->setColor(Color3B(3, 7, 250)); },
                [] { return TintTo::create(0.1f, 255, 128, 1); },
                [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(255, 128, 1)); }, 6},
        EndCase{"eased_move", [](Node* n) { n->setPosition(0, 0); },
                [] { return EaseExponentialOut::create(MoveBy::create(0.5f, Vec2(0, 37.3f))); },
                [](Node* n) { EXPECT_FLOAT_EQ(n->getPositionY(), 37.3f); }, 30},
        EndCase{"move_by_there_and_back", [](Node* n) { n->setPosition(5, 5); },
                [] {
                    // Two halves of 0.5 s make 60 frames. The way back must cancel the way out
                    // exactly, leaving no rounding residue at (5, 5).
                    auto* there = MoveBy::create(0.5f, Vec2(0, 20));
                    return Sequence::create(there, there->reverse(), nullptr);
                },
                [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(5, 5)); }, 60},
        EndCase{"popup_open",
                [](Node* n) {
                    // Both parts last 0.2 s and run side by side, so the Spawn ends after 12
                    // frames, not 24.
                    n->setScale(0.8f);
                    n->setOpacity(0);
                },
                [] { return Spawn::create(ScaleTo::create(0.2f, 1.0f), FadeTo::create(0.2f, 255)); },
                [](Node* n) {
                    EXPECT_EQ(n->getScale(), 1.0f);
                    EXPECT_EQ(n->getOpacity(), 255);
                },
                12}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, SequenceOfDelayAndCallFiresOnceAtTheRightFrame) {
    std::vector<int> firedAt;
    int frame = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { firedAt.push_back(frame); }),
                                     DelayTime::create(0.25f), CallFunc::create([&] { firedAt.push_back(frame); }),
                                     nullptr));
    // Reuses the outer variable that the callbacks capture by reference, so each call records the
    // step it ran in: 0.5 s is step 30, and 0.25 s more is step 45. Going on to 120 would show a
    // call that fires again.
    for (frame = 1; frame <= 120; ++frame) step();
    EXPECT_EQ(firedAt, (std::vector<int>{30, 45}));
}

TEST_F(ActionsTest, InstantActionsInOneFrameFireInOrderOnceEach) {
    std::vector<std::string> calls;
    // This list has no closing nullptr, while others in this file have one; Sequence::create takes
    // both forms. All three actions are instant and run in the first step. The second step is
    // there to expose a repeat.
    node->runAction(Sequence::create(CallFunc::create([&] { calls.push_back("a"); }), Hide::create(),
                                     CallFunc::create([&] { calls.push_back("b"); })));
    step();
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, NextInSequenceStartsFromWhereThePreviousEnded) {
    node->setPosition(0, 0);
    // The second move must read its start when its turn comes, not when the sequence is started:
    // from (100, 0) it ends at (100, 50), whereas a start taken too early would give (0, 50).
    node->runAction(Sequence::create(MoveTo::create(0.1f, Vec2(100, 0)), MoveBy::create(0.1f, Vec2(0, 50))));
    advance(0.2f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
}

// Reports its own destruction through a flag owned by the test. The pointer has to be set before
// the node can die, as the destructor writes through it, and the flag must outlive the node.
struct Mortal : Node {
    bool* destroyed = nullptr;
    ~Mortal() override { *destroyed = true; }
};

TEST_F(ActionsTest, NodeRemovingItselfInItsOwnActionStaysAliveForTheCall) {
    bool destroyed = false;
    auto* mortal = new Mortal();
    mortal->destroyed = &destroyed;
    runningScene()->addChild(mortal);
    // Gives up the reference that came with new. The scene is now the only owner, so removing the
    // node from its parent is enough to destroy it.
    mortal->release();
    bool aliveAfterRemoval = false;
    mortal->runAction(Sequence::create(CallFunc::create([&] {
                                           mortal->removeFromParent();
                                           // Reads the node just after its last owner let go. This
                                           // works only because the running step still holds it;
                                           // the checks after step() show that this hold ends with
                                           // the step.
                                           aliveAfterRemoval = !destroyed && mortal->getParent() == nullptr;
                                       }),
                                       nullptr));
    step();
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(destroyed);
}

TEST_F(ActionsTest, RemoveSelfAfterAFadeRemovesAndReleases) {
    bool destroyed = false;
    auto* mortal = new Mortal();
    mortal->destroyed = &destroyed;
    runningScene()->addChild(mortal);
    mortal->release();
    mortal->runAction(Sequence::create(FadeOut::create(0.1f), RemoveSelf::create(), nullptr));
    // The fade takes 6 frames, so after 3 the node must still live. After the other 3 it must be
    // gone, which means that RemoveSelf runs in the very frame in which the fade ends.
    advance(0.05f);
    EXPECT_FALSE(destroyed);
    advance(0.05f);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(runningScene()->getChildrenCount(), 1u);  // only the fixture's node
}

TEST_F(ActionsTest, StoppingAllActionsFromInsideAnActionStopsTheRestOfThem) {
    int other = 0;
    // Added first, so it runs before the endless action gets its turn in the same step. That one
    // waits no time between calls and would count from its first step on, so even a single late
    // turn would show in other.
    node->runAction(CallFunc::create([&] { node->stopAllActions(); }));
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0), CallFunc::create([&] { ++other; }))));
    step();
    advance(0.5f);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// A stopped composite runs nothing more, whatever is nested how deep.
struct StopCase {
    // Each case puts the call that stops the node first and the counting call after it, at a
    // different depth of nesting.
    const char* name;
    std::function<Action*(Node* node, const std::function<void()>& fired)> make;
};

class StopInsideComposite : public ActionsTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopInsideComposite, RunsNoLaterStepInTheSameFrame) {
    int fired = 0;
    node->runAction(GetParam().make(node, [&] { ++fired; }));
    // A whole second instead of one step, so that a later round of Repeat or RepeatForever would
    // be counted as well.
    advance(1);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Composites, StopInsideComposite,
                         ::testing::Values(StopCase{"Sequence",
                                                    [](Node* n, const std::function<void()>& fired) {
                                                        return Sequence::create(
                                                            CallFunc::create([n] { n->stopAllActions(); }),
                                                            CallFunc::create(fired));
                                                    }},
                                           StopCase{"SequenceInSequence",
                                                    [](Node* n, const std::function<void()>& fired) {
                                                        // Two counting calls, one in the inner sequence and
                                                        // one in the outer. Stopping has to reach both
                                                        // levels, not only the sequence that holds the
                                                        // stopping call.
                                                        return Sequence::create(
                                                            Sequence::create(
                                                                CallFunc::create([n] { n->stopAllActions(); }),
                                                                CallFunc::create(fired)),
                                                            CallFunc::create(fired));
                                                    }},
                                           StopCase{"SequenceInSpawn",
                                                    [](Node* n, const std::function<void()>& fired) {
                                                        // The children of a Spawn share one step but are run
                                                        // one after another, so the second child also counts
                                                        // as a later step and must stay silent once the
                                                        // first has stopped the node.
                                                        return Spawn::create(Sequence::create(CallFunc::create([n] {
                                                                                                  n->stopAllActions();
                                                                                              }),
                                                                                              CallFunc::create(fired)),
                                                                             CallFunc::create(fired));
                                                    }},
                                           StopCase{"SequenceInRepeat",
                                                    [](Node* n, const std::function<void()>& fired) {
                                                        // Stopped in the first of three rounds: neither the
                                                        // rest of that round nor the two rounds left may
                                                        // run.
                                                        return Repeat::create(Sequence::create(CallFunc::create([n] {
                                                                                                   n->stopAllActions();
                                                                                               }),
                                                                                               CallFunc::create(fired)),
                                                                              3);
                                                    }},
                                           StopCase{"SequenceInRepeatForever",
                                                    [](Node* n, const std::function<void()>& fired) {
                                                        return RepeatForever::create(Sequence::create(
                                                            CallFunc::create([n] { n->stopAllActions(); }),
                                                            CallFunc::create(fired)));
                                                    }}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, RepeatForeverInsideACompositeIsRefusedAndLogged) {
    // An endless action gives a Sequence or Repeat no end to go on from. Refusal means a null
    // result, even when the endless action comes last, so callers have to expect null here. Each
    // attempt gets a fresh action.
    auto endless = [] { return RepeatForever::create(RotateBy::create(1, 90)); };
    EXPECT_EQ(Sequence::create(DelayTime::create(1), endless()), nullptr);
    EXPECT_EQ(Spawn::create(MoveBy::create(1, Vec2(10, 0)), endless()), nullptr);
    EXPECT_EQ(Repeat::create(endless(), 2), nullptr);
    EXPECT_EQ(EaseSineIn::create(endless()), nullptr);
    EXPECT_TRUE(log().contains("Sequence::create: an endless action"));
    EXPECT_TRUE(log().contains("Spawn::create: an endless action"));
    // The other way round works: a composite repeated for ever.
    EXPECT_NE(RepeatForever::create(Spawn::create(RotateBy::create(1, 90), DelayTime::create(1))), nullptr);
}

struct ByCase {
    const char* name;
    std::function<void(Node*)> run;
    std::function<void(Node*)> check;
};

class ByActionsAddUp : public ActionsTest, public ::testing::WithParamInterface<ByCase> {};

TEST_P(ByActionsAddUp, OnOneNode) {
    GetParam().run(node);
    // The longest action lasts 1 s, so both have ended by now and only their sum is left to check.
    advance(1.5f);
    GetParam().check(node);
}

INSTANTIATE_TEST_SUITE_P(Actions, ByActionsAddUp,
                         ::testing::Values(ByCase{"SlideAndLift",
                                                  [](Node* n) {
                                                      // Two By actions on one property work only if each
                                                      // adds its own change in every step. If each wrote
                                                      // start plus its share, the one that runs later
                                                      // would wipe out the other's movement.
                                                      n->setPosition(0, 0);
                                                      n->runAction(MoveBy::create(1, Vec2(100, 0)));
                                                      n->runAction(MoveBy::create(0.5f, Vec2(0, 20)));
                                                  },
                                                  [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(100, 20)); }},
                                           ByCase{"TwoTurns",
                                                  [](Node* n) {
                                                      n->runAction(RotateBy::create(1, 90));
                                                      n->runAction(RotateBy::create(0.5f, 45));
                                                  },
                                                  [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 135); }},
                                           ByCase{"TwoScales",
                                                  [](Node* n) {
                                                      // Overlapping scales add their differences from the
                                                      // starting scale and do not multiply: 1 + (2 - 1) +
                                                      // (1.5 - 1) = 2.5, not 2 x 1.5 = 3.
                                                      n->runAction(ScaleBy::create(1, 2));
                                                      n->runAction(ScaleBy::create(1, 1.5f));
                                                  },
                                                  [](Node* n) { EXPECT_NEAR(n->getScale(), 2.5f, 1e-5); }},
                                           ByCase{"TwoTints",
                                                  [](Node* n) {
                                                      // Starts from the middle of the range so that no
                                                      // channel is cut off at 0 or 255: 100 + 50 = 150
                                                      // red, 100 - 40 = 60 green, and blue stays at 100.
                                                      n->setColor(Color3B(100, 100, 100));
                                                      n->runAction(TintBy::create(1, 50, 0, 0));
                                                      n->runAction(TintBy::create(1, 0, -40, 0));
                                                  },
                                                  [](Node* n) { EXPECT_EQ(n->getColor(), Color3B(150, 60, 100)); }}),
                         [](const ::testing::TestParamInfo<ByCase>& info) { return std::string(info.param.name); });

TEST_F(ActionsTest, TagsFindAndStopActions) {
    // runAction returns the action it was given, so the tag can be set while the action is already
    // running.
    auto* a = node->runAction(DelayTime::create(1));
    a->setTag(3987);
    node->runAction(DelayTime::create(1))->setTag(1);
    EXPECT_EQ(node->getActionByTag(3987), a);
    EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
    node->stopActionByTag(3987);
    EXPECT_EQ(node->getActionByTag(3987), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    node->stopActionByTag(99);  // unknown: nothing happens
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RepeatRunsItsRoundsAndEndsOnTheLastValue) {
    node->setPosition(0, 0);
    node->runAction(Repeat::create(MoveBy::create(0.1f, Vec2(10, 0)), 3));
    advance(0.1f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    // Three rounds of 6 frames are 18, and 6 have passed, so 12 remain. Each round starts from
    // where the last one ended: 10, 20, 30.
    EXPECT_EQ(framesUntilIdle(), 12);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(ActionsTest, RepeatForeverBobsAndCarriesLeftoverTime) {
    node->setPosition(0, 0);
    auto* up = MoveBy::create(0.5f, Vec2(0, 20));
    node->runAction(RepeatForever::create(Sequence::create(up, up->reverse(), nullptr)));
    advance(0.5f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 20);
    advance(0.5f);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
    // One full round is 1 s, so this is half of the second upward move, at height 10. A frame lost
    // where the rounds meet would shift the result by 20 / 30, about 0.67, far more than the
    // tolerance.
    advance(0.25f);
    EXPECT_NEAR(node->getPositionY(), 10, 1e-3);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* loose = Node::create();
    RefGuard keep(loose);  // nothing else holds it until it is added
    loose->setPosition(0, 0);
    loose->runAction(MoveTo::create(0.1f, Vec2(10, 0)));
    // Ten times the action's duration, and still no movement. The waiting time must not count
    // either: after entering the scene the move needs its full 0.1 s.
    advance(1.0f);
    EXPECT_EQ(loose->getPosition(), Vec2(0, 0));
    runningScene()->addChild(loose);
    advance(0.1f);
    EXPECT_EQ(loose->getPosition(), Vec2(10, 0));
}

TEST_F(ActionsTest, RunningOneActionOnTwoNodesIsRefused) {
    Node* other = Node::create();
    runningScene()->addChild(other);
    auto* move = MoveBy::create(0.1f, Vec2(1, 0));
    node->runAction(move);
    // An action keeps a single target and its own progress, so it cannot serve two nodes. The
    // second call is logged and leaves the other node without an action; a clone has its own state
    // and is accepted.
    other->runAction(move);
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(log().contains("runs already"));
    other->runAction(move->clone());
    EXPECT_EQ(other->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, ActionAddedDuringAStepFirstStepsInTheNext) {
    node->setPosition(0, 0);
    // The move is added while the first step is under way and must not move yet. It covers 30
    // units in 30 frames, so the second step brings it to 1; a step taken too early would show as
    // 1 already after the first.
    node->runAction(CallFunc::create([&] { node->runAction(MoveBy::create(0.5f, Vec2(30, 0))); }));
    step();
    EXPECT_EQ(node->getPositionX(), 0);
    step();
    EXPECT_FLOAT_EQ(node->getPositionX(), 1);
}

TEST_F(ActionsTest, ReverseOfAnIrreversibleActionIsNullAndLogged) {
    // MoveTo knows only where it ends, so there is no way back to derive from it. One such part
    // makes the whole Sequence irreversible, while an ease around a MoveBy can be reversed because
    // its inner action can.
    EXPECT_EQ(MoveTo::create(1, Vec2())->reverse(), nullptr);
    EXPECT_EQ(Sequence::create(DelayTime::create(1), MoveTo::create(1, Vec2()))->reverse(), nullptr);
    EXPECT_TRUE(log().contains("MoveTo has no reverse"));
    EXPECT_NE(EaseExponentialIn::create(MoveBy::create(1, Vec2(1, 1)))->reverse(), nullptr);
}

class DerivedActionTest : public ActionsTest {};

// What the game derives: its own interval action with update(t).
class CountTo : public ActionInterval {
public:
    // Returns an autoreleased action, like the engine's own create functions: a caller who needs
    // it after it has run must retain it.
    static CountTo* create(float duration, int* out, int to) {
        auto* a = new CountTo();
        a->initWithDuration(duration);
        a->out_ = out;
        a->to_ = to;
        a->autorelease();
        return a;
    }
    // The cast cuts off the fraction, so only a last t of exactly 1 gives the full value: with to_
    // at 1000, a t of 0.99999 would leave 999.
    void update(float t) override {
        *out_ = static_cast<int>(to_ * t);
        ++updates;
    }
    // The copy writes to the same int as its original but counts its own updates from 0.
    CountTo* clone() const override { return create(duration_, out_, to_); }
    CountTo* reverse() const override { return nullptr; }
    int updates = 0;

private:
    // Not owned: the int must outlive the action, which writes to it in every update.
    int* out_ = nullptr;
    int to_ = 0;
};

TEST_F(DerivedActionTest, GetsUpdatesEndingWithOne) {
    int value = 0;
    auto* count = CountTo::create(0.1f, &value, 1000);
    // The action is let go when it finishes, yet the checks below still read it. This reference
    // keeps it alive until the matching release at the end.
    count->retain();
    node->runAction(count);
    advance(0.05f);
    EXPECT_GT(value, 0);
    EXPECT_LT(value, 1000);
    advance(0.05f);
    EXPECT_EQ(value, 1000);
    // One update in each of the 6 frames, with no extra one for the end value.
    EXPECT_EQ(count->updates, 6);
    EXPECT_TRUE(count->isDone());
    EXPECT_EQ(count->getTarget(), nullptr);
    count->release();
}

// A game action that ends its node's animations and then still sets its node, inside Sequences.
class SettleAndStop : public ActionInterval {
public:
    static SettleAndStop* create() {
        auto* a = new SettleAndStop();
        // With no duration it is done in one step, so update runs and the following call in the
        // sequence would come in the same frame.
        a->initWithDuration(0);
        a->autorelease();
        return a;
    }
    void update(float) override {
        // Stops the very sequences this action is running in. If that cleared the target at once,
        // the next getTarget() would return null and the call on it would fail.
        getTarget()->stopAllActions();
        getTarget()->setPositionX(5);  // its node is still its target for the rest of its step
    }
    SettleAndStop* clone() const override { return create(); }
    SettleAndStop* reverse() const override { return nullptr; }
};

TEST_F(DerivedActionTest, StoppingItsNodesActionsKeepsItsTargetUntilItsStepEnds) {
    int fired = 0;
    // One counting call follows in the inner sequence and one in the outer, so fired stays 0 only
    // if both levels notice the stop. Position 5 shows that the update itself still ran to its
    // end.
    node->runAction(Sequence::create(Sequence::create(SettleAndStop::create(), CallFunc::create([&] { ++fired; })),
                                     CallFunc::create([&] { ++fired; })));
    step();
    EXPECT_EQ(node->getPositionX(), 5);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace engine
