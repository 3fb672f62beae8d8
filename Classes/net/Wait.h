#pragma once
// Wait: the waiting overlay that blocks every key and touch while a request waits for its answer
// (see BusyOverlay). addWaitLayer puts one on the running scene (Z order 100000, tag 56431) for a
// number of seconds on the frame clock; when they run out the overlay removes itself, and when
// it was armed for exactly 10 s (the requests that lead into a room) it also queues the
// connection-lost notice, which the screens registered for it receive in the drain. The handler
// that gets the awaited answer calls removeWaitLayer first, and then nothing is queued.
// A time that is not a finite number of seconds counts as 10 s, a negative one as 0: every wait
// ends.
//
// Overlays are owned by the running scene; main thread only.
//
//   Wait::addWaitLayer(Wait::offlineSeconds);            // then send the request
//   void HallScene::enterRoom_Fc(Message*, void*) { Wait::removeWaitLayer(); ... }

#include "BusyOverlay.h"
#include "scene/Node.h"

class Wait : public BusyOverlay {
public:
    static constexpr int waitTag = 56431;
    static constexpr int waitZOrder = 100000;
    // The arming time whose running out means the connection is lost.
    static constexpr float offlineSeconds = 10;

    ENGINE_CREATE_FUNC(Wait)

    // The new overlay, or null when no scene runs (then nothing happens later either).
    static Wait* addWaitLayer(float seconds);
    // Removes one overlay from the running scene, if there is one.
    static void removeWaitLayer();

protected:
    Wait() = default;
    const char* typeName() const override { return "Wait"; }
};
