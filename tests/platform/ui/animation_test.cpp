// The movement player on its own: which reports come on which update, and what the calls that
// steer it do. The armature node that feeds it the frame clock is tested in armature_test.cpp.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "armature/ArmatureAnimation.h"
#include "base/Log.h"

namespace {

using engine::ArmatureAnimation;
using engine::ArmatureData;
using engine::MovementEventType;

// An ArmatureAnimation with no armature is driven by hand: play() picks a movement from the data
// made here, and Player::run() calls update() and counts the calls. The event callback stores a
// report together with that count, so expectations are lists of update numbers. The data holds a
// one-shot movement of 30 frames, a looping one of 20 with 4 blend frames, and a one-shot of a
// single frame. Their order matters, because playWithIndex() selects by position.
std::shared_ptr<const ArmatureData> makeData(float frameRate) {
    auto data = std::make_shared<ArmatureData>();
    data->name = "test";
    data->frameRate = frameRate;
    data->movements = {{"once", 30, false, 0, {}}, {"cycle", 20, true, 4, {}}, {"blink", 1, false, 0, {}}};
    return data;
}

struct Report {
    int update;
    MovementEventType type;
    std::string movement;
    bool operator==(const Report& o) const { return update == o.update && type == o.type && movement == o.movement; }
};

// Google Test finds this operator when a comparison fails and prints readable reports instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Report& r) {
    return os << "{update " << r.update << ", type " << static_cast<int>(r.type) << ", " << r.movement << "}";
}

// Plays a movement and runs updates of a fixed step, recording every report with its update number.
class Player {
public:
    // The callback captures this, so a Player has to stay where it was constructed; a copy would
    // go on reporting into the first object.
    explicit Player(float frameRate = 60) : animation(nullptr, makeData(frameRate)) {
        animation.setMovementEventCallFunc([this](engine::Armature*, MovementEventType type, const std::string& m) {
            reports.push_back({updates, type, m});
        });
    }
    void run(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            // Counted before the call, so a report made inside the first update carries the number
            // 1.
            ++updates;
            animation.update(dt);
        }
    }
    // START reports are dropped to keep the expected lists to completions and loops. Tests that
    // care about START read reports directly.
    std::vector<Report> endings() const {
        std::vector<Report> out;
        for (const Report& r : reports)
            if (r.type != MovementEventType::START) out.push_back(r);
        return out;
    }

    ArmatureAnimation animation;
    std::vector<Report> reports;
    int updates = 0;
};

constexpr auto COMPLETE = MovementEventType::COMPLETE;
constexpr auto LOOP = MovementEventType::LOOP_COMPLETE;

struct TimingCase {
    const char* name;
    float frameRate;
    const char* movement;
    int loop;  // as play() takes it
    float dt;
    int updates;
    std::vector<Report> expected;
};

TEST(ArmatureAnimation, ReportsEndingsOnTheUpdatesTheFileGives) {
    // At 60 frames per second a step of 1/60 s moves one frame, so 30 frames end on update 30; at
    // 30 per second it moves half a frame and they end on update 60. A step of 1 s crosses the
    // 20-frame loop three times yet reports once. Several cases run on past the last expected
    // ending to show that no further one comes.
    const TimingCase cases[] = {
        {"30 frames at 60 fps complete on update 30", 60, "once", -1, 1 / 60.f, 40, {{30, COMPLETE, "once"}}},
        {"the same at 30 fps take twice the updates", 30, "once", -1, 1 / 60.f, 70, {{60, COMPLETE, "once"}}},
        {"a long step completes at once", 60, "once", -1, 1.f, 3, {{1, COMPLETE, "once"}}},
        {"a looping movement reports each loop",
         60,
         "cycle",
         -1,
         1 / 60.f,
         65,
         {{20, LOOP, "cycle"}, {40, LOOP, "cycle"}, {60, LOOP, "cycle"}}},
        {"a step over several loops reports once", 60, "cycle", -1, 1.f, 2, {{1, LOOP, "cycle"}, {2, LOOP, "cycle"}}},
        {"forced once: a looping movement completes", 60, "cycle", 0, 1 / 60.f, 45, {{20, COMPLETE, "cycle"}}},
        {"forced loop: a one-shot movement loops",
         60,
         "once",
         1,
         1 / 60.f,
         61,
         {{30, LOOP, "once"}, {60, LOOP, "once"}}},
        {"a one-frame movement completes on the first update", 60, "blink", -1, 1 / 60.f, 5, {{1, COMPLETE, "blink"}}},
        {"a zero step never ends", 60, "once", -1, 0.f, 100, {}},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Player p(c.frameRate);
        // A loop value of -1 keeps the movement's own setting, 0 forces a single run and 1 forces
        // looping, as the two forced cases show.
        p.animation.play(c.movement, -1, c.loop);
        p.run(c.updates, c.dt);
        EXPECT_EQ(p.endings(), c.expected);
    }
}

TEST(ArmatureAnimation, LoopsKeepTheirRhythmOverManyCycles) {
    Player p;
    p.animation.play("cycle");
    // 1/60 has no exact float value, so a small error per step could add up. After 500 loops of 20
    // updates the last report must still fall on update 10000, not one beside it.
    p.run(20 * 500, 1 / 60.f);
    ASSERT_EQ(p.endings().size(), 500u);
    EXPECT_EQ(p.endings().back().update, 20 * 500);
}

