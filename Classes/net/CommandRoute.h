#pragma once
// CommandRoute: the route table from command codes to screen handlers. A screen registers a
// member handler per command code in its constructor (RoutedScreen::route, whose routes end with
// the screen); every received message whose code is not one of the pool's built-in notices is
// handed to every route of its code. At most one route per (code, screen): a repeated
// registration keeps the first handler. The screen-keyed calls (RegistCallback, removeRegistLayer,
// unRegistCallback, hasRoute) remain for screens that still key their routes by address; their
// routes go when the screen is destroyed (RoutedScreen's destructor).
//
// Main thread only; there is no lock. Routes are shared with the dispatch walk, so a route
// removed while a message is being dispatched (its screen destroyed by an earlier handler) is
// skipped even if a new screen has since been made at the same address.
//
//   route(LOCAL_OFFLINE_NOTIFY, &HallScene::offline_Fc);   // in a RoutedScreen's constructor

#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <vector>

#include "RoutedScreen.h"
#include "base/Subscription.h"

class Message;

class CommandRoute {
public:
    static CommandRoute* sharedCommandRoute();

    CommandRoute() = default;
    CommandRoute(const CommandRoute&) = delete;
    CommandRoute& operator=(const CommandRoute&) = delete;

    // The handler is called on its screen with the message and, as the void*, the screen itself.
    template <class Screen>
    void RegistCallback(int cmd, Screen* layer, void (Screen::*handler)(Message*, void*)) {
        static_assert(std::is_base_of<RoutedScreen, Screen>::value, "routes are kept for RoutedScreen screens");
        if (!layer || !handler) return;
        addRoute(cmd, layer, [layer, handler](Message* message) { (layer->*handler)(message, layer); });
    }

    // A route for an owner that is no screen, of its own identity: it ends with the returned
    // handle, and no screen-keyed call (removeRegistLayer, hasRoute) touches it. Called in
    // registration order among the code's other routes.
    engine::Subscription subscribe(int cmd, std::function<void(Message*)> handler);

    void removeRegistLayer(RoutedScreen* layer);
    void unRegistCallback(int cmd, RoutedScreen* layer);
    // Calls every route of the message's code, in the order the screens registered. Routes added
    // during the walk wait for the next message; routes removed during it are not called.
    void RoutingCallback(Message* message);

    bool hasRoute(int cmd, const RoutedScreen* layer) const;
    size_t routeCount() const;

private:
    struct Route {
        RoutedScreen* layer;  // null for a subscription
        std::function<void(Message*)> call;
        bool removed = false;
    };
    using RouteList = std::vector<std::shared_ptr<Route>>;

    void addRoute(int cmd, RoutedScreen* layer, std::function<void(Message*)> call);

    std::map<int, RouteList> routes_;  // per code, in order of registration
};

template <class Screen>
void RoutedScreen::route(int cmd, void (Screen::*handler)(Message*, void*)) {
    static_assert(std::is_base_of<RoutedScreen, Screen>::value, "a route's handler is a member of the screen");
    if (!handler) return;
    for (int routed : routedCodes)
        if (routed == cmd) return;  // the first route of a code stays
    routedCodes.push_back(cmd);
    Screen* screen = static_cast<Screen*>(this);
    routes.add(CommandRoute::sharedCommandRoute()->subscribe(
        cmd, [screen, handler](Message* message) { (screen->*handler)(message, screen); }));
}
