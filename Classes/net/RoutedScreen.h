#pragma once
// RoutedScreen: what the route table knows of a screen. Every screen that registers routes
// derives from it (the networked-screen base layer does), and its destructor removes all of the
// screen's routes from the shared route table, so no handler is ever called on a destroyed
// screen. Main thread only. Not copyable: a route is keyed on the screen's identity.

class RoutedScreen {
public:
    RoutedScreen(const RoutedScreen&) = delete;
    RoutedScreen& operator=(const RoutedScreen&) = delete;

protected:
    RoutedScreen() = default;
    virtual ~RoutedScreen();
};
