#pragma once
// The opening and closing animations every pop-up panel shares. PopupLayer sets the panel to a
// start scale and opacity and grows it to full size while it fades in; DestroyLayer shrinks it to
// an end scale while it fades out. Both take the duration, then call the done callback once, if
// one is given (a closing callback usually removes the pop-up). A new animation on a panel stops
// the one still running on it, so closing a pop-up that is still opening never lets the opening
// finish over it (nor its callback run). The animation acts on the panel's own scale and opacity;
// panels built from layout files pass their opacity on to their content.
//
// Main thread only. A null node is refused (logged) and answered with null.
//
//   openPopup(panel);                                          // 0.2 s from 80 % and transparent
//   closePopup(panel, [this] { removeFromParentAndCleanup(true); });

#include <cstdint>
#include <functional>

namespace engine {
class Node;
}

// What every pop-up of the game passes.
constexpr float popupSeconds = 0.2f;
constexpr float popupScale = 0.8f;
constexpr uint8_t popupOpacity = 0;
// The tag of the animation on the panel.
constexpr int popupActionTag = 0x7090;

engine::Node* PopupLayer(engine::Node* node, float duration, float startScale, uint8_t startOpacity,
                         std::function<void()> done);
engine::Node* DestroyLayer(engine::Node* node, float duration, float endScale, uint8_t endOpacity,
                           std::function<void()> done);

// PopupLayer and DestroyLayer with the game's 0.2 s, 80 % and opacity 0.
engine::Node* openPopup(engine::Node* node, std::function<void()> done = nullptr);
engine::Node* closePopup(engine::Node* node, std::function<void()> done = nullptr);
