#pragma once
// An animation file ("vexo_action/NAME/NAME.ExportJson") read into plain data: the armature's
// name, its frame rate, its movements with their lengths in frames, loop flags and bone keys, and
// its bones with their rest poses, the pictures they show and the sprite sheets those pictures
// are in. The format is documented in docs/formats.md. Parsing checks every
// value, so parsed data needs no further checks. Immutable once parsed and shared between the
// data manager and the armatures made from it. No engine state is touched: any thread.

#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"

namespace engine {

// Where a bone stands relative to its parent bone (a root bone: to the armature's anchor point),
// in points and clockwise degrees; opacity 0 to 255.
struct BonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float opacity = 255;
};

// One key of a bone's track: at `frame` the bone's pose is its rest pose moved by `offset`
// (positions and turns added, scales and opacities multiplied, opacity as a share of 255).
struct BoneKey {
    int frame = 0;
    BonePose offset;
};

struct BoneTrack {
    size_t bone = 0;            // index into ArmatureData::bones
    std::vector<BoneKey> keys;  // by frame, at least one
};

struct MovementData {
    std::string name;
    int duration = 0;  // frames, at least 1
    bool loop = false;
    int blendFrames = 0;  // frames over which a renderer blends into the movement; timing ignores it
    std::vector<BoneTrack> tracks;
};

struct BoneData {
    std::string name;
    std::string parent;    // "" for a root bone; otherwise a bone listed earlier
    std::string picture;   // sprite-frame name, "" for a bone without a picture
    int parentIndex = -1;  // index of the parent, -1 for a root bone
    BonePose rest;
};

struct SheetData {
    std::string plist;  // both relative to the animation file's folder
    std::string image;
};

struct ArmatureData {
    std::string name;
    float frameRate = 60;
    Size size;
    Vec2 anchor{0.5f, 0.5f};
    std::vector<SheetData> sheets;
    std::vector<BoneData> bones;
    std::vector<MovementData> movements;

    // The movement's index, or -1.
    int movementIndex(const std::string& movementName) const;
    // The bone's pose at a time (in frames) of a movement: its rest pose moved by the movement's
    // keys, linear between two keys and held before the first and after the last. The rest pose
    // for a movement index of -1 or a bone without a track.
    BonePose poseAt(int movement, size_t bone, double frame) const;
};

// The data of an animation file's text, or nullptr with a message naming the first fault.
std::shared_ptr<const ArmatureData> parseArmature(const std::string& text, std::string& error);

}  // namespace engine
