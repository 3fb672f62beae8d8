#include "armature/ArmatureData.h"

#include <set>

#include "base/JsonFields.h"

namespace engine {

int ArmatureData::movementIndex(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == movementName) return static_cast<int>(i);
    return -1;
}

namespace {

// Reads a list member whose entries are objects; false (with the message) when it is not a list.
bool listOf(JsonFields& f, const char* key, const Json::Value*& list) {
    list = &f.raw(key);
    if (!list->isNull() && !list->isArray()) {
        f.fail(std::string("\"") + key + "\" must be a list");
        return false;
    }
    return true;
}

bool readSheets(const Json::Value& list, ArmatureData& data, std::string& error) {
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        JsonFields f(list[i], "sheet #" + std::to_string(i));
        SheetData sheet;
        f.string("plist", sheet.plist);
        f.string("image", sheet.image);
        if (f.ok() && (sheet.plist.empty() || sheet.image.empty())) f.fail("needs \"plist\" and \"image\"");
        if (!f.finish()) {
            error = f.error();
            return false;
        }
        data.sheets.push_back(sheet);
    }
    return true;
}

bool readBones(const Json::Value& list, ArmatureData& data, std::string& error) {
    std::set<std::string> seen;
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        JsonFields f(list[i], "bone #" + std::to_string(i));
        BoneData bone;
        f.string("name", bone.name);
        f.string("parent", bone.parent);
        f.string("picture", bone.picture);
        if (f.ok() && bone.name.empty()) f.fail("has no \"name\"");
        if (f.ok() && seen.count(bone.name)) f.fail("repeats the bone name \"" + bone.name + "\"");
        if (f.ok() && !bone.parent.empty() && !seen.count(bone.parent))
            f.fail("names a parent \"" + bone.parent + "\" that is not listed before it");
        if (!f.finish()) {
            error = f.error();
            return false;
        }
        seen.insert(bone.name);
        data.bones.push_back(bone);
    }
    return true;
}

bool readMovements(const Json::Value& list, ArmatureData& data, std::string& error) {
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
        JsonFields f(list[i], "movement #" + std::to_string(i));
        MovementData movement;
        f.string("name", movement.name);
        f.integer("duration", movement.duration, 1, 1000000);
        f.boolean("loop", movement.loop);
        f.integer("blendFrames", movement.blendFrames, 0, 1000000);
        if (f.ok() && movement.name.empty()) f.fail("has no \"name\"");
        if (f.ok() && movement.duration == 0) f.fail("has no \"duration\"");
        if (f.ok() && data.movementIndex(movement.name) >= 0)
            f.fail("repeats the movement name \"" + movement.name + "\"");
        if (!f.finish()) {
            error = f.error();
            return false;
        }
        data.movements.push_back(movement);
    }
    return true;
}

}  // namespace

std::shared_ptr<const ArmatureData> parseArmature(const std::string& text, std::string& error) {
    Json::Value root;
    if (!JsonFields::parse(text, root, error)) return nullptr;
    auto data = std::make_shared<ArmatureData>();
    JsonFields f(root, "animation file");
    std::string format;
    int version = 0;
    f.string("format", format);
    f.integer("version", version);
    if (f.ok() && format != "armature") f.fail("\"format\" must be \"armature\"");
    if (f.ok() && version != 1) f.fail("\"version\" must be 1");
    f.string("name", data->name);
    if (f.ok() && data->name.empty()) f.fail("has no armature \"name\"");
    f.number("frameRate", data->frameRate, 1, 1000);
    f.size("size", data->size);
    f.vec2("anchor", data->anchor);
    const Json::Value* sheets = nullptr;
    const Json::Value* bones = nullptr;
    const Json::Value* movements = nullptr;
    if (listOf(f, "sheets", sheets) && listOf(f, "bones", bones) && listOf(f, "movements", movements) &&
        movements->size() == 0)
        f.fail("has no \"movements\"");
    if (!f.finish()) {
        error = f.error();
        return nullptr;
    }
    if (!readSheets(*sheets, *data, error) || !readBones(*bones, *data, error) ||
        !readMovements(*movements, *data, error))
        return nullptr;
    return data;
}

}  // namespace engine
