#pragma once
// RoutedScreen: what the route table knows of a screen. Every screen that receives server
// messages derives from it (the networked-screen base layer does) and routes them with route(),
// whose registrations belong to the screen object itself: they end when it is destroyed, so no
// handler is ever called on a destroyed screen, and a new screen made at the same address is
// never taken for the old one. Routes registered through the route table's screen-keyed calls
// are removed by the destructor too. Main thread only. Not copyable.
//
//   Login::Login() { route(40967, &Login::linkLogic_Fc); }

#include <vector>

#include "base/Subscription.h"

class Message;

class RoutedScreen {
public:
    RoutedScreen(const RoutedScreen&) = delete;
    RoutedScreen& operator=(const RoutedScreen&) = delete;

protected:
    RoutedScreen() = default;
    virtual ~RoutedScreen();

    // Hands every message of the code to the screen's handler (called with the message and the
    // screen as the void*), in registration order among the code's routes, for as long as the
    // screen lives. A second route for the same code keeps the first. Defined in CommandRoute.h.
    template <class Screen>
    void route(int cmd, void (Screen::*handler)(Message*, void*));

private:
    std::vector<int> routedCodes;
    engine::Subscriptions routes;
};
