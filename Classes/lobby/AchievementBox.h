#pragma once
// Pieces the achievement screen and the table's announcement share: the "+points" label drawn
// with the achievement number font, and a skeletal animation made from its file. Main thread only.

#include <string>

class TextMixtureColor;

namespace engine {
class Armature;
}  // namespace engine

namespace achievementArt {

// The sprite "AchievementPoint+.png" followed by the points in the number font; autoreleased.
TextMixtureColor* pointsLabel(int points);

// Registers "vexo_action/NAME/NAME.ExportJson", makes the armature and unregisters the file (the
// armature keeps what it uses). Null, logged by the engine, when the file is missing.
engine::Armature* armature(const std::string& name);

}  // namespace achievementArt
