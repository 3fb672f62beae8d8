#pragma once
// The fixture of the card-table tests: a running scene, the packaged files (the build's
// Resources folder) found behind the test's own resource root, the card sheets loaded, and the
// card motions tuned to known numbers (a lift of 30 points in 0.1 s). Cards are written as text
// ("h5 s5 7 8 SJ", see PokerText.h).

#include <gtest/gtest.h>

#include <string>

#include "GameCache.h"
#include "GameTest.h"
#include "PokerText.h"
#include "TableTuning.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/Scene.h"

namespace tabletest {

using pokertest::set;

inline poker card(const std::string& text) { return pokertest::cardList(text).at(0); }

class TableTest : public engine::testing::GameTest {
protected:
    static constexpr float kLift = 30;
    static constexpr float kLiftSeconds = 0.1f;

    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(LL_RESOURCES_DIR);
        GameCache::getInstance()->init();
        PokerExercise* motion = PokerExercise::getInstance();
        motion->height = kLift;
        motion->time = kLiftSeconds;
        scene = engine::Scene::create();
        director()->runWithScene(scene);
    }

    // How many captured log lines contain the fragment.
    size_t logLines(const std::string& fragment) {
        size_t n = 0;
        for (const engine::LogLine& line : log().lines()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }

    size_t errorLines() {
        size_t n = 0;
        for (const engine::LogLine& line : log().lines()) n += line.level == engine::LogLevel::Error;
        return n;
    }

    engine::Scene* scene = nullptr;
};

}  // namespace tabletest
