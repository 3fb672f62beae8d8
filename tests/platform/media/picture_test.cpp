/*
 * Feeds PNG bytes built in memory to the decoder, then loads pictures and sprite sheets through
 * the shared texture and frame caches, checking sizes, identity and what remains after failures.
 * Data runs from encoded bytes to an Image, to a Texture2D held under a key, to SpriteFrames that
 * point at that texture. The caches are process-wide singletons, so the fixture empties them
 * around its tests. Picture and plist files have to be written as resources before a cache is
 * asked for them by relative name. Comparing pointers, not contents, is what proves that a texture
 * was reused.
 */
#include <gtest/gtest.h>

#include "PngMaker.h"
#include "TempDir.h"
#include "base/Log.h"
#include "renderer/Image.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {

using engine::Image;
using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Texture2D;
using engine::TextureCache;

// Built from an iterator range so the zero bytes inside a PNG survive; a C-string constructor
// would stop at the first one.
std::string asText(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// ---------------------------------------------------------------- decoding

TEST(Image, SizesAreReadRightForOddSizes) {
    struct Case {
        const char* name;
        std::vector<unsigned char> png;
        int width, height;
        // Compared with the last pixel too, so a picture added to this table needs one uniform
        // alpha.
        unsigned char alpha;  // of the first pixel
    } cases[] = {
        {"1x1 rgba", testutil::makeFlatPng(1, 1), 1, 1, 255},
        {"3x5 rgba", testutil::makeFlatPng(3, 5), 3, 5, 255},
        {"255x17 rgba", testutil::makeFlatPng(255, 17), 255, 17, 255},
        {"1280x720 rgba", testutil::makeFlatPng(1280, 720), 1280, 720, 255},
        {"half transparent", testutil::makeFlatPng(2, 3, 1, 2, 3, 128), 2, 3, 128},
        {"1x1 palette clear", testutil::makePalette4Png(1, 1, 0x00), 1, 1, 0},
        {"2x2 palette black", testutil::makePalette4Png(2, 2, 0xFF), 2, 2, 255},
        {"7x3 palette odd width", testutil::makePalette4Png(7, 3, 0xFF), 7, 3, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image image;
        ASSERT_TRUE(image.initWithImageData(c.png.data(), c.png.size()));
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
        // Palette pictures are expanded to four bytes per pixel as well: 7x3 must give 7 * 3 * 4 =
        // 84 bytes. The ASSERT ends the test before the reads below can index a buffer that is too
        // short.
        ASSERT_EQ(image.getData().size(), static_cast<size_t>(c.width) * c.height * 4);
        EXPECT_EQ(image.getData()[3], c.alpha);
        EXPECT_EQ(image.getData().back(), c.alpha);
    }
}

TEST(Image, BrokenDataIsRefusedWithALogLine) {
    std::vector<unsigned char> good = testutil::makeFlatPng(16, 16);
    // The first half still begins with the PNG signature, so refusal has to come from the data
    // running out.
    std::vector<unsigned char> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<unsigned char> corrupt = good;
    // The first 40 bytes cover the 8-byte signature and the 25-byte header chunk, and the last 12
    // are the closing chunk, so both ends stay well formed. The bound is unsigned: with fewer than
    // 12 bytes it would wrap round to a huge number.
    for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0x5A;  // image data garbled
    struct Case {
        const char* name;
        std::vector<unsigned char> data;
    } cases[] = {
        {"empty", {}},
        {"not a png", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"signature only", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}},
        {"truncated", truncated},
        {"garbled image data", corrupt},
        {"wider than any screen", testutil::makeFlatPng(Image::kMaxSide + 1, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture capture;
        Image image;
        // For the empty vector data() may be null with a size of 0, so that pair has to be refused
        // too.
        EXPECT_FALSE(image.initWithImageData(c.data.data(), c.data.size()));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(image.getWidth(), 0);
        EXPECT_FALSE(capture.lines().empty());
    }
}

// ---------------------------------------------------------------- texture cache

class Pictures : public ::testing::Test {
protected:
    // Clearing on the way in as well as out keeps a test independent of whatever ran before it in
    // the same process, inside this fixture or not.
    Pictures() { clearCaches(); }
    ~Pictures() override { clearCaches(); }
    static void clearCaches() {
        // Frames go first because each holds a reference to its texture; once they are gone, the
        // texture cache's own reference can be the last one.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        TextureCache::getInstance()->removeAllTextures();
    }
    void picture(const std::string& name, int w, int h) { files.resource(name, asText(testutil::makeFlatPng(w, h))); }

    // Constructed before the constructor body and destroyed after the destructor body, so the
    // resource tree exists whenever the caches are being cleared.
    testutil::EngineFiles files;
    TextureCache* textures = TextureCache::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
};

TEST_F(Pictures, AFileIsDecodedOnceAndCachedByItsFullPath) {
    picture("login/Zarnoth_Logo.png", 400, 160);
    Texture2D* logo = textures->addImage("login/Zarnoth_Logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getContentSize(), Size(400, 160));
    EXPECT_EQ(logo->getPixelsWide(), 400);
    EXPECT_EQ(logo->getPixelsHigh(), 160);
    EXPECT_EQ(logo->getPath(), files.dir.path() + "res/login/Zarnoth_Logo.png");
    // The same pointer, not merely an equal size, shows that the second call was answered from the
    // cache.
    EXPECT_EQ(textures->addImage("login/Zarnoth_Logo.png"), logo);

    // A bare name that a search path resolves to the same file is the same texture.
    engine::FileUtils::getInstance()->addSearchPath("login");
    EXPECT_EQ(textures->addImage("Zarnoth_Logo.png"), logo);
    EXPECT_EQ(textures->getTextureForKey("Zarnoth_Logo.png"), logo);
    EXPECT_EQ(textures->getTextureForKey(logo->getPath()), logo);
    // Two spellings were passed to addImage; a cache keyed by the name as given would hold 2
    // entries here.
    EXPECT_EQ(textures->getTextureCount(), 1u);
}

TEST_F(Pictures, MissingOrUndecodablePicturesGiveNullAndALogLine) {
    // This file exists, so it gets past the lookup and has to fail in the decoder, unlike the
    // missing one.
    files.resource("other/broken.png", "not a picture at all");
    const char* names[] = {"other/missing.png", "other/broken.png", ""};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        engine::LogCapture capture;
        EXPECT_EQ(textures->addImage(name), nullptr);
        EXPECT_FALSE(capture.lines().empty());
    }
    EXPECT_EQ(textures->getTextureForKey("other/missing.png"), nullptr);
    // The count also rules out a stored null, which a lookup by name could not tell from an absent
    // key.
    EXPECT_EQ(textures->getTextureCount(), 0u);
}

TEST_F(Pictures, InMemoryImagesAreCachedUnderTheirKey) {
    std::vector<unsigned char> png = testutil::makePalette4Png(32, 18, 0xFF);
    auto* image = new Image();
    ASSERT_TRUE(image->initWithImageData(png.data(), png.size()));
    EXPECT_EQ(textures->getTextureForKey("black_32_18"), nullptr);
    Texture2D* cell = textures->addImage(image, "black_32_18");
    // The test drops its own reference at once and goes on using the texture, so the texture must
    // not rely on the caller keeping the image.
    image->release();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), Size(32, 18));
    EXPECT_EQ(cell->getPath(), "");
    EXPECT_EQ(cell->getKey(), "black_32_18");
    EXPECT_EQ(textures->getTextureForKey("black_32_18"), cell);

    // An Image that was never given data has no pixels to upload and is refused just like a null
    // pointer.
    Image empty;
    EXPECT_EQ(textures->addImage(&empty, "lucency_1_1"), nullptr);
    EXPECT_EQ(textures->addImage(nullptr, "lucency_1_1"), nullptr);
}

TEST_F(Pictures, AFrameKeepsItsTextureAliveAfterTheCacheLetsGo) {
    picture("table/bg.png", 64, 32);
    Texture2D* bg = textures->addImage("table/bg.png");
    ASSERT_NE(bg, nullptr);
    SpriteFrame* frame = SpriteFrame::createWithTexture(bg);
    // One reference belongs to the cache and one to the frame. The pointer from addImage is
    // borrowed: if the caller owned a reference too, this would be 3.
    EXPECT_EQ(bg->getReferenceCount(), 2u);
    // Takes the count from 2 to 1, leaving the frame as the sole owner.
    textures->removeAllTextures();
    EXPECT_EQ(textures->getTextureForKey("table/bg.png"), nullptr);
    EXPECT_EQ(frame->getTexture()->getContentSize(), Size(64, 32));
    frame->release();  // the last reference: the texture goes with it (ASan checks)
}

// ---------------------------------------------------------------- sprite sheets

const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
    <key>texture</key>
    <string>cards.png</string>
    <key>frames</key>
    <dict>
        <key>card_1.png</key>
        <dict>
            <key>x</key><integer>0</integer>
            <key>y</key><integer>0</integer>
            <key>width</key><integer>40</integer>
            <key>height</key><integer>60</integer>
        </dict>
        <key>card_2.png</key>
        <dict>
            <key>x</key><integer>40</integer>
            <key>y</key><integer>0</integer>
            <key>width</key><integer>60</integer>
            <key>height</key><integer>40</integer>
            <key>rotated</key><true/>
            <key>originalWidth</key><integer>64</integer>
            <key>originalHeight</key><integer>44</integer>
        </dict>
        <key>too_wide.png</key>
        <dict>
            <key>x</key><integer>90</integer>
            <key>y</key><integer>0</integer>
            <key>width</key><integer>20</integer>
            <key>height</key><integer>20</integer>
        </dict>
    </dict>
</dict>
</plist>
)";

