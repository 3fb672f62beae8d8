// The packaged placeholder art as the build generates it: message pictures say their message,
// grounds that other widgets lie on write nothing that could show around them, and the effects
// drawn over the table are small and see-through, so cards, buttons and counts stay readable.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "platform/FileUtils.h"
#include "renderer/Image.h"
#include "scene/TextMetric.h"

namespace {

// Each picture of the manifest with the caption it is drawn with, by path as listed (ranges
// are kept as written, so "hint/hint_2_{1..5}.png" is one entry).
std::map<std::string, std::string> manifestCaptions() {
    std::map<std::string, std::string> out;
    std::ifstream in(LL_RESOURCE_SOURCE "/pictures.manifest");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string path, width, height, colour, caption;
        if (!(fields >> path) || path[0] == '#') continue;
        fields >> width >> height >> colour;
        std::getline(fields, caption);
        const size_t start = caption.find_first_not_of(" \t");
        out[path] = start == std::string::npos ? "" : caption.substr(start);
    }
    return out;
}

size_t codePoints(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// The pictures whose whole point is a text the player must read: the hint pop-up's messages by
// situation and the update and out-of-service dialogs'.
TEST(PackagedArt, MessagePicturesSayTheirMessage) {
    const struct {
        const char* path;
        const char* situation;
    } messages[] = {
        {"hint/win_money.png", "not enough money (first line)"},
        {"hint/hint_1_0.png", "not enough money: go and recharge?"},
        {"hint/hint_2_{1..5}.png", "relief money granted"},
        {"hint/hint_free_money.png", "free money granted"},
        {"hint/hint_3_0.png", "leave the online table during a hand?"},
        {"hint/hint_4_0.png", "connection lost: reconnect?"},
        {"hint/hint_outgame.png", "quit the game?"},
        {"hint/hint_buy.png", "exchange the goods?"},
        {"hint/hint_danji.png", "leave the single-player table?"},
        {"hint/hint_contiuegmae.png", "a game is still running: go back to it?"},
        {"hint/hint_outserver.png", "the servers are out of service"},
        {"update/must_update_hint.png", "an update must be installed"},
        {"update/network_error_hint.png", "the update could not be fetched"},
        {"help/help_pic_{1..4}.png", "the four pages of the rules"},
        {"chat/chat_0{1..9}.png", "the table's nine chat phrases"},
    };
    const std::map<std::string, std::string> captions = manifestCaptions();
    std::set<std::string> seen;
    for (const auto& m : messages) {
        SCOPED_TRACE(m.path);
        auto it = captions.find(m.path);
        ASSERT_NE(it, captions.end()) << "not listed";
        const std::string& text = it->second;
        EXPECT_NE(text.rfind('@', 0), 0u) << "a message, not a kind of picture";
        // A label such as "提示 3" names the picture; a message is a sentence about the situation.
        EXPECT_GE(codePoints(text), 6u) << m.situation << ": \"" << text << "\"";
        EXPECT_TRUE(seen.insert(text).second) << "another situation says the same: " << text;
    }
}

struct Picture {
    int width = 0, height = 0;
    const unsigned char* pixels = nullptr;
    engine::Image image;
    explicit Picture(const std::string& path) {
        image.initWithImageFile(LL_RESOURCES_DIR + path);
        width = image.getWidth();
        height = image.getHeight();
        pixels = image.getData().empty() ? nullptr : image.getData().data();
    }
    const unsigned char* at(int x, int y) const { return pixels + (static_cast<size_t>(y) * width + x) * 4; }
};

// A pop-up's ground lies under its texts and pictures: a caption written on it would show between
// them, and a see-through ground lets the screen behind show through the box.
TEST(PackagedArt, PopupGroundsAreOpaqueAndWriteNothing) {
    for (const char* path : {"HintUI/hint_bg.png", "sign_in/sign_in/bg.png", "GameResultUI/result_bg.png",
                             "ChatFace/chat_plate.png", "AchievementLayer/Achievement_res/bg.png", "QPK_GM/bg.png",
                             "PersonMessageUI/bg.png", "NoticeUI/res/bg.png"}) {
        SCOPED_TRACE(path);
        Picture p(path);
        ASSERT_TRUE(p.pixels);
        const unsigned char* ground = p.at(p.width / 2, p.height / 2);
        EXPECT_EQ(ground[3], 255) << "opaque";
        int written = 0;
        for (int y = p.height / 8; y < p.height * 7 / 8; ++y)
            for (int x = p.width / 8; x < p.width * 7 / 8; ++x) written += std::memcmp(p.at(x, y), ground, 4) != 0;
        EXPECT_EQ(written, 0) << "nothing drawn inside the border";
    }
}

// The effects and marks the table and hall draw over cards, buttons, heads and counts.
TEST(PackagedArt, EffectsOverTheTableAreSmallAndSeeThrough) {
    const struct {
        const char* name;
        int maxWidth, maxHeight;
    } effects[] = {
        {"naozhongx", 90, 90},  // the alarm around a seat's clock, next to the buttons and the head
        {"shuizi", 260, 80},
        {"lianduiAnimation", 260, 80},
        {"zadan", 320, 160},
        {"feiji", 320, 140},
        {"huojian", 140, 240},
        {"dzsb", 440, 160},
        {"dzsl", 440, 160},
        {"nmsb", 440, 160},
        {"nmsl", 440, 160},
        {"chuntianAnimation", 440, 160},
        {"sg", 48, 48},  // the sparkle on the player's name, the shop's offers and the medals
        {"normal_BG_l", 280, 480},
        {"event_bg_l", 330, 450},  // the focused room card's frame
    };
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
    files->setSearchPaths({});
    files->purgeCachedEntries();
    for (const auto& e : effects) {
        SCOPED_TRACE(e.name);
        const std::string folder = std::string("vexo_action/") + e.name + "/";
        rapidjson::Document doc;
        doc.Parse(files->getStringFromFile(folder + e.name + ".ExportJson").c_str());
        ASSERT_FALSE(doc.HasParseError());
        ASSERT_TRUE(doc.HasMember("size"));
        EXPECT_LE(doc["size"][0].GetInt(), e.maxWidth);
        EXPECT_LE(doc["size"][1].GetInt(), e.maxHeight);
        ASSERT_TRUE(doc.HasMember("sheets"));
        const std::string image = doc["sheets"][0]["image"].GetString();
        Picture p(folder + image);
        ASSERT_TRUE(p.pixels) << image;
        EXPECT_LE(p.width, e.maxWidth);
        EXPECT_LE(p.height, e.maxHeight);
        long opaque = 0;
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) opaque += p.at(x, y)[3] > 200;
        EXPECT_LT(opaque * 2, static_cast<long>(p.width) * p.height) << "mostly see-through, not a slab";
        // Each frame of the sheet lies inside its picture, or the engine skips it.
        const std::string sheet = files->getStringFromFile(folder + doc["sheets"][0]["plist"].GetString());
        for (const auto& [key, limit] : {std::make_pair(std::string("<key>width</key>"), p.width),
                                         std::make_pair(std::string("<key>height</key>"), p.height)}) {
            for (size_t at = sheet.find(key); at != std::string::npos; at = sheet.find(key, at + 1)) {
                const size_t value = sheet.find("<integer>", at);
                ASSERT_NE(value, std::string::npos) << key;
                EXPECT_LE(std::atoi(sheet.c_str() + value + std::strlen("<integer>")), limit) << key;
            }
        }
    }
}

