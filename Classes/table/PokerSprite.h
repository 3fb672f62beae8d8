#pragma once
// One card on the table: a sprite showing a card's face or back in one of three sizes, taken
// from the card sheets that GameCache loads ("@poker_", "m@poker_" or "s@poker_" followed by
// "%d_%d.png" of the picture's colour and count index, or "background.png" for the default back).
// A face-down card may show a custom back picture instead. A frame that is missing shows the
// placeholder picture (logged). The card itself never changes: heaps keep their sprites ordered
// by it.
//
// The picture index maps are the wire's (colour index 0 spades, 1 hearts, 2 clubs, 3 diamonds,
// 4 joker; count index 0..10 three to king, 11 ace, 12 two, 13 and 14 the jokers), so the online
// table turns cards into their wire texts with them.
//
// Owned by its parent (a heap or the dealer). Main thread only.
//
//   PokerSprite* ace = PokerSprite::create(PokerSprite::BIG, poker{poker::HEI, poker::COUNT_A}, false);
//   ace->runTurnAction(0.3f);   // turns over to its back

#include <cstdint>
#include <functional>
#include <string>

#include "Poker.h"
#include "scene/Sprite.h"

class PokerSprite : public engine::Sprite {
public:
    enum IMG_SIZE_TYPE : int32_t { BIG = 0, MIDDLE = 1, SMALL = 2 };

    // Null only if the sprite cannot be initialised.
    static PokerSprite* create(IMG_SIZE_TYPE size, const poker& card, bool faceDown);

    // Each stores the value and refreshes the picture when it changes.
    void setSizeType(IMG_SIZE_TYPE size);
    void setReverseState(bool faceDown);
    // The custom back picture ("" for the default back of the size); shown at once when face-down.
    void setReverseImage(const std::string& name);
    // Shows the picture the size, card, face and back call for.
    void updateSpriteFrame();

    // Turns the card over in duration seconds (edge-on halfway, when the face flag flips), then
    // calls done with the sprite if given.
    void runTurnAction(float duration);
    void runTurnAction(float duration, const std::function<void(PokerSprite*)>& done);

    IMG_SIZE_TYPE getSizeType() const { return sizeType; }
    const poker& getPoker() const { return card; }
    bool isReverse() const { return faceDown; }
    const std::string& getReverseImage() const { return backImage; }

    // The size of the default back frame of a size type; zero when the sheet is not loaded.
    static engine::Size getImageSize(IMG_SIZE_TYPE size);
    // The sprite-frame prefix of a size type.
    static const char* framePrefix(IMG_SIZE_TYPE size);
    // Picture (and wire) indices of a card and back. An index or count that names no card gives
    // -1 (picture index) or the no-card value NO_COLOR / NO_COUNT.
    static int img_value_color(int color);
    static int img_value_count(int count);
    static poker::FLOWER_COLOR poker_value_color(int index);
    static poker::COUNT poker_value_count(int index);

protected:
    PokerSprite() = default;
    bool init() override;
    const char* typeName() const override { return "PokerSprite"; }

private:
    IMG_SIZE_TYPE sizeType = BIG;
    poker card{poker::NO_COLOR, poker::NO_COUNT};
    bool faceDown = false;
    std::string backImage;
};
