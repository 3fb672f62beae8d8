#pragma once
// Stand-in for the screen the road ends in while it is still to come: the online table a new
// role is taken to, and a room of the hall leads to. It is a plain scene with a title saying
// what it stands for, so the road can be walked to its end and tests can see where it arrived.
// The real table replaces it (its createScene takes the place of this one).
//
// Main thread only.

namespace engine {
class Scene;
}

struct TablePlaceholderScene {
    static constexpr const char* kName = "TablePlaceholderScene";
    static engine::Scene* createScene();
};
