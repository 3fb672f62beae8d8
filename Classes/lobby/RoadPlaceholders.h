#pragma once
// Stand-ins for the two screens the road to the hall ends in while they are still to come: the
// hall, and the online table a new role is taken to. Each is a plain scene with a title saying
// what it stands for, so the road can be walked to its end and tests can see where it arrived.
// The real hall and table replace these (their createScene takes the place of these).
//
// Main thread only.

namespace engine {
class Scene;
}

struct HallPlaceholderScene {
    static constexpr const char* kName = "HallPlaceholderScene";
    static engine::Scene* createScene();
};

struct TablePlaceholderScene {
    static constexpr const char* kName = "TablePlaceholderScene";
    static engine::Scene* createScene();
};
