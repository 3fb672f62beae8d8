// Skeletal animations: registering animation files (both forms), the sheets that come with them,
// and (below) armatures made from them playing on the frame clock.
#include <gtest/gtest.h>

#include <string>

#include "../platform_media/PngMaker.h"
#include "../platform_media/TempDir.h"
#include "armature/ArmatureDataManager.h"
#include "base/Log.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/TextureCache.h"

namespace {

using engine::ArmatureDataManager;
using engine::SpriteFrameCache;

std::string animationFile(const std::string& name, const std::string& extra = "") {
    return R"({"format": "armature", "version": 1, "name": ")" + name + "\", " + extra +
           R"("movements": [{"name": "play", "duration": 30}, {"name": "loop", "duration": 20, "loop": true}]})";
}

std::string sheetFile(const std::string& frame) {
    return R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict><key>)" +
           frame +
           R"(</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>)"
           R"(<key>width</key><integer>8</integer><key>height</key><integer>8</integer></dict></dict></dict></plist>)";
}

class ArmatureFiles : public ::testing::Test {
protected:
    ArmatureFiles() {
        ArmatureDataManager::getInstance()->removeAllArmatureFileInfo();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    ~ArmatureFiles() override {
        ArmatureDataManager::getInstance()->removeAllArmatureFileInfo();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
    void picture(const std::string& path) {
        auto png = testutil::makeFlatPng(16, 16);
        files.resource(path, std::string(png.begin(), png.end()));
    }

    testutil::EngineFiles files;
    ArmatureDataManager* manager = ArmatureDataManager::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
};

TEST_F(ArmatureFiles, RegisteringMakesTheNameKnownAndRemovingForgetsIt) {
    files.resource("vexo_action/sg/sg.ExportJson", animationFile("sg"));
    EXPECT_EQ(manager->getArmatureData("sg"), nullptr);
    ASSERT_TRUE(manager->addArmatureFileInfo("vexo_action/sg/sg.ExportJson"));
    auto data = manager->getArmatureData("sg");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->movements.size(), 2u);
    EXPECT_TRUE(manager->addArmatureFileInfo("vexo_action/sg/sg.ExportJson"));
    EXPECT_EQ(manager->getFileInfoCount(), 1u);

    manager->removeArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    EXPECT_EQ(manager->getArmatureData("sg"), nullptr);
    EXPECT_EQ(data->name, "sg");  // a holder of the data keeps it
    manager->removeArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    manager->removeArmatureFileInfo("never/added.ExportJson");
}

TEST_F(ArmatureFiles, AMissingOrFaultyFileRegistersNothingAndIsLogged) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        const char* logPart;
    };
    const Case cases[] = {
        {"missing", nullptr, "is not exist"},
        {"not JSON", "{\"format\": ", "has an error"},
        {"no movements", R"({"format": "armature", "version": 1, "name": "x", "movements": []})", "no \"movements\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("vexo_action/") + c.name + "/x.ExportJson";
        if (c.content) files.resource(path, c.content);
        engine::LogCapture log;
        EXPECT_FALSE(manager->addArmatureFileInfo(path));
        EXPECT_TRUE(log.contains(c.logPart));
        EXPECT_TRUE(log.contains(path));
        EXPECT_EQ(manager->getArmatureData("x"), nullptr);
        EXPECT_EQ(manager->getFileInfoCount(), 0u);
    }
}

TEST_F(ArmatureFiles, TheLaterOfTwoFilesOfOneNameWinsUntilItIsRemoved) {
    files.resource("a/x.ExportJson", animationFile("x", R"("frameRate": 30, )"));
    files.resource("b/x.ExportJson", animationFile("x", R"("frameRate": 24, )"));
    manager->addArmatureFileInfo("a/x.ExportJson");
    manager->addArmatureFileInfo("b/x.ExportJson");
    EXPECT_EQ(manager->getArmatureData("x")->frameRate, 24);
    manager->removeArmatureFileInfo("b/x.ExportJson");
    EXPECT_EQ(manager->getArmatureData("x")->frameRate, 30);
}

