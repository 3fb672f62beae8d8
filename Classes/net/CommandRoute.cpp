/*
 * Delivers each received message to the handlers registered for its cmd, in order of registration.
 * Routes come in two kinds, those owned by a screen and those held by a Subscription, which carry
 * a null layer. Each way of removing a route marks it removed as well as unlisting it, because
 * RoutingCallback may be walking a copy of the list at that moment.
 */
#include "CommandRoute.h"

#include <algorithm>

#include "Message.h"

// Takes the screen out of every list, so no route is left pointing at a destroyed screen.
RoutedScreen::~RoutedScreen() { CommandRoute::sharedCommandRoute()->removeRegistLayer(this); }

CommandRoute* CommandRoute::sharedCommandRoute() {
    static CommandRoute* shared = new CommandRoute();  // never destroyed: screens may outlive statics
    return shared;
}

void CommandRoute::addRoute(int cmd, RoutedScreen* layer, std::function<void(Message*)> call) {
    // Creates the list when cmd is new; a new list never holds the layer, so a route is then added
    // and no empty list stays behind.
    RouteList& list = routes_[cmd];
    const bool listed =
        std::any_of(list.begin(), list.end(), [layer](const std::shared_ptr<Route>& r) { return r->layer == layer; });
    if (listed) return;  // the first registration stays
    auto route = std::make_shared<Route>();
    route->layer = layer;
    route->call = std::move(call);
    list.push_back(std::move(route));
}

engine::Subscription CommandRoute::subscribe(int cmd, std::function<void(Message*)> handler) {
    if (!handler) return engine::Subscription();
    auto route = std::make_shared<Route>();
    route->layer = nullptr;
    route->call = std::move(handler);
    // A weak handle, so the Subscription doesn't keep the handler alive once the route has gone.
    std::weak_ptr<Route> handle = route;
    routes_[cmd].push_back(std::move(route));
    return engine::Subscription([this, cmd, handle] {
        auto route = handle.lock();
        if (!route || route->removed) return;
        route->removed = true;
        auto it = routes_.find(cmd);
        if (it == routes_.end()) return;
        RouteList& list = it->second;
        list.erase(std::remove(list.begin(), list.end(), route), list.end());
        if (list.empty()) routes_.erase(it);
    });
}

void CommandRoute::removeRegistLayer(RoutedScreen* layer) {
    // Subscriptions have a null layer, so going on with null would remove them all.
    if (!layer) return;
    for (auto it = routes_.begin(); it != routes_.end();) {
        RouteList& list = it->second;
        for (auto& route : list) {
            if (route->layer == layer) route->removed = true;
        }
        list.erase(std::remove_if(list.begin(), list.end(), [](const std::shared_ptr<Route>& r) { return r->removed; }),
                   list.end());
        // Erasing an entry invalidates its iterator, so the walk goes on from the one erase
        // returns.
        it = list.empty() ? routes_.erase(it) : std::next(it);
    }
}

void CommandRoute::unRegistCallback(int cmd, RoutedScreen* layer) {
    if (!layer) return;
    auto it = routes_.find(cmd);
    if (it == routes_.end()) return;
    RouteList& list = it->second;
    for (auto r = list.begin(); r != list.end(); ++r) {
        if ((*r)->layer == layer) {
            (*r)->removed = true;
            list.erase(r);
            // One match is enough, since addRoute allows a screen one route per cmd.
            break;
        }
    }
    if (list.empty()) routes_.erase(it);
}

void CommandRoute::RoutingCallback(Message* message) {
    if (!message) return;
    auto it = routes_.find(message->cmd);
    if (it == routes_.end()) return;
    // The walk keeps its own references: a handler may destroy screens (and so remove routes) or
    // make new ones, and each route's removed flag, not the screen's address, tells what is gone.
    RouteList walk = it->second;
    for (const auto& route : walk) {
        // A route added by a handler is not in the copy and first sees the next message. If the
        // first of two handlers destroys the second's screen, the second is skipped.
        if (!route->removed) route->call(message);
    }
}

bool CommandRoute::hasRoute(int cmd, const RoutedScreen* layer) const {
    if (!layer) return false;
    auto it = routes_.find(cmd);
    if (it == routes_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [layer](const std::shared_ptr<Route>& r) { return r->layer == layer; });
}

// Counts both kinds of route over all codes.
size_t CommandRoute::routeCount() const {
    size_t n = 0;
    for (const auto& entry : routes_) n += entry.second.size();
    return n;
}