TEST_F(Pictures, ASheetsFramesAreFoundByName) {
    // The picture is just large enough for the two good frames: card_2.png ends at column 40 + 60
    // = 100 as listed, while too_wide.png would reach 90 + 20 = 110.
    picture("poker/cards.png", 100, 60);
    files.resource("poker/cards.plist", kSheet);
    {
        engine::LogCapture capture;
        // One bad frame does not fail the sheet: the call still succeeds and the other frames are
        // usable.
        ASSERT_TRUE(frames->addSpriteFramesWithFile("poker/cards.plist"));
        EXPECT_TRUE(capture.contains("too_wide.png"));  // the frame outside the picture is skipped
    }
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("poker/cards.plist"));

    struct Case {
        const char* name;
        bool found;
        // Width and height stay as the sheet lists them even for a rotated frame, so card_2.png is
        // 60 by 40 here.
        Rect rect;
        bool rotated;
        // Falls back to the frame's own size when the sheet gives no original one, as for
        // card_1.png.
        Size original;
    } cases[] = {
        {"card_1.png", true, Rect(0, 0, 40, 60), false, Size(40, 60)},
        {"card_2.png", true, Rect(40, 0, 60, 40), true, Size(64, 44)},
        {"too_wide.png", false, {}, false, {}},
        {"card_3.png", false, {}, false, {}},
        {"", false, {}, false, {}},
    };
    // The sheet says only cards.png, so the name has to be resolved beside the plist, in poker/.
    // This lookup does not load anything; the picture is there because loading the sheet cached
    // it.
    Texture2D* sheetPicture = textures->getTextureForKey("poker/cards.png");
    ASSERT_NE(sheetPicture, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* frame = frames->getSpriteFrameByName(c.name);
        if (!c.found) {
            EXPECT_EQ(frame, nullptr);
            continue;
        }
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getTexture(), sheetPicture);
        EXPECT_EQ(frame->getRect(), c.rect);
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_EQ(frame->getOriginalSize(), c.original);
    }

    // Unloading goes by the plist's name and has to clear both the frames and the loaded mark.
    frames->removeSpriteFramesFromFile("poker/cards.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("card_1.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("poker/cards.plist"));
}