// The head panel writes a locked portrait's unlock condition (its price, or a described
// condition) in the portrait's grey cover: every condition of the head table fits it.
TEST(PackagedArt, PortraitUnlockConditionsFitTheirSlots) {
    auto* files = engine::FileUtils::getInstance();
    files->setDefaultResourceRootPath(LL_RESOURCES_DIR);
    files->setSearchPaths({});
    files->purgeCachedEntries();
    rapidjson::Document layout;
    layout.Parse(files->getStringFromFile("HallUI/HallUI.json").c_str());
    ASSERT_FALSE(layout.HasParseError());
    // The first slot's grey cover and its condition label, found by name.
    std::function<const rapidjson::Value*(const rapidjson::Value&, const char*)> find =
        [&](const rapidjson::Value& w, const char* name) -> const rapidjson::Value* {
        if (w.HasMember("name") && std::strcmp(w["name"].GetString(), name) == 0) return &w;
        if (!w.HasMember("children")) return nullptr;
        for (const rapidjson::Value& c : w["children"].GetArray())
            if (const rapidjson::Value* found = find(c, name)) return found;
        return nullptr;
    };
    const rapidjson::Value* cover = find(layout["root"], "Image_head_gray");
    ASSERT_TRUE(cover);
    const rapidjson::Value* label = find(*cover, "Label_need");
    ASSERT_TRUE(label);
    const float fontSize = label->HasMember("fontSize") ? (*label)["fontSize"].GetFloat() : 20.f;
    const float x = (*label)["position"][0].GetFloat();
    Picture grey((*cover)["image"].GetString());
    ASSERT_TRUE(grey.pixels);

    rapidjson::Document heads;
    heads.Parse(files->getStringFromFile("json_data/head.json").c_str());
    ASSERT_FALSE(heads.HasParseError());
    for (const rapidjson::Value& head : heads.GetArray()) {
        for (const std::string& text :
             {std::string(head["lock_describle"].GetString()), std::to_string(head["need_money"].GetInt())}) {
            // As wide as a label of the text draws it.
            const float half = engine::textmetric::layout(text, fontSize).size.width / 2;
            EXPECT_GE(x - half, 0.f) << text;
            EXPECT_LE(x + half, static_cast<float>(grey.width)) << text;
        }
    }
}

}  // namespace
