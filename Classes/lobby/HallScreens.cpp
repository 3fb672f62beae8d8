#include "HallScreens.h"

#include "RoadPlaceholders.h"
#include "base/Log.h"
#include "table/StandAloneLandlords.h"

HallScreens& HallScreens::get() {
    // Until the online table is complete, a room's seat ends in its stand-in.
    static HallScreens screens = [] {
        HallScreens made;
        made.onlineTable = [] { return TablePlaceholderScene::createScene(); };
        made.singleTable = [] { return StandAloneLandlords::createScene(); };
        return made;
    }();
    return screens;
}

engine::Node* HallScreens::open(const Popup& opener, HallScene* hall, const char* screen) {
    engine::Node* node = opener ? opener(hall) : nullptr;
    if (!node) ENGINE_LOGI("HallScreens: %s cannot be opened", screen);
    return node;
}

engine::Scene* HallScreens::open(const Table& opener, const char* screen) {
    engine::Scene* scene = opener ? opener() : nullptr;
    if (!scene) ENGINE_LOGI("HallScreens: %s cannot be opened", screen);
    return scene;
}
