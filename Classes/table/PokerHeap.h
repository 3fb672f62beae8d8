#pragma once
// A heap of cards on the table: a node whose children are card sprites kept in card order (lowest
// countRank first, equal ranks by colour) and laid out as a fanned row or column. The lowest card
// sits at the right-hand end of a row (the top of a column) and lies over the card to its left
// (under the card below it). A heap knows which cards are selected (selected cards of a row are
// lifted by PokerExercise's "height" at a steady speed), lets the player select by touch (rows
// only, once switched on), glides cards into another heap, turns its cards over, and, with the
// capacity hint on, completes a partly selected hand to the hand type in demand (the smart
// selection; the type it completed stays in `capacityType`).
//
// The heap keeps the same cards as a HandPoker for the play-hint searches. It never holds two
// sprites of one card: a card already held is refused (logged), so one card is never taken for
// another. Cards the heap does not hold are ignored by every remove and select operation.
//
// Sprites are owned by the heap as its children; the heap holds nothing else of the scene. Main
// thread only.
//
//   PokerHeap* hand = PokerHeap::create(PokerHeap::HORIZONTAL_CENTER, 40, PokerSprite::BIG, false);
//   hand->addPokers(&dealt);
//   hand->setSelectState(true);
//   hand->movePokers(outHeap, &played);

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "HandPoker.h"
#include "LandlordPokerSet.h"
#include "PokerSprite.h"
#include "base/Vector.h"
#include "scene/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
}  // namespace engine

// Orders card sprites by their cards; also compares a sprite with a bare card, so a heap finds
// the sprite of a card directly.
struct PokerSpriteSort {
    using is_transparent = void;
    bool operator()(const PokerSprite* a, const PokerSprite* b) const {
        return LandlordPokerOrder()(a->getPoker(), b->getPoker());
    }
    bool operator()(const PokerSprite* a, const poker& b) const { return LandlordPokerOrder()(a->getPoker(), b); }
    bool operator()(const poker& a, const PokerSprite* b) const { return LandlordPokerOrder()(a, b->getPoker()); }
};

class PokerHeap : public engine::Node {
public:
    enum ARRANGE_WAY : int32_t {
        HORIZONTAL_LEFT = 0,    // row from the origin to the right
        HORIZONTAL_CENTER = 1,  // row centred on the origin
        HORIZONTAL_RIGHT = 2,   // row from the origin to the left
        VERTICAL_TOP = 3,       // column hanging below the origin
        VERTICAL_CENTER = 4,    // column centred on the origin
        VERTICAL_BOTTOM = 5,    // column rising above the origin
    };

    using PokerMap = std::map<PokerSprite*, bool, PokerSpriteSort>;  // sprite -> selected

    static PokerHeap* create(ARRANGE_WAY way, float spacing, PokerSprite::IMG_SIZE_TYPE size, bool faceDown);

    // Adding and removing lay the heap out and restack it once per call.
    // A new sprite of the heap's size, face and back, unselected. A card already held is refused.
    virtual void addPoker(const poker& card);
    // Takes over a sprite (removing it from its old parent, whose actions on it stop) and gives it
    // the heap's face, back and size. A sprite whose card is already held is refused.
    virtual void addPoker(PokerSprite* sprite);
    virtual void addPokers(const LandlordPokerSet* set);
    // New sprites for copies of the other heap's cards; the other heap keeps its own.
    virtual void addPokers(PokerHeap* other);
    virtual void removePoker(const poker& card);
    virtual void removePokers(const LandlordPokerSet* set);
    // Removes every card; the last pokers, last type and capacityType stay.
    virtual void clear();
    // Switches touch selection on or off; columns never select.
    virtual void setSelectState(bool selectable);

    unsigned getQuantity() const { return static_cast<unsigned>(pokers.size()); }
    // The i-th sprite in heap order (0 the lowest card), null past the end.
    PokerSprite* getPokerSpriteFromIndex(unsigned i) const;
    // The position of a sprite in heap order, -1 when the heap does not hold it.
    int getIndexOfPokerSprite(const PokerSprite* sprite) const;
    PokerSprite* getPokerSprite(const poker& card) const;
    void getAllPokerSprite(engine::Vector<PokerSprite*>& out) const;
    const PokerMap& getPokers() const { return pokers; }
    const HandPoker& getHandPoker() const { return hand; }
    bool isSelected(const poker& card) const;

    void setSizeType(PokerSprite::IMG_SIZE_TYPE size);
    PokerSprite::IMG_SIZE_TYPE getSizeType() const { return sizeType; }
    void setReverseState(bool faceDown);
    bool isReverse() const { return faceDown; }
    void setReverseImage(const std::string& name);
    ARRANGE_WAY getArrangeWay() const { return arrangeWay; }
    float getSpacing() const { return spacing; }
    bool isSelectable() const { return selectable; }

    // Every card turns over in duration seconds; the heap's face flag flips at once. done runs
    // when the lowest card has turned (never for an empty heap).
    void runTurnAction(float duration);
    void runTurnAction(float duration, const std::function<void(PokerHeap*)>& done);

