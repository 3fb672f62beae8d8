/*
 * Parses an animation file's JSON into ArmatureData and works out bone poses from the result.
 * parseArmature checks the top-level fields first, then fills sheets, bones and movements in that
 * order, because tracks find their bones by name among those already read. The first fault ends
 * the parse with a message in error and the half-filled data is dropped. poseAt leans on what the
 * readers enforce, namely tracks with at least one key and key frames that strictly rise.
 */
#include "armature/ArmatureData.h"

#include <algorithm>
#include <set>

#include "base/JsonFields.h"

namespace engine {

// Also used by readMovements while the list is still growing, to reject a repeated name.
int ArmatureData::movementIndex(const std::string& movementName) const {
    for (size_t i = 0; i < movements.size(); ++i)
        if (movements[i].name == movementName) return static_cast<int>(i);
    return -1;
}

namespace {

// Blends each field on its own, rotation included, with no wrapping at 360: halfway from 350 to 10
// degrees is 180, so a short turn across zero needs keys such as 350 and 370.
BonePose lerp(const BonePose& a, const BonePose& b, float t) {
    BonePose p;
    p.position =
        Vec2(a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t);
    p.rotation = a.rotation + (b.rotation - a.rotation) * t;
    p.scale = Vec2(a.scale.x + (b.scale.x - a.scale.x) * t, a.scale.y + (b.scale.y - a.scale.y) * t);
    p.opacity = a.opacity + (b.opacity - a.opacity) * t;
    return p;
}

// A pose's fields as a file gives them (a key's or a bone's rest pose).
void readPose(JsonFields& f, BonePose& pose) {
    f.number("x", pose.position.x);
    f.number("y", pose.position.y);
    f.number("rotation", pose.rotation);
    // A single number scales both axes alike, so 1.5 becomes (1.5, 1.5); any other value is read
    // as a pair.
    if (f.has("scale")) {
        const Json::Value& v = f.raw("scale");
        if (v.isNumeric())
            pose.scale = Vec2(v.asFloat(), v.asFloat());
        else
            f.vec2("scale", pose.scale);
    }
    f.number("opacity", pose.opacity, 0, 255);
}

bool readTracks(const Json::Value& frames, const ArmatureData& data, MovementData& movement, std::string& error) {
    // A movement without "frames" is valid: it gets no tracks, and poseAt then gives each bone its
    // rest pose.
    if (frames.isNull()) return true;
    if (!frames.isObject()) {
        error = "movement \"" + movement.name + "\": \"frames\" must map bone names to lists of keys";
        return false;
    }
    for (const std::string& boneName : frames.getMemberNames()) {
        const std::string where = "movement \"" + movement.name + "\", bone \"" + boneName + "\"";
        BoneTrack track;
        auto bone =
            std::find_if(data.bones.begin(), data.bones.end(), [&](const BoneData& b) { return b.name == boneName; });
        const Json::Value& keys = frames[boneName];
        if (bone == data.bones.end())
            error = where + ": no such bone";
        else if (!keys.isArray() || keys.empty())
            error = where + ": needs a list of keys";
        // error itself serves as the failure flag here, so it must arrive empty; text left in it
        // by a caller would reject a good track.
        if (!error.empty()) return false;
        // Tracks keep the bone's position in data.bones, which poseAt compares against, so the
        // bones must not be reordered afterwards.
        track.bone = static_cast<size_t>(bone - data.bones.begin());
        for (Json::ArrayIndex i = 0; i < keys.size(); ++i) {
            JsonFields f(keys[i], where + ", key #" + std::to_string(i));
            BoneKey key;
            // Lies outside the accepted range of 0 to duration, so a value still at -1 after
            // reading means the key gave no frame.
            key.frame = -1;
            f.integer("frame", key.frame, 0, movement.duration);
            readPose(f, key.offset);
            if (f.ok() && key.frame < 0) f.fail("has no \"frame\"");
            // Equal frames are refused too: keys at 0, 10, 10 fail on the third. This keeps the
            // divisor in poseAt's interpolation above zero.
            if (f.ok() && !track.keys.empty() && key.frame <= track.keys.back().frame)
                f.fail("comes before the key above it");
            if (!f.finish()) {
                error = f.error();
                return false;
            }
            track.keys.push_back(key);
        }
        movement.tracks.push_back(std::move(track));
    }
    return true;
}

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
    // An absent list arrives as a JSON null, whose size is 0, so a file without sheets passes with
    // none; the same holds for bones.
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
        readPose(f, bone.rest);
        if (f.ok() && bone.name.empty()) f.fail("has no \"name\"");
        // Names must be unique because parents and tracks refer to bones by name.
        if (f.ok() && seen.count(bone.name)) f.fail("repeats the bone name \"" + bone.name + "\"");
        // Since a bone's own name joins seen only after this check, it can be neither its own
        // parent nor part of a cycle. Parents therefore come before their children, and one pass
        // in list order can build on finished parents.
        if (f.ok() && !bone.parent.empty() && !seen.count(bone.parent))
            f.fail("names a parent \"" + bone.parent + "\" that is not listed before it");
        if (!f.finish()) {
            error = f.error();
            return false;
        }
        seen.insert(bone.name);
        // For a root bone the parent is "", which matches no stored bone because empty names are
        // refused above, so parentIndex stays -1.
        for (size_t p = 0; p < data.bones.size(); ++p)
            if (data.bones[p].name == bone.parent) bone.parentIndex = static_cast<int>(p);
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
        const Json::Value& frames = f.raw("frames");
        if (f.ok() && movement.name.empty()) f.fail("has no \"name\"");
        // The accepted range starts at 1, so 0 can only be the untouched default. A duration of at
        // least 1 also gives the player's looping remainder a non-zero divisor.
        if (f.ok() && movement.duration == 0) f.fail("has no \"duration\"");
        if (f.ok() && data.movementIndex(movement.name) >= 0)
            f.fail("repeats the movement name \"" + movement.name + "\"");
        if (!f.finish()) {
            error = f.error();
            return false;
        }
        // Runs only once the movement's own fields have passed, because the duration bounds the
        // key frames and the name goes into the messages.
        if (!readTracks(frames, data, movement, error)) return false;
        data.movements.push_back(movement);
    }
    return true;
}

}  // namespace

