// Skeletal animations: registering animation files (both forms), the sheets that come with them,
// and (below) armatures made from them playing on the frame clock.
#include <gtest/gtest.h>

#include <string>

#include <vector>

#include "UiTest.h"
#include "armature/Armature.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "renderer/SpriteFrameCache.h"

namespace {

using engine::ArmatureDataManager;
using engine::SpriteFrameCache;

// Animation files and sheets are written to the test's resource folder and registered with the
// manager, and the outcome is read back from the manager, the sprite-frame cache and the log. The
// later tests build on this: make() registers a file, creates its armature and hooks up an event
// recorder, and frame() runs counted director steps. The file built here has "play" with 30 frames
// at index 0 and a looping "loop" with 20 at index 1. Text passed as extra lands in front of the
// movements key, so it must end with a comma.
std::string animationFile(const std::string& name, const std::string& extra = "") {
    return R"({"format": "armature", "version": 1, "name": ")" + name + "\", " + extra +
           R"("movements": [{"name": "play", "duration": 30}, {"name": "loop", "duration": 20, "loop": true}]})";
}

// Builds a sheet with a single frame of 8 x 8 at the picture's top left corner. The name goes into
// the XML as it is, so it must not contain characters such as < or &.
std::string sheetFile(const std::string& frame) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict><key>)" + frame +
           R"(</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>)"
           R"(<key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict></dict></dict></plist>)";
}

class ArmatureFiles : public uitest::UiTest {
protected:
    // Hides the base version with three parameters, which is why the call names UiTest explicitly.
    // 16 x 16 leaves room for the 8 x 8 frame of sheetFile().
    void picture(const std::string& path) { UiTest::picture(path, 16, 16); }

    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
};

TEST_F(ArmatureFiles, RegisteringMakesTheNameKnownAndRemovingForgetsIt) {
    writeResource("vexo_action/sg/sg.ExportJson", animationFile("sg"));
    EXPECT_EQ(manager->getArmatureData("sg"), nullptr);
    ASSERT_TRUE(manager->addArmatureFileInfo("vexo_action/sg/sg.ExportJson"));
    auto data = manager->getArmatureData("sg");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->movements.size(), 2u);
    // Adding a known path again succeeds but is not counted twice, so the single removal below is
    // enough to forget the name.
    EXPECT_TRUE(manager->addArmatureFileInfo("vexo_action/sg/sg.ExportJson"));
    EXPECT_EQ(manager->getFileInfoCount(), 1u);

    manager->removeArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    EXPECT_EQ(manager->getArmatureData("sg"), nullptr);
    EXPECT_EQ(data->name, "sg");  // a holder of the data keeps it
    // A second removal and a path that was never added are both accepted quietly.
    manager->removeArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    manager->removeArmatureFileInfo("never/added.ExportJson");
}

TEST_F(ArmatureFiles, AMissingOrFaultyFileRegistersNothingAndIsLogged) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        const char* logPart;
    };
    // The third file is valid JSON with the right format and name, yet an empty movement list is
    // still refused.
    const Case cases[] = {
        {"missing", nullptr, "is not exist"},
        {"not JSON", "{\"format\": ", "has an error"},
        {"no movements", R"({"format": "armature", "version": 1, "name": "x", "movements": []})", "no \"movements\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("vexo_action/") + c.name + "/x.ExportJson";
        if (c.content) writeResource(path, c.content);
        // Cleared for each case, so a line logged by the case before cannot satisfy the checks.
        log().clear();
        EXPECT_FALSE(manager->addArmatureFileInfo(path));
        EXPECT_TRUE(log().contains(c.logPart));
        // The message has to name the path as well as the fault, so that the broken file can be
        // found from the log.
        EXPECT_TRUE(log().contains(path));
        EXPECT_EQ(manager->getArmatureData("x"), nullptr);
        EXPECT_EQ(manager->getFileInfoCount(), 0u);
    }
}

TEST_F(ArmatureFiles, TheLaterOfTwoFilesOfOneNameWinsUntilItIsRemoved) {
    writeResource("a/x.ExportJson", animationFile("x", R"("frameRate": 30, )"));
    writeResource("b/x.ExportJson", animationFile("x", R"("frameRate": 24, )"));
    // Both files register the name "x". The manager has to remember the first while the second
    // covers it, because removing the second brings back the rate of 30.
    manager->addArmatureFileInfo("a/x.ExportJson");
    manager->addArmatureFileInfo("b/x.ExportJson");
    EXPECT_EQ(manager->getArmatureData("x")->frameRate, 24);
    manager->removeArmatureFileInfo("b/x.ExportJson");
    EXPECT_EQ(manager->getArmatureData("x")->frameRate, 30);
}