    // Lowers every selected card; no callback.
    void allNoSelect();
    // As a touch on the card (toggle, lift, smart selection, callback); nothing on a face-down
    // heap or for a card not held.
    void alterSelectState(const poker& card);
    // Exactly the set's cards become selected, then the callback runs. Nothing on a face-down heap.
    void setSelectPokers(const LandlordPokerSet* set);
    void getSelectLandlordPokerSet(LandlordPokerSet& out) const;
    void findGreaterThanPoker(LandlordPokerSet* last, std::vector<LandlordPokerSet>& out,
                              LandlordPokerSet::TYPE type) const;
    // Called after every selection change made by touch, alterSelectState or setSelectPokers.
    void setSelectPokerChangeCallback(const std::function<void(PokerHeap*)>& callback);

    // Where, in the parent's space, one more card would land: the right-hand end of a row, the
    // bottom of a column.
    engine::Vec2 getNextPokerPosition() const;
    // Moves the set's cards into target; they glide from where they were to their new slots in
    // 0.1 s.
    void movePokers(PokerHeap* target, const LandlordPokerSet* set);

    // The set to beat (empty on a free lead) and its type; clears capacityType.
    void setLastPokers(const LandlordPokerSet* set, LandlordPokerSet::TYPE type);
    const LandlordPokerSet& getLastPokers() const { return lastPokers; }
    LandlordPokerSet::TYPE getLastType() const { return lastType; }
    void setEnableCapacityHint(bool enable) { capacityHint = enable; }
    bool isEnableCapacityHint() const { return capacityHint; }

    // The smart selection: completes the selection to a whole hand when exactly one fits and
    // selects it; returns the type completed, 0 for none.
    LandlordPokerSet::TYPE capacityOutPoker();

    // The hand type the last smart selection completed (0 when it completed nothing). The table
    // also writes it when it selects a hint or the whole hand for the player.
    LandlordPokerSet::TYPE capacityType = LandlordPokerSet::UNKNOWN_TYPE;

    // Tag of a card's lift action.
    static constexpr int kLiftActionTag = 1;
    static constexpr float kGlideSeconds = 0.1f;

protected:
    PokerHeap() = default;
    ~PokerHeap() override;
    // The creation values, set by the create functions before init.
    void setUp(ARRANGE_WAY way, float spacing, PokerSprite::IMG_SIZE_TYPE size, bool faceDown);
    bool init() override;
    const char* typeName() const override { return "PokerHeap"; }

    bool onTouchBegin(engine::Touch* touch, engine::Event* event);
    void updatePokerPos();
    void updateHierarchy();
    void updatePokerPosition(PokerSprite* sprite, bool selected);

    // The pattern tests and completions of the smart selection. A test takes the selection; a
    // completion starts from a copy of the selection, adds unselected cards of the heap and says
    // whether it made a hand.
    bool isFormBomb(const LandlordPokerSet& selection) const;
    bool fetchBomb(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    bool isFormPair(const LandlordPokerSet& selection) const;
    bool fetchPair(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    bool isFormContinuousSingle(const LandlordPokerSet& selection) const;
    bool fetchContinuousSingle(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    bool isFormContinuousPair(const LandlordPokerSet& selection) const;
    bool fetchContinuousPair(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    int isFormThreeOne(const LandlordPokerSet& selection) const;
    bool fetchThreeOne(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    int isFormThreeTwo(const LandlordPokerSet& selection) const;
    bool fetchThreeTwo(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    bool isFormAtrcraft(const LandlordPokerSet& selection) const;
    bool fetchAtrcraft(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    int isFormAtrcraftOneAndFetch(const LandlordPokerSet& selection, LandlordPokerSet& out) const;
    int isFormAtrcraftTwoAndFetch(const LandlordPokerSet& selection, LandlordPokerSet& out) const;

private:
    struct CountTable;
    CountTable countTable(const LandlordPokerSet& selection) const;
    bool isFormRun(const LandlordPokerSet& selection, int perCount, int minSpan) const;
    bool fetchRun(const LandlordPokerSet& selection, LandlordPokerSet& out, int perCount, unsigned minCards,
                  LandlordPokerSet::TYPE complete) const;
    int isFormAircraftWithWings(const LandlordPokerSet& selection, LandlordPokerSet& out, int wingWidth,
                                LandlordPokerSet::TYPE complete) const;
    // Adds unselected cards of the count, in heap order, until out holds target of that count.
    void fillCount(LandlordPokerSet& out, poker::COUNT count, int target) const;

    // True (logged) when the card is held already: the heap refuses a second sprite of it.
    bool refuseHeld(const poker& card) const;
    // Takes a sprite of a card not held yet in, unselected, with the heap's looks.
    void insertSprite(PokerSprite* sprite);
    void eraseSprite(PokerMap::iterator it);
    void toggle(PokerMap::iterator it);
    void layOut();

    PokerSprite::IMG_SIZE_TYPE sizeType = PokerSprite::BIG;
    bool faceDown = false;
    std::string backImage;
    ARRANGE_WAY arrangeWay = HORIZONTAL_CENTER;
    float spacing = 0;
    PokerMap pokers;
    HandPoker hand;
    bool selectable = false;
    std::function<void(PokerHeap*)> selectChanged;
    LandlordPokerSet lastPokers;
    LandlordPokerSet::TYPE lastType = LandlordPokerSet::UNKNOWN_TYPE;
    bool capacityHint = false;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;  // owned by the dispatcher
};
