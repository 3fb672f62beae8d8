// Every picture the packaged layout files name, every picture path the table's code names (the
// numbered ones counted out) and the preloading screen's JPEG background are in the build's
// Resources and load as pictures: a misspelt or forgotten picture shows up here rather than as
// an empty widget on the screen.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "LandlordsScene.h"
#include "base/Log.h"
#include "renderer/Image.h"

namespace {

namespace fs = std::filesystem;

// Picture name -> the first place that names it.
using Names = std::map<std::string, std::string>;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string stringMember(const rapidjson::Value& widget, const char* key) {
    auto it = widget.FindMember(key);
    return it != widget.MemberEnd() && it->value.IsString() ? it->value.GetString() : "";
}

void collectWidget(const rapidjson::Value& widget, const std::string& where, Names& names) {
    if (!widget.IsObject()) return;
    const std::string path = where + "/" + stringMember(widget, "name");
    // Sheet frames are sprite-frame names, not files.
    if (stringMember(widget, "textureType") != "frame") {
        for (const char* key : {"image", "normal", "pressed", "disabled", "backgroundImage"}) {
            const std::string picture = stringMember(widget, key);
            if (!picture.empty()) names.emplace(picture, path);
        }
    }
    const std::string charMap = stringMember(widget, "charMap");
    if (!charMap.empty()) names.emplace(charMap, path);
    auto children = widget.FindMember("children");
    if (children == widget.MemberEnd() || !children->value.IsArray()) return;
    for (const rapidjson::Value& child : children->value.GetArray()) collectWidget(child, path, names);
}

Names layoutPictures(const fs::path& resources) {
    Names names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        rapidjson::Document doc;
        doc.Parse(readFile(entry.path()).c_str());
        if (doc.HasParseError() || !doc.IsObject() || stringMember(doc, "format") != "layout") continue;
        auto root = doc.FindMember("root");
        if (root != doc.MemberEnd()) collectWidget(root->value, fs::relative(entry.path(), resources).string(), names);
    }
    return names;
}

// How far the table counts the pictures it names by number.
const std::map<std::string, int> kNumberedPictures = {
    {"chat/face%d.png", LandlordsScene::faceCount},
    {"chat/chat_0%d.png", LandlordsScene::chatCount},
    {"chat/chat_msg_%d.png", LandlordsScene::chatCount},
};

// A string literal's text that is a picture path: a folder, a name and .png or .jpg, of the
// characters picture names use ("%" of a numbered name included).
bool isPicturePath(const std::string& text) {
    auto endsWith = [&](const char* tail) {
        const size_t n = std::strlen(tail);
        return text.size() > n && text.compare(text.size() - n, n, tail) == 0;
    };
    if (!(endsWith(".png") || endsWith(".jpg")) || text.front() == '/' || text.find('/') == std::string::npos)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_+-./%", c); });
}

// The string literals of the table's sources that are picture paths. A name with one "%d" is a
// numbered picture, expanded by kNumberedPictures (which must know it); names put together in
// other ways are not collected.
Names codePictures(const fs::path& sources) {
    Names names;
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        const fs::path& file = entry.path();
        if (file.extension() != ".cpp" && file.extension() != ".h") continue;
        const std::string text = readFile(file);
        const std::string where = file.filename().string();
        for (size_t open = text.find('"'); open != std::string::npos; open = text.find('"', open + 1)) {
            size_t close = text.find('"', open + 1);
            while (close != std::string::npos && text[close - 1] == '\\') close = text.find('"', close + 1);
            if (close == std::string::npos) break;
            const std::string name = text.substr(open + 1, close - open - 1);
            open = close;
            if (!isPicturePath(name)) continue;
            if (name.find('%') == std::string::npos) {
                names.emplace(name, where);
                continue;
            }
            auto numbered = kNumberedPictures.find(name);
            if (numbered == kNumberedPictures.end()) {
                ADD_FAILURE() << where << " names the numbered picture " << name << ": how far does it count?";
                continue;
            }
            for (int n = 1; n <= numbered->second; ++n) {
                std::string picture = name;
                picture.replace(picture.find("%d"), 2, std::to_string(n));
                names.emplace(picture, where);
            }
        }
    }
    return names;
}

TEST(PackagedPictures, EveryNamedPictureIsPackagedAndLoads) {
    const fs::path resources = LL_RESOURCES_DIR;
    struct Source {
        const char* what;
        Names names;
    };
    const Source sources[] = {
        {"layout files", layoutPictures(resources)},
        {"table code", codePictures(LL_TABLE_SOURCES_DIR)},
        {"preloading screen", {{"loading/load_bj.jpg", "the preloading screen's background"}}},
    };
    engine::LogCapture quiet;
    for (const Source& source : sources) {
        SCOPED_TRACE(source.what);
        EXPECT_FALSE(source.names.empty()) << "nothing collected";
        std::string missing;
        for (const auto& [picture, where] : source.names) {
            engine::Image image;
            if (!image.initWithImageFile((resources / picture).string()))
                missing += "\n  " + picture + " (" + where + ")";
        }
        EXPECT_TRUE(missing.empty()) << "not packaged or not a picture:" << missing;
    }
}

}  // namespace
