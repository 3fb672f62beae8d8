/*
 * Runs the picture generator as a child process on small manifests in a temporary folder, and
 * judges it by its exit code, its printed text and the files it leaves in out/. Generated pictures
 * are read back through the engine's own Image. Drawn text has no fixed expected bytes, so
 * captions are checked by counting pixels that differ from the ground colour or by comparing two
 * pictures. The last test runs no generator: it points the shared file lookup at the build's
 * resource folder and loads from there through the texture cache.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "TempDir.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {

namespace fs = std::filesystem;

struct PicgenRun {
    // -1 when the command did not exit normally, so it can never pass for one of the expected
    // codes 0 and 1.
    int exitCode;
    std::string output;
};

// The arguments go through the shell unquoted, so paths with spaces or shell characters would be
// split or interpreted. The log is read only after the command has ended, which makes the output
// complete.
PicgenRun picgen(const std::string& args, const testutil::TempDir& dir) {
    std::string log = dir.path() + "picgen.log";
    // Output is redirected before errors are joined to it; in the reverse order the error messages
    // would miss the log.
    std::string command = std::string(LL_PICGEN) + " " + args + " > " + log + " 2>&1";
    // This is a wait status, not an exit code, hence the macros below: on Linux an exit code of 1
    // arrives here as 256.
    int status = std::system(command.c_str());
    std::ifstream in(log);
    std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(PictureGenerator, WritesEveryListedPictureAtItsSize) {
    testutil::TempDir dir;
    // The lines also cover what the parser must tolerate: a comment, a blank line, leading,
    // repeated and trailing spaces. Six colour digits mean an opaque ground, and two more give its
    // alpha, so FFFFFF80 must read back as 0x80.
    dir.write("pictures.manifest",
              "# comment\n"
              "\n"
              "a/one.png 1 1 000000\n"
              "  b/odd.png   255 17 102030 \n"
              "loading/bg.jpg 4 3 102030\n"
              "chat/chat_msg_{1..3}.png 3 5 FFFFFF80\n");
    PicgenRun run = picgen("--pictures " + dir.path() + "pictures.manifest --out " + dir.path() + "out", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    struct Case {
        const char* path;
        int width, height;
        unsigned char alpha;
    } cases[] = {
        {"a/one.png", 1, 1, 255},
        {"b/odd.png", 255, 17, 255},
        {"loading/bg.jpg", 4, 3, 255},  // PNG data under the JPEG's name
        {"chat/chat_msg_1.png", 3, 5, 0x80},
        {"chat/chat_msg_3.png", 3, 5, 0x80},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::Image image;
        image.initWithImageFile(dir.path() + "out/" + c.path);
        EXPECT_EQ(image.getWidth(), c.width);
        EXPECT_EQ(image.getHeight(), c.height);
        // Guards the index below, since a picture that did not load has no pixels to read.
        ASSERT_FALSE(image.getData().empty());
        EXPECT_EQ(image.getData()[3], c.alpha);
    }
    // The range {1..3} includes both ends and must stop at 3.
    EXPECT_FALSE(fs::exists(dir.path() + "out/chat/chat_msg_4.png"));
}

// Pixels of a generated picture, or empty.
engine::Image* readPicture(const std::string& path) {
    // The caller owns the result. It is not null even when loading fails, so a failure shows only
    // in the size or the pixels.
    auto* image = new engine::Image();
    image->initWithImageFile(path);
    return image;
}

// Alpha is ignored, so a transparent pixel of the ground colour does not count. An image without
// data gives 0.
size_t pixelsOtherThan(const engine::Image& image, unsigned char r, unsigned char g, unsigned char b) {
    size_t n = 0;
    const auto& px = image.getData();
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (px[i] != r || px[i + 1] != g || px[i + 2] != b) ++n;
    return n;
}

TEST(PictureGenerator, CaptionsSayWhatEachPictureStandsFor) {
    testutil::TempDir dir;
    // Captions separated by | are dealt out one per number of the range, while a single caption
    // with # serves them all. Words starting with @ choose a kind of picture instead of giving
    // text.
    dir.write("pictures.manifest",
              "title_{1..3}.png 200 60 204080 初级场|中级场|高级场\n"
              "room_{4..5}.png 200 60 204080 房间 #\n"
              "plain.png 200 60 204080\n"
              "digits.png 120 20 FFD700 @cells 0123456789+-\n"
              "poker/big.png 30 40 2050A0 @cards @poker_\n"
              "tiny.png 8 8 204080 never drawn\n");
    PicgenRun run = picgen("--pictures " + dir.path() + "pictures.manifest --out " + dir.path() + "out", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string out = dir.path() + "out/";

    std::unique_ptr<engine::Image> first(readPicture(out + "title_1.png")), third(readPicture(out + "title_3.png"));
    EXPECT_GT(pixelsOtherThan(*first, 0x20, 0x40, 0x80), 200u) << "a border and a caption";
    // The two pictures share size and ground, so comparing whole buffers is enough to show that
    // their captions differ.
    EXPECT_NE(first->getData(), third->getData()) << "each picture of the range has its own caption";
    std::unique_ptr<engine::Image> room4(readPicture(out + "room_4.png")), room5(readPicture(out + "room_5.png"));
    EXPECT_NE(room4->getData(), room5->getData()) << "# is the picture's number";
    std::unique_ptr<engine::Image> plain(readPicture(out + "plain.png"));
    EXPECT_GT(pixelsOtherThan(*plain, 0x20, 0x40, 0x80), 100u) << "without a caption the name shows";
    std::unique_ptr<engine::Image> tiny(readPicture(out + "tiny.png"));
    // Exactly zero: at 8 by 8 even the border is left out.
    EXPECT_EQ(pixelsOtherThan(*tiny, 0x20, 0x40, 0x80), 0u) << "no room for words";

    // A character map: transparent cells with a character in each.
    std::unique_ptr<engine::Image> digits(readPicture(out + "digits.png"));
    ASSERT_EQ(digits->getWidth(), 120);
    EXPECT_EQ(digits->getData()[3], 0) << "the ground is transparent";
    // Twelve characters share 120 pixels, 10 columns each, so the minus in cell 11 has columns 110
    // to 119. A thin stroke counts as drawn from 4 pixels with alpha above 128.
    for (int cell = 0; cell < 12; ++cell) {
        int inked = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = cell * 10; x < cell * 10 + 10; ++x)
                inked += digits->getData()[(static_cast<size_t>(y) * 120 + x) * 4 + 3] > 128;
        EXPECT_GT(inked, 3) << "cell " << cell;
    }

    // A card sheet: 13 x 5 cards with its frame list beside it.
    std::unique_ptr<engine::Image> sheet(readPicture(out + "poker/big.png"));
    // For @cards the manifest gives the size of one card, not of the picture: 13 * 30 = 390 wide
    // and 5 * 40 = 200 high.
    EXPECT_EQ(sheet->getWidth(), 13 * 30);
    EXPECT_EQ(sheet->getHeight(), 5 * 40);
    std::ifstream list(out + "poker/big.plist");
    std::string text((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
    // Names are the prefix, a group and a count: groups up to 3 use counts up to 12, and group 4
    // holds 13 and 14. The picture is named without its folder because a sheet's picture is looked
    // up beside the plist.
    for (const char* frame : {"@poker_0_0.png", "@poker_3_12.png", "@poker_4_13.png", "@poker_4_14.png",
                              "@poker_background.png", "<string>big.png</string>"})
        EXPECT_NE(text.find(frame), std::string::npos) << frame;
    EXPECT_EQ(text.find("@poker_4_0.png"), std::string::npos) << "jokers have no other counts";
}

// Rows of the picture holding any pixel other than the ground, between its borders.
int inkedRows(const engine::Image& image, unsigned char r, unsigned char g, unsigned char b) {
    // The inset has to exceed the border's thickness, or the side borders would ink every row. A
    // height of 120 gives 12, so rows 12 to 107 are examined, 96 at most.
    const int w = image.getWidth(), h = image.getHeight(), inset = h / 10;
    int rows = 0;
    for (int y = inset; y < h - inset; ++y) {
        bool inked = false;
        // Stops at the first differing pixel, so a row counts once however much ink it holds.
        for (int x = inset; x < w - inset && !inked; ++x) {
            const unsigned char* p = &image.getData()[(static_cast<size_t>(y) * w + x) * 4];
            inked = p[0] != r || p[1] != g || p[2] != b;
        }
        rows += inked;
    }
    return rows;
}

TEST(PictureGenerator, MessagesBreakLinesGroundsWriteNothingEffectsStaySeeThrough) {
    testutil::TempDir dir;
    // The doubled backslash puts a backslash and an n into the manifest for the generator to turn
    // into a break; a real newline would end the entry. FFD04000 has alpha 00, which makes the
    // effect's ground transparent.
    dir.write("pictures.manifest",
              "one.png 520 120 2A1E14 确定要离开牌桌吗？中途离开可能会输掉本局\n"
              "two.png 520 120 2A1E14 确定要离开牌桌吗？\\n中途离开可能会输掉本局\n"
              "ground.png 300 200 2A1E14 @panel\n"
              "titled.png 300 200 2A1E14 @panel 每日签到\n"
              "effect.png 220 64 FFD04000 @outline 顺子\n");
    PicgenRun run = picgen("--pictures " + dir.path() + "pictures.manifest --out " + dir.path() + "out", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string out = dir.path() + "out/";

    // Broken in two, the message is set larger: its ink covers more rows than the one squeezed line.
    std::unique_ptr<engine::Image> one(readPicture(out + "one.png")), two(readPicture(out + "two.png"));
    // Both pictures have the same size and words, so only the break can change the count. If the
    // single line inks 20 rows, the broken one needs more than 30.
    EXPECT_GT(inkedRows(*two, 0x2A, 0x1E, 0x14), inkedRows(*one, 0x2A, 0x1E, 0x14) * 3 / 2);

    std::unique_ptr<engine::Image> ground(readPicture(out + "ground.png"));
    // The inset here is 200 / 10 = 20, which leaves the border out; the next check looks at the
    // whole picture and does see it.
    EXPECT_EQ(inkedRows(*ground, 0x2A, 0x1E, 0x14), 0) << "no caption, not even the file's name";
    EXPECT_GT(pixelsOtherThan(*ground, 0x2A, 0x1E, 0x14), 0u) << "but a border";
    // A title keeps to the strip along the top edge.
    std::unique_ptr<engine::Image> titled(readPicture(out + "titled.png"));
    const auto& tp = titled->getData();
    int title = 0;
    // Only the top 25 rows are searched. Red alone separates the title from the ground, whose red
    // is 0x2A, far below 0x80.
    for (int y = 0; y < 200 / 8; ++y)
        for (int x = 0; x < 300; ++x) title += tp[(static_cast<size_t>(y) * 300 + x) * 4] > 0x80;
    EXPECT_GT(title, 50) << "the title, light on the dark ground";
    int below = 0;
    // Covers rows 50 to 179 and columns 20 to 279; the margin of 20 keeps the border from being
    // counted as writing.
    for (int y = 200 / 4; y < 200 - 20; ++y)
        for (int x = 20; x < 280; ++x) below += tp[(static_cast<size_t>(y) * 300 + x) * 4] != 0x2A;
    EXPECT_EQ(below, 0) << "nothing written where the panel's content lies";

    // An effect: transparent inside, an opaque outline, the word with a dark edge.
    std::unique_ptr<engine::Image> effect(readPicture(out + "effect.png"));
    const auto& px = effect->getData();
    auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * 220 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 255) << "outline";
    // Halfway down and 20 pixels in, a point past the outline that the word does not reach.
    EXPECT_EQ(alpha(20, 32), 0) << "see-through ground";
    int opaque = 0, dark = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
        opaque += px[i + 3] > 200;
        // The word's colour FFD040 is high in both red and green, so its fill is never counted as
        // dark.
        dark += px[i + 3] > 200 && px[i] < 60 && px[i + 1] < 60;
    }
    EXPECT_LT(opaque, 220 * 64 / 2) << "mostly see-through";
    EXPECT_GT(dark, 20) << "the word's dark edge";
}

TEST(PictureGenerator, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* name;
        const char* line;
    } cases[] = {
        {"missing colour", "a.png 10 10"},
        {"bad colour", "a.png 10 10 GGHHII"},
        {"short colour", "a.png 10 10 FFF"},
        {"zero width", "a.png 0 10 FFFFFF"},
        {"too large", "a.png 9000 10 FFFFFF"},
        {"not a picture name", "a.gif 10 10 FFFFFF"},
        {"escapes the folder", "../a.png 10 10 FFFFFF"},
        {"absolute", "/tmp/a.png 10 10 FFFFFF"},
        {"empty segment", "a//b.png 10 10 FFFFFF"},
        {"broken range", "a_{1..}.png 10 10 FFFFFF"},
        {"unknown caption kind", "a.png 10 10 FFFFFF @nope"},
        {"captions not one per picture", "a_{1..3}.png 10 10 FFFFFF one|two"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testutil::TempDir dir;
        dir.write("pictures.manifest", std::string("ok.png 2 2 000000\n") + c.line + "\n");
        PicgenRun run = picgen("--pictures " + dir.path() + "pictures.manifest --out " + dir.path() + "out", dir);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find("pictures.manifest:2:"), std::string::npos) << run.output;
    }
    testutil::TempDir dir;
    // The sizes differ on purpose: repeating a name is refused even when the two entries are not
    // identical.
    dir.write("pictures.manifest", "a.png 2 2 000000\na.png 3 3 000000\n");
    PicgenRun twice = picgen("--pictures " + dir.path() + "pictures.manifest --out " + dir.path() + "out", dir);
    EXPECT_EQ(twice.exitCode, 1);
    EXPECT_NE(twice.output.find("listed twice"), std::string::npos);
}

TEST(PictureGenerator, WritesSilentSoundsAndLeavesCommittedFilesAlone) {
    testutil::TempDir dir;
    dir.write("sounds.manifest", "music/effects/chupai.mp3\nmusic/voice_man/Man_dui{1..2}.mp3\nclick.wav\n");
    dir.write("pictures.manifest", "kept.png 4 4 FF0000\n");
    std::string committed = dir.write("src/kept.png", "the committed bytes");
    // kept.png is both listed and present under the source folder, so the generator must not write
    // it. The file there is plain text, so its presence under that name is what counts, not
    // whether it decodes.
    PicgenRun run = picgen("--pictures " + dir.path() + "pictures.manifest --sounds " + dir.path() +
                               "sounds.manifest --source " + dir.path() + "src --out " + dir.path() + "out",
                           dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_FALSE(fs::exists(dir.path() + "out/kept.png"));  // the copied tree brings the real one

    std::ifstream mp3(dir.path() + "out/music/effects/chupai.mp3", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(mp3)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 4u);
    // The cast matters where char is signed: the byte 0xFF would otherwise compare as -1 and never
    // match.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);  // an MPEG audio frame sync
    // A frame sync is 11 set bits: the whole first byte and the top three of the second. The mask
    // drops the other five, which describe the format.
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]) & 0xE0, 0xE0);
    EXPECT_TRUE(fs::exists(dir.path() + "out/music/voice_man/Man_dui2.mp3"));
    std::ifstream wav(dir.path() + "out/click.wav", std::ios::binary);
    // Starts as four zero bytes, so a missing or short file leaves them in place and the
    // comparison fails.
    std::string riff(4, '\0');
    wav.read(&riff[0], 4);
    EXPECT_EQ(riff, "RIFF");
}

// The build's own resource folder holds the packaged pictures at their manifest sizes.
TEST(PackagedResources, PicturesDecodeAtTheirListedSizes) {
    auto* fu = engine::FileUtils::getInstance();
    // The file lookup is shared by the whole process, so paths added by earlier tests are dropped;
    // otherwise a name could resolve outside the packaged folder.
    fu->setSearchPaths({});
    fu->setDefaultResourceRootPath(LL_RESOURCES_DIR);
    // Drops textures loaded earlier, so the sizes below come from decoding the packaged files.
    engine::TextureCache::getInstance()->removeAllTextures();
    struct Case {
        const char* path;
        float width, height;
    } cases[] = {
        {"login/Zarnoth_Logo.png", 480, 200},
        {"other/notice_logo.png", 640, 96},
        {"other/inlable.png", 60, 40},
        {"other/+-number.png", 34 * 12, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(c.path);
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getContentSize(), engine::Size(c.width, c.height));
    }
    // Sounds are checked for presence only; nothing here decodes them.
    EXPECT_TRUE(fu->isFileExist("music/effects/xuanzhong.mp3"));
    EXPECT_TRUE(fu->isFileExist("music/voice_woman/Woman_15.mp3"));
    engine::TextureCache::getInstance()->removeAllTextures();
}

}  // namespace
