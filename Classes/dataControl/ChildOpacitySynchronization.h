#pragma once
// A node whose opacity reaches every child it has at the moment it is set (listed anywhere or
// not), so that fading a composed line fades all its parts. Children added later keep their own
// opacity until the next set. Base of the mixed-text lines. Main thread only.

#include "scene/Node.h"

class ChildOpacitySynchronization : public engine::Node {
public:
    ENGINE_CREATE_FUNC(ChildOpacitySynchronization)

    void setOpacity(uint8_t opacity) override;

protected:
    ChildOpacitySynchronization() = default;
    const char* typeName() const override { return "ChildOpacitySynchronization"; }
};