// bone must be a valid index, as it is not checked; a movement index out of range gives the rest
// pose.
BonePose ArmatureData::poseAt(int movement, size_t bone, double frame) const {
    const BonePose& rest = bones[bone].rest;
    if (movement < 0 || static_cast<size_t>(movement) >= movements.size()) return rest;
    for (const BoneTrack& track : movements[static_cast<size_t>(movement)].tracks) {
        if (track.bone != bone) continue;
        const auto& keys = track.keys;
        // Ends as the index of the first key later than frame. With keys at 10 and 20, time 5
        // gives 0 (hold the first key), 15 gives 1 (blend), and 20 gives 2 (hold the last).
        size_t next = 0;
        while (next < keys.size() && keys[next].frame <= frame) ++next;
        BonePose offset;
        if (next == 0)
            offset = keys.front().offset;
        else if (next == keys.size())
            offset = keys.back().offset;
        else {
            const BoneKey& a = keys[next - 1];
            const BoneKey& b = keys[next];
            // Here a.frame <= frame < b.frame, so time 15 between keys at 10 and 20 blends at 0.5.
            offset = lerp(a.offset, b.offset, static_cast<float>((frame - a.frame) / (b.frame - a.frame)));
        }
        BonePose p = rest;
        p.position = Vec2(rest.position.x + offset.position.x, rest.position.y + offset.position.y);
        p.rotation = rest.rotation + offset.rotation;
        p.scale = Vec2(rest.scale.x * offset.scale.x, rest.scale.y * offset.scale.y);
        // Opacity multiplies as a share of 255: a rest of 200 with an offset of 127.5 gives 100.
        // An offset left at its defaults changes nothing in the rest pose.
        p.opacity = offset.opacity * rest.opacity / 255;
        return p;
    }
    return rest;
}

std::shared_ptr<const ArmatureData> parseArmature(const std::string& text, std::string& error) {
    Json::Value root;
    if (!JsonFields::parse(text, root, error)) return nullptr;
    auto data = std::make_shared<ArmatureData>();
    JsonFields f(root, "animation file");
    std::string format;
    // Neither this 0 nor the empty format is an accepted value, so a file lacking either field
    // fails the checks below.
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
    // A list of the wrong type ends this chain early and leaves later pointers null. That is
    // harmless because f has then failed, and the finish check returns before they are
    // dereferenced.
    if (listOf(f, "sheets", sheets) && listOf(f, "bones", bones) && listOf(f, "movements", movements) &&
        movements->size() == 0)
        f.fail("has no \"movements\"");
    if (!f.finish()) {
        error = f.error();
        return nullptr;
    }
    // Bones must be read before movements, whose tracks are looked up among them.
    if (!readSheets(*sheets, *data, error) || !readBones(*bones, *data, error) ||
        !readMovements(*movements, *data, error))
        return nullptr;
    return data;
}

}  // namespace engine
