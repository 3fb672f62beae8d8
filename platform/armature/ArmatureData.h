#pragma once
// An animation file ("vexo_action/NAME/NAME.ExportJson") read into plain data: the armature's
// name, its frame rate, its movements with their lengths in frames and loop flags, and, for a
// renderer to come, its bones with the pictures they show and the sprite sheets those pictures
// are in. The format is documented in docs/formats.md. Parsing checks every
// value, so parsed data needs no further checks. Immutable once parsed and shared between the
// data manager and the armatures made from it. No engine state is touched: any thread.

#include <memory>
#include <string>
#include <vector>

#include "base/Types.h"

namespace engine {

struct MovementData {
    std::string name;
    int duration = 0;      // frames, at least 1
    bool loop = false;
    int blendFrames = 0;   // frames over which a renderer blends into the movement; timing ignores it
};

struct BoneData {
    std::string name;
    std::string parent;    // "" for a root bone; otherwise a bone listed earlier
    std::string picture;   // sprite-frame name, "" for a bone without a picture
};

struct SheetData {
    std::string plist;     // both relative to the animation file's folder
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
};

// The data of an animation file's text, or nullptr with a message naming the first fault.
std::shared_ptr<const ArmatureData> parseArmature(const std::string& text, std::string& error);

}  // namespace engine
