#pragma once
// How the table shows pictures and sheet frames it cannot be sure of: a frame or picture that is
// missing is logged (one line per failed lookup) and the placeholder picture is shown instead, so
// a sprite never shows nothing and nothing is looked up through a null frame. Main thread only.

#include <string>

namespace engine {
class Sprite;
}

namespace table {

constexpr const char* kPlaceholderPicture = "other/placeholder.png";

// Shows the named frame of the sprite-frame cache; false (placeholder shown) when it is missing.
bool showFrame(engine::Sprite* sprite, const std::string& frameName);
// Shows the whole picture file; false (placeholder shown) when it cannot be loaded.
bool showPicture(engine::Sprite* sprite, const std::string& file);

}  // namespace table
