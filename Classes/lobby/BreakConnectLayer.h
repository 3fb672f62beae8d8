#pragma once
// BreakConnectLayer: the dark overlay with the busy animation that the hall and the online table
// show while they reconnect; while it is on the screen no key and no touch reaches any screen (see
// BusyOverlay). The reconnection loop adds it at Z order 20001 and removes it when the loop ends.
// Owned by its parent; main thread only.
//
//   addChild(BreakConnectLayer::create(), BreakConnectLayer::zOrder);

#include "BusyOverlay.h"
#include "scene/Node.h"

class BreakConnectLayer : public BusyOverlay {
public:
    static constexpr int zOrder = 20001;

    ENGINE_CREATE_FUNC(BreakConnectLayer)

protected:
    BreakConnectLayer() = default;
    const char* typeName() const override { return "BreakConnectLayer"; }
};
