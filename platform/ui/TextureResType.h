#pragma once
// Where a widget's picture comes from: a picture file or texture-cache key (LOCAL), or a frame of
// a sprite sheet already in the sprite-frame cache (PLIST).

namespace engine {

enum class TextureResType { LOCAL = 0, PLIST = 1 };

}  // namespace engine
