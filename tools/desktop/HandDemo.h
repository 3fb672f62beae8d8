#pragma once
// A demonstration table for trying the own hand with the keyboard (and a test bed for drawing):
// a shuffled deck is dealt from the fan into three hands and the bottom cards; the own hand is
// driven by the arrows and Enter, up goes to the play button, which plays a valid selection to
// the table with its effect (and the play guide when the smart selection could have done it).
// When the own hand is empty a new hand is dealt. Main thread only.
//
//   landlords_desktop --hand-demo
//   landlords_desktop --single-player

#include "DesktopApplication.h"
#include "scene/Layer.h"

class KeyPokerHeap;
class PokerHeap;

namespace engine {
class Button;
class Scene;
}  // namespace engine

class HandDemoLayer : public engine::Layer {
public:
    static engine::Scene* createScene();
    ENGINE_CREATE_FUNC(HandDemoLayer)

    // Deals a new shuffled hand (the table's heaps are emptied first).
    void deal();
    // Plays the own selection when it is a valid hand; false otherwise.
    bool playSelection();

    KeyPokerHeap* getOwnHand() const { return ownHand; }
    PokerHeap* getOutHeap() const { return outHeap; }
    bool isDealing() const { return dealing; }

    static constexpr const char* playButtonPicture = "table_demo/btn_play.png";

protected:
    bool init() override;
    void onExit() override;
    const char* typeName() const override { return "HandDemoLayer"; }

private:
    PokerHeap* addHeap(int way, float spacing, int size, bool faceDown, float x, float y);

    KeyPokerHeap* ownHand = nullptr;
    PokerHeap* upHand = nullptr;
    PokerHeap* downHand = nullptr;
    PokerHeap* outHeap = nullptr;
    PokerHeap* bottomHeap = nullptr;
    engine::Button* playButton = nullptr;
    bool dealing = false;
};

namespace engine {
namespace desktop {

// The host's application for the demonstration: the view, the design size, one seeding of the
// random generator, and the demonstration table as the only scene.
DesktopApplication handDemoApplication();
// The same with the single-player table as the first scene, opened as the hall opens it (the
// stored single-player money prepared), so a whole game can be played with the keyboard.
DesktopApplication singlePlayerApplication();

}  // namespace desktop
}  // namespace engine