TEST_F(Pictures, TheSheetsPictureCanBeNamedByTheCallerOrByDefault) {
    picture("poker_big/big_poker.png", 100, 60);
    picture("poker_big/other.png", 100, 60);
    std::string sheetWithoutTexture = kSheet;
    // Cuts the texture entry out by exact text, so the strings here must match the sheet's
    // indentation and line ends. If the key is not found, find returns npos and erase throws.
    sheetWithoutTexture.erase(sheetWithoutTexture.find("    <key>texture</key>"),
                              std::string("    <key>texture</key>\n    <string>cards.png</string>\n").size());
    files.resource("poker_big/big_poker.plist", sheetWithoutTexture);
    files.resource("poker_big/named.plist", sheetWithoutTexture);

    // With no texture entry and no argument, the plist's own name decides: big_poker.plist takes
    // big_poker.png.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("poker_big/big_poker.plist"));
    EXPECT_EQ(frames->getSpriteFrameByName("card_1.png")->getTexture(),
              textures->getTextureForKey("poker_big/big_poker.png"));

    // No named.png exists, so only the argument can supply the picture. Both sheets list the same
    // frame names, and the check below expects the later sheet to replace the earlier frames.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("poker_big/named.plist", "poker_big/other.png"));
    EXPECT_EQ(frames->getSpriteFrameByName("card_1.png")->getTexture(),
              textures->getTextureForKey("poker_big/other.png"));
}