TEST(ArmatureAnimation, ReportsStartOnTheFirstUpdateAfterAPlay) {
    Player p;
    p.animation.playWithIndex(0);
    // The play call itself reports nothing; START waits for the first update.
    EXPECT_TRUE(p.reports.empty());
    p.run(1, 1 / 60.f);
    ASSERT_EQ(p.reports.size(), 1u);
    EXPECT_EQ(p.reports[0], (Report{1, MovementEventType::START, "once"}));
}

TEST(ArmatureAnimation, HoldsTheLastFrameOnceComplete) {
    Player p;
    p.animation.play("once");
    // 29 updates stop one frame short of the end. Of the ten that follow, the first completes the
    // movement and the other nine must neither move the frame past 30 nor report again.
    p.run(29, 1 / 60.f);
    EXPECT_TRUE(p.animation.isPlaying());
    EXPECT_EQ(p.animation.getCurrentFrameIndex(), 29);
    p.run(10, 1 / 60.f);
    EXPECT_FALSE(p.animation.isPlaying());
    EXPECT_TRUE(p.animation.isComplete());
    EXPECT_EQ(p.animation.getCurrentFrameIndex(), 30);
    EXPECT_EQ(p.endings().size(), 1u);
}

TEST(ArmatureAnimation, PauseStopAndJumpsSteerTheClock) {
    Player p;
    p.animation.play("once");
    p.run(10, 1 / 60.f);
    p.animation.pause();
    p.run(100, 1 / 60.f);
    EXPECT_EQ(p.animation.getCurrentFrameIndex(), 10);
    EXPECT_TRUE(p.endings().empty());
    p.animation.resume();
    p.run(20, 1 / 60.f);
    // The update counter runs on during the pause while the movement stays at frame 10: 10 + 100 +
    // 20 = 130.
    EXPECT_EQ(p.endings(), (std::vector<Report>{{130, COMPLETE, "once"}}));

    p.animation.play("once");
    p.animation.gotoAndPause(25);
    EXPECT_EQ(p.animation.getCurrentFrameIndex(), 25);
    EXPECT_FALSE(p.animation.isPlaying());
    p.run(10, 1 / 60.f);
    EXPECT_EQ(p.animation.getCurrentFrameIndex(), 25);
    p.animation.gotoAndPlay(25);
    p.run(5, 1 / 60.f);
    // Ten paused updates and five played ones bring the counter from 130 to 145, and the frame
    // from 25 to the end at 30.
    EXPECT_EQ(p.endings().back(), (Report{145, COMPLETE, "once"}));

    p.animation.play("once");
    p.run(5, 1 / 60.f);
    p.animation.stop();
    p.run(100, 1 / 60.f);
    // Still the two endings from updates 130 and 145: stopping at frame 5 does not count as
    // completing.
    EXPECT_EQ(p.endings().size(), 2u);
    EXPECT_FALSE(p.animation.isComplete());
}

TEST(ArmatureAnimation, JumpsAreClampedToTheMovement) {
    Player p;
    p.animation.play("once");
    p.animation.gotoAndPause(500);
    // The upper limit is the duration itself, 30, the frame that a completed movement holds, and
    // not 29.
    EXPECT_EQ(p.animation.getCurrentFrameIndex(), 30);
    p.animation.gotoAndPause(-3);
    EXPECT_EQ(p.animation.getCurrentFrameIndex(), 0);
}

TEST(ArmatureAnimation, UnknownMovementsAndEarlyJumpsAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    Player p;
    p.animation.gotoAndPause(3);
    EXPECT_TRUE(log.contains("before any movement"));
    p.animation.play("cycle");
    p.animation.play("dance");
    EXPECT_TRUE(log.contains("has no movement [dance]"));
    // The three movements have the indices 0 to 2, so 3 is the first index past the end.
    p.animation.playWithIndex(3);
    p.animation.playWithIndex(-1);
    EXPECT_TRUE(log.contains("has no movement 3"));
    // The refused calls leave the earlier play of "cycle" in force, together with its loop flag
    // and its blend of 4 frames.
    EXPECT_EQ(p.animation.getCurrentMovementID(), "cycle");
    EXPECT_TRUE(p.animation.isLooping());
    EXPECT_EQ(p.animation.getBlendFrames(), 4);
}

TEST(ArmatureAnimation, AReportMayStartTheNextMovement) {
    Player p;
    // This replaces the callback that Player installed, so it has to record reports itself. It
    // calls play() from inside update(), and the player must cope with that.
    p.animation.setMovementEventCallFunc([&](engine::Armature*, MovementEventType type, const std::string& m) {
        p.reports.push_back({p.updates, type, m});
        if (type == COMPLETE && m == "once") p.animation.play("blink");
    });
    p.animation.play("once");
    p.run(35, 1 / 60.f);
    EXPECT_EQ(p.endings(), (std::vector<Report>{{30, COMPLETE, "once"}, {31, COMPLETE, "blink"}}));
    // The list begins with START and COMPLETE of "once", so index 2 is the START of "blink". That
    // movement has one frame, so it starts and completes on the same update, 31.
    EXPECT_EQ(p.reports[2], (Report{31, MovementEventType::START, "blink"}));
}

}  // namespace
