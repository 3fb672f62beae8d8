#pragma once
// SoundManage: a networked screen (RegistLayer) that stops the background music (its data stays
// loaded) and every sound effect as soon as it starts to leave, so the next screen starts in
// silence. The hall and every card table derive from it. Main thread only.

#include "RegistLayer.h"

class SoundManage : public RegistLayer {
public:
    void onExitTransitionDidStart() override;

protected:
    SoundManage() = default;
    const char* typeName() const override { return "SoundManage"; }
};