TEST_F(ArmatureFiles, TheOneFileFormLoadsTheSheetsTheFileListsBesideIt) {
    picture("vexo_action/zadan/zadan0.png");
    files.resource("vexo_action/zadan/zadan0.plist", sheetFile("zadan_bomb.png"));
    files.resource("vexo_action/zadan/zadan.ExportJson",
                   animationFile("zadan", R"("sheets": [{"plist": "zadan0.plist", "image": "zadan0.png"}], )"));
    ASSERT_TRUE(manager->addArmatureFileInfo("vexo_action/zadan/zadan.ExportJson"));
    EXPECT_NE(frames->getSpriteFrameByName("zadan_bomb.png"), nullptr);
    manager->removeArmatureFileInfo("vexo_action/zadan/zadan.ExportJson");
    EXPECT_EQ(frames->getSpriteFrameByName("zadan_bomb.png"), nullptr);
}

TEST_F(ArmatureFiles, TheThreeNameFormLoadsTheSheetItIsGiven) {
    picture("vexo_face/face1/face10.png");
    files.resource("vexo_face/face1/face10.plist", sheetFile("face1_a.png"));
    files.resource("vexo_face/face1/face1.ExportJson", animationFile("face1"));
    ASSERT_TRUE(manager->addArmatureFileInfo("vexo_face/face1/face10.png", "vexo_face/face1/face10.plist",
                                             "vexo_face/face1/face1.ExportJson"));
    EXPECT_NE(manager->getArmatureData("face1"), nullptr);
    EXPECT_NE(frames->getSpriteFrameByName("face1_a.png"), nullptr);
    manager->removeArmatureFileInfo("vexo_face/face1/face1.ExportJson");
    EXPECT_EQ(frames->getSpriteFrameByName("face1_a.png"), nullptr);
}

TEST_F(ArmatureFiles, APreloadedSheetOutlivesTheFilesThatUseIt) {
    picture("vexo_action/sg/sg0.png");
    files.resource("vexo_action/sg/sg0.plist", sheetFile("sg_star.png"));
    files.resource("vexo_action/sg/sg.ExportJson",
                   animationFile("sg", R"("sheets": [{"plist": "sg0.plist", "image": "sg0.png"}], )"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("vexo_action/sg/sg0.plist"));
    manager->addArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    manager->removeArmatureFileInfo("vexo_action/sg/sg.ExportJson");
    EXPECT_NE(frames->getSpriteFrameByName("sg_star.png"), nullptr);
}

TEST_F(ArmatureFiles, ASheetSharedByTwoFilesStaysUntilTheLastIsRemoved) {
    picture("shared/s0.png");
    files.resource("shared/s0.plist", sheetFile("s.png"));
    files.resource("shared/a.ExportJson", animationFile("a", R"("sheets": [{"plist": "s0.plist", "image": "s0.png"}], )"));
    files.resource("shared/b.ExportJson", animationFile("b", R"("sheets": [{"plist": "s0.plist", "image": "s0.png"}], )"));
    manager->addArmatureFileInfo("shared/a.ExportJson");
    manager->addArmatureFileInfo("shared/b.ExportJson");
    manager->removeArmatureFileInfo("shared/a.ExportJson");
    EXPECT_NE(frames->getSpriteFrameByName("s.png"), nullptr);
    manager->removeArmatureFileInfo("shared/b.ExportJson");
    EXPECT_EQ(frames->getSpriteFrameByName("s.png"), nullptr);
}

TEST_F(ArmatureFiles, AMissingSheetIsLoggedButTheAnimationStillRegisters) {
    files.resource("vexo_action/jjks/jjks.ExportJson", animationFile("jjks"));
    engine::LogCapture log;
    EXPECT_TRUE(manager->addArmatureFileInfo("vexo_action/jjks/jjks0.png", "vexo_action/jjks/jjks0.plist",
                                             "vexo_action/jjks/jjks.ExportJson"));
    EXPECT_TRUE(log.contains("jjks0.plist"));
    EXPECT_NE(manager->getArmatureData("jjks"), nullptr);
}

}  // namespace
