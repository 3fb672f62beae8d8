#pragma once
// Receives key presses and releases with their key code. Main thread only.
//
//   auto* keys = EventListenerKeyboard::create();
//   keys->onKeyPressed = [this](KeyCode code, Event*) { onKey(code, true); };
//   Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);

#include <functional>

#include "input/Event.h"
#include "input/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create() {
        auto* listener = new EventListenerKeyboard();
        listener->autorelease();
        return listener;
    }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
