#pragma once
// The screens the hall opens that live outside it: the feature pop-ups (help, recharge shop,
// notice board, ranking list, profile, GM panel, voucher store, lottery, activity screen) and the
// two tables (the online one a room leads to, the single-player one). Each is reached through an
// opener here, so the hall needs no knowledge of how they are made. An opener returns the node
// the hall adds (a pop-up) or the scene it switches to (a table); an opener not set yet, or one
// that returns null, opens nothing and leaves one log line naming the screen.
//
// The openers are set once at start-up by the code that owns each screen; tests set their own.
// Main thread only.
//
//   HallScreens::get().help = [](HallScene* hall) { return GameHelp::createScene(hall); };

#include <functional>

namespace engine {
class Node;
class Scene;
}  // namespace engine

class HallScene;

struct HallScreens {
    using Popup = std::function<engine::Node*(HallScene*)>;
    using Table = std::function<engine::Scene*()>;

    Popup help;          // tag 10
    Popup rechargeShop;  // tag 11
    Popup noticeBoard;   // the notice board, no tag
    Popup ranking;       // tag 13
    Popup voucherStore;  // tag 14
    Popup lottery;       // tag 15
    Popup profile;       // tag 16, exchange mode as RoleControlData says
    Popup gmPanel;
    Popup activity;  // tag 17
    // Pop-ups of the hall's queue: an activity's invitation (its slot) and an activity's result.
    std::function<engine::Node*(HallScene*, int slot)> competitionHint;
    Popup activityResult;
    Table onlineTable;  // a room's table once the server seated the player
    Table singleTable;  // the single-player table

    static HallScreens& get();

    // The opener's node, or null (logged with the screen's name) when it is not set or made none.
    static engine::Node* open(const Popup& opener, HallScene* hall, const char* screen);
    static engine::Scene* open(const Table& opener, const char* screen);
};
