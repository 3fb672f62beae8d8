/*
 * Builds one shared table of openers, filled with the real screens, and runs an opener on a
 * caller's behalf. Nothing is created while the table is filled: each lambda makes its screen only
 * when called. An unset opener and one that made nothing both end as null plus a log line, so
 * callers need a single null check.
 */
#include "HallScreens.h"

#include "ActiveLayer.h"
#include "ActivePopups.h"
#include "GameHelp.h"
#include "GameNotice.h"
#include "GameSceneNet.h"
#include "GameShop.h"
#include "HallScene.h"
#include "HintOrder.h"
#include "PersonMessageLayer.h"
#include "RankingListLayer.h"
#include "StandAloneLandlords.h"
#include "StoreLayer.h"
#include "Sweepstake.h"
#include "base/Log.h"
#include "gameGM.h"

// The lambda runs on the first call only. Callers get a reference to the same object, so an opener
// assigned later replaces the default for every following opening.
HallScreens& HallScreens::get() {
    static HallScreens screens = [] {
        HallScreens made;
        made.onlineTable = [] { return GameSceneNet::createScene(); };
        made.singleTable = [] { return StandAloneLandlords::createScene(); };
        made.help = [](HallScene* hall) -> engine::Node* { return GameHelp::make(hall); };
        made.rechargeShop = [](HallScene* hall) -> engine::Node* { return GameShop::make(hall); };
        made.ranking = [](HallScene* hall) -> engine::Node* { return RankingListLayer::make(hall); };
        made.lottery = [](HallScene*) -> engine::Node* { return Sweepstake::make(); };
        made.profile = [](HallScene*) -> engine::Node* { return PersonMessageLayer::create(); };
        made.activity = [](HallScene* hall) -> engine::Node* { return ActiveLayer::make(hall); };
        // The extra slot argument keeps this from being a Popup, so open() cannot take it without
        // the slot being bound first.
        made.competitionHint = [](HallScene*, int slot) -> engine::Node* { return CompetitionHint::open(slot); };
        made.activityResult = [](HallScene*) -> engine::Node* { return ActiveResult::open(); };
        made.voucherStore = [](HallScene*) -> engine::Node* { return StoreLayer::make(); };
        made.gmPanel = [](HallScene*) -> engine::Node* { return gameGM::create(); };
        made.noticeBoard = [](HallScene* hall) -> engine::Node* {
            GameNotice* board = GameNotice::create();
            // A failed creation gets no hook and falls through as null, leaving noticeOpen
            // untouched.
            if (board)
                board->setClosingHook([hall] {
                    // The hook holds a bare hall pointer, so it must run while the hall lives. The
                    // flag drops first, so the queue check already sees the board as closed.
                    hall->noticeOpen = false;
                    HintOrder::GetInstance()->checkNullPrior();
                });
            return board;
        };
        return made;
    }();
    return screens;
}

engine::Node* HallScreens::open(const Popup& opener, HallScene* hall, const char* screen) {
    // Calling an empty std::function throws, hence the test before the call.
    engine::Node* node = opener ? opener(hall) : nullptr;
    if (!node) ENGINE_LOGI("HallScreens: %s cannot be opened", screen);
    return node;
}

engine::Scene* HallScreens::open(const Table& opener, const char* screen) {
    engine::Scene* scene = opener ? opener() : nullptr;
    if (!scene) ENGINE_LOGI("HallScreens: %s cannot be opened", screen);
    return scene;
}