TEST_F(Pictures, SheetsWithoutFramesOrPictureLoadNothing) {
    files.resource("bad/no_picture.plist", kSheet);  // cards.png is not there
    // Parses as a plist but has an empty dictionary, so the refusal has to come from the missing
    // frames.
    files.resource("bad/no_frames.plist", "<plist version=\"1.0\"><dict/></plist>");
    picture("bad/cards.png", 100, 60);
    files.resource("other/no_picture.plist", kSheet);
    // Each sheet fails at a different stage: no file, no frames, no picture. The cards.png in bad/
    // must not be picked up for the sheet in other/.
    const char* sheets[] = {"bad/missing.plist", "bad/no_frames.plist", "other/no_picture.plist"};
    for (const char* sheet : sheets) {
        SCOPED_TRACE(sheet);
        engine::LogCapture capture;
        EXPECT_FALSE(frames->addSpriteFramesWithFile(sheet));
        EXPECT_FALSE(capture.lines().empty());
        EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded(sheet));
    }
    // The last sheet does list usable frames, so a count of zero shows that they are not kept when
    // the picture fails to load.
    EXPECT_EQ(frames->getSpriteFrameCount(), 0u);
}

TEST_F(Pictures, AWholeTextureCanBeAFrameUnderAName) {
    picture("other/notice_logo.png", 120, 90);
    Texture2D* logo = textures->addImage("other/notice_logo.png");
    SpriteFrame* frame = frames->addSpriteFrameWithTexture(logo, "notice_logo");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frames->getSpriteFrameByName("notice_logo"), frame);
    // With no sheet to give a rectangle, the frame covers the whole texture from its origin.
    EXPECT_EQ(frame->getRect(), Rect(0, 0, 120, 90));
    EXPECT_EQ(frame->getOriginalSize(), Size(120, 90));
    EXPECT_EQ(frames->addSpriteFrameWithTexture(nullptr, "nothing"), nullptr);
    frames->removeSpriteFrameByName("notice_logo");
    EXPECT_EQ(frames->getSpriteFrameByName("notice_logo"), nullptr);
}

}  // namespace