TEST_F(ArmatureFiles, TheOneFileFormLoadsTheSheetsTheFileListsBesideIt) {
    picture("vexo_action/zadan/zadan0.png");
    writeResource("vexo_action/zadan/zadan0.plist", sheetFile("zadan_bomb.png"));
    // The sheet entries carry bare file names, which are looked up in the folder of the animation
    // file: zadan0.plist is found as vexo_action/zadan/zadan0.plist.
    writeResource("vexo_action/zadan/zadan.ExportJson",
                  animationFile("zadan", R"("sheets": [{"plist": "zadan0.plist", "image": "zadan0.png"}], )"));
    ASSERT_TRUE(manager->addArmatureFileInfo("vexo_action/zadan/zadan.ExportJson"));
    EXPECT_NE(frames->getSpriteFrameByName("zadan_bomb.png"), nullptr);
    manager->removeArmatureFileInfo("vexo_action/zadan/zadan.ExportJson");
    // The frames came in with the animation file, so they leave with it.
    EXPECT_EQ(frames->getSpriteFrameByName("zadan_bomb.png"), nullptr);
}

TEST_F(ArmatureFiles, TheThreeNameFormLoadsTheSheetItIsGiven) {
    picture("vexo_face/face1/face10.png");
    writeResource("vexo_face/face1/face10.plist", sheetFile("face1_a.png"));
    writeResource("vexo_face/face1/face1.ExportJson", animationFile("face1"));
    // The order is picture, sheet, animation. The animation file lists no sheets itself, so the
    // frames can come only from the arguments.
    ASSERT_TRUE(manager->addArmatureFileInfo("vexo_face/face1/face10.png", "vexo_face/face1/face10.plist",
                                             "vexo_face/face1/face1.ExportJson"));
    EXPECT_NE(manager->getArmatureData("face1"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("face1_a.png"), nullptr);
    // The animation's path alone is enough to remove the registration, and the sheet passed along
    // with it goes too.
    manager->removeArmatureFileInfo("vexo_face/face1/face1.ExportJson");
    EXPECT_EQ(frames->getSpriteFrameByName("face1_a.png"), nullptr);
}

TEST_F(ArmatureFiles, APreloadedSheetOutlivesTheFilesThatUseIt) {
    picture("vexo_action/sg/sg0.png");
    writeResource("vexo_action/sg/sg0.plist", sheetFile("sg_star.png"));
    writeResource("vexo_action/sg/sg.ExportJson",
                  animationFile("sg", R"("sheets": [{"plist": "sg0.plist", "image": "sg0.png"}], )"));
    // The sheet is in the cache before the animation file asks for it. Removing the file must
    // therefore leave it alone, since whoever loaded it first may still use it.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("vexo_action/sg/sg0.plist"));
    manager->addArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    manager->removeArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    EXPECT_NE(frames->getSpriteFrameByName("sg_star.png"), nullptr);
}

TEST_F(ArmatureFiles, ASheetSharedByTwoFilesStaysUntilTheLastIsRemoved) {
    picture("shared/s0.png");
    writeResource("shared/s0.plist", sheetFile("s.png"));
    writeResource("shared/a.ExportJson",
                  animationFile("a", R"("sheets": [{"plist": "s0.plist", "image": "s0.png"}], )"));
    writeResource("shared/b.ExportJson",
                  animationFile("b", R"("sheets": [{"plist": "s0.plist", "image": "s0.png"}], )"));
    manager->addArmatureFileInfo("shared/a.ExportJson");
    manager->addArmatureFileInfo("shared/b.ExportJson");
    // File b still lists the sheet, so the frames stay. Only the removal of the second user takes
    // them out, which means that users have to be counted in some form.
    manager->removeArmatureFileInfo("shared/a.ExportJson");
    EXPECT_NE(frames->getSpriteFrameByName("s.png"), nullptr);
    manager->removeArmatureFileInfo("shared/b.ExportJson");
    EXPECT_EQ(frames->getSpriteFrameByName("s.png"), nullptr);
}

TEST_F(ArmatureFiles, AMissingSheetIsLoggedButTheAnimationStillRegisters) {
    // Neither the picture nor the sheet named below is written, only the animation file. The call
    // still returns true, as the result speaks for the animation, and the log names the absent
    // sheet.
    writeResource("vexo_action/jjks/jjks.ExportJson", animationFile("jjks"));
    EXPECT_TRUE(manager->addArmatureFileInfo("vexo_action/jjks/jjks0.png", "vexo_action/jjks/jjks0.plist",
                                             "vexo_action/jjks/jjks.ExportJson"));
    EXPECT_TRUE(log().contains("jjks0.plist"));
    EXPECT_NE(manager->getArmatureData("jjks"), nullptr);
}

// ---------------------------------------------------------------- armatures on the frame clock

using engine::Armature;
using engine::MovementEventType;

// The frame is the number of the director step, counted from 1, and not the position inside the
// movement.
struct Event {
    int frame;
    MovementEventType type;
    std::string movement;
    bool operator==(const Event& o) const { return frame == o.frame && type == o.type && movement == o.movement; }
};

// Lets Google Test print events in words when two lists differ.
std::ostream& operator<<(std::ostream& os, const Event& e) {
    return os << "{frame " << e.frame << ", type " << static_cast<int>(e.type) << ", " << e.movement << "}";
}

// An armature added to the running scene, its movement events recorded with the number of the
// director step they came in.
class ArmatureClock : public ArmatureFiles {
protected:
    // Returns null after a failed check instead of using ASSERT_NE, because the ASSERT macros work
    // only in functions that return void. Callers that go on to use the result can assert on it
    // themselves.
    Armature* make(const std::string& file, const std::string& name) {
        writeResource("vexo_action/" + name + "/" + name + ".ExportJson", file);
        EXPECT_TRUE(manager->addArmatureFileInfo("vexo_action/" + name + "/" + name + ".ExportJson"));
        Armature* armature = Armature::create(name);
        EXPECT_NE(armature, nullptr);
        if (!armature) return nullptr;
        armature->getAnimation()->setMovementEventCallFunc(
            [this, armature](Armature* sender, MovementEventType type, const std::string& movement) {
                EXPECT_EQ(sender, armature);
                // START is left out, so the expected lists contain completions and loops alone.
                if (type != MovementEventType::START) events.push_back({frames, type, movement});
            });
        scene->addChild(armature);
        return armature;
    }
    void frame(int count) {
        for (int i = 0; i < count; ++i) {
            // Raised before the step, so an event that arrives during the first step is recorded
            // with 1.
            ++frames;
            step();
        }
    }

    std::vector<Event> events;
    // Hides the sprite-frame cache pointer that ArmatureFiles declares under the same name; in
    // this class and its tests, frames is the step counter.
    int frames = 0;
};

constexpr auto COMPLETE = MovementEventType::COMPLETE;
constexpr auto LOOP_COMPLETE = MovementEventType::LOOP_COMPLETE;

TEST_F(ArmatureClock, CompleteAndLoopCompleteComeAtTheFramesTheFileGives) {
    struct Case {
        const char* name;
        const char* armature;
        const char* frameRate;  // the file's key, or "" for the default
        const char* movements;
        int index;
        int steps;
        std::vector<Event> expected;
    };
    // The director steps at 60 per second, so 12 frames at 24 per second take 0.5 s, which is 30
    // steps. The step counts reach beyond the last expected event, so an extra one would show up
    // as a difference.
    const Case cases[] = {
        {"30 frames at the default 60 per second",
         "a",
         "",
         R"({"name": "hit", "duration": 30})",
         0,
         45,
         {{30, COMPLETE, "hit"}}},
        {"12 frames at 24 per second last half a second",
         "b",
         R"("frameRate": 24, )",
         R"({"name": "hit", "duration": 12})",
         0,
         45,
         {{30, COMPLETE, "hit"}}},
        {"a looping movement of 20 frames",
         "c",
         "",
         R"({"name": "idle", "duration": 20, "loop": true})",
         0,
         65,
         {{20, LOOP_COMPLETE, "idle"}, {40, LOOP_COMPLETE, "idle"}, {60, LOOP_COMPLETE, "idle"}}},
        {"the second movement by index",
         "d",
         "",
         R"({"name": "x", "duration": 5}, {"name": "y", "duration": 7})",
         1,
         10,
         {{7, COMPLETE, "y"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Restarts the numbering for each case. The armature names differ from case to case
        // because the files registered earlier stay registered until the test ends.
        frames = 0;
        const std::string file = R"({"format": "armature", "version": 1, "name": ")" + std::string(c.armature) +
                                 "\", " + c.frameRate + R"("movements": [)" + c.movements + "]}";
        Armature* armature = make(file, c.armature);
        ASSERT_NE(armature, nullptr);
        armature->getAnimation()->playWithIndex(c.index);
        frame(c.steps);
        EXPECT_EQ(events, c.expected);
        // Takes the armature out of the scene, so it gets no frames while the next case runs.
        armature->removeFromParent();
    }
}

TEST_F(ArmatureClock, AnUnknownNameGivesNullAndALogLine) {
    EXPECT_EQ(Armature::create("zadan"), nullptr);
    EXPECT_TRUE(log().contains("[zadan]"));
}

TEST_F(ArmatureClock, AnArmatureOutlivesTheRegistrationOfItsFile) {
    Armature* start = make(animationFile("jjks"), "jjks");
    // The armature holds on to its data, so it still plays and knows its two movements after the
    // name is gone. New armatures can no longer be made from that name.
    manager->removeArmatureFileInfo("vexo_action/jjks/jjks.ExportJson");
    EXPECT_EQ(Armature::create("jjks"), nullptr);
    start->getAnimation()->play("play");
    frame(30);
    EXPECT_EQ(events, (std::vector<Event>{{30, COMPLETE, "play"}}));
    EXPECT_EQ(start->getAnimation()->getMovementCount(), 2);
    EXPECT_EQ(start->getName(), "jjks");
}

TEST_F(ArmatureClock, OnlyAnArmatureInTheRunningSceneAdvances) {
    Armature* armature = make(animationFile("sg"), "sg");
    // The scene may hold the last reference, so the test takes its own before the removal. It
    // gives it back once the armature is in the scene again.
    armature->retain();
    armature->removeFromParent();
    armature->getAnimation()->play("play");
    frame(40);
    EXPECT_TRUE(events.empty());
    scene->addChild(armature);
    armature->release();
    frame(30);
    // The 40 steps outside the scene are counted but do not move the animation, so the 30 frames
    // end at 40 + 30 = 70.
    EXPECT_EQ(events, (std::vector<Event>{{70, COMPLETE, "play"}}));
}

TEST_F(ArmatureClock, AnEventMayRemoveTheArmatureOrChainTheNextMovement) {
    Armature* stamp = make(animationFile("yqd"), "yqd");
    // Replaces the recorder from make(), so START has to be filtered out again here. Both play()
    // and removeFromParent() are called while the armature is being updated, and the update has to
    // survive losing its node.
    stamp->getAnimation()->setMovementEventCallFunc([&](Armature* a, MovementEventType type, const std::string& m) {
        if (type == MovementEventType::START) return;
        events.push_back({frames, type, m});
        if (m == "play")
            a->getAnimation()->play("loop");
        else
            a->removeFromParent();
    });
    stamp->getAnimation()->play("play");
    frame(60);
    // "play" ends on step 30 and "loop" starts from there, so its first loop is complete on step
    // 50. The callback then removes the armature, and the scene is left without children.
    EXPECT_EQ(events, (std::vector<Event>{{30, COMPLETE, "play"}, {50, LOOP_COMPLETE, "loop"}}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(ArmatureClock, APausedJumpShowsAFrameAndRunsNoFurther) {
    Armature* stamp = make(animationFile("yqd"), "yqd");
    stamp->getAnimation()->playWithIndex(0);
    // The movement count less one is passed as a frame number here: 2 - 1 = 1, so the animation is
    // held on frame 1 of "play".
    stamp->getAnimation()->gotoAndPause(stamp->getAnimation()->getMovementCount() - 1);
    frame(100);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(stamp->getAnimation()->getCurrentFrameIndex(), 1);
    // The text form of the node shows the held movement and frame too, so a dump of the scene
    // agrees with the animation's own state.
    EXPECT_NE(stamp->describe().find("movement=\"play\" frame=1"), std::string::npos) << stamp->describe();
}

}  // namespace
