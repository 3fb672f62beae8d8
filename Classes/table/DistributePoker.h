#pragma once
// The dealer of a hand: a node that holds the cards still to deal and the heaps that receive
// them, deals one card at a time round-robin in the heaps' order (each card's flight starts when
// the previous one has landed), plays the dealing sound once when dealing starts, and when it has
// run out of cards calls its stop callback once and removes itself from its parent.
// `DistributePoker1` is the fan: the deck lies face-down on a circle and opens out before the
// first card flies.
//
// The dealer retains its heaps and its undealt cards; a card in flight belongs to the dealer's
// parent until its heap takes it over. Main thread only.
//
//   DistributePoker1* dealer = DistributePoker1::create(PokerSprite::BIG, 400, 50);
//   for (const poker& card : deck) dealer->addPoker(card);
//   dealer->setPokerHeap(heaps);
//   dealer->setStopCallback([this](DistributePoker*) { startBidding(); });
//   table->addChild(dealer, 10);
//   dealer->run(0.05f);

#include <functional>
#include <string>

#include "PokerHeap.h"
#include "PokerSprite.h"
#include "base/Vector.h"
#include "scene/Node.h"

class DistributePoker : public engine::Node {
public:
    static constexpr const char* dealSound = "music/effects/fapai.mp3";

    virtual void addPoker(const poker& card) = 0;
    virtual int getResidueCount() const = 0;
    virtual void setReverseImage(const std::string& name);
    // Starts dealing, interval seconds per card; later calls do nothing.
    virtual void run(float interval);
    virtual void DistributeNextPoker(PokerHeap* heap, float interval) = 0;

    // The target heaps in dealing order: the first receives the first card.
    void setPokerHeap(const engine::Vector<PokerHeap*>& heaps);
    void setStopCallback(const std::function<void(DistributePoker*)>& callback);
    // Deals the next card (in the next action step) or, with none left, finishes.
    void DealOnePoker();

    bool isRunning() const { return running; }

protected:
    DistributePoker() = default;

    std::string backImage;
    bool running = false;
    std::function<void(DistributePoker*)> stopCallback;
    engine::Vector<PokerHeap*> heaps;
    size_t nextHeap = 0;
    float interval = 0;

private:
    void finish();
    bool finished = false;
};

class DistributePoker1 : public DistributePoker {
public:
    // The table deals big cards on a circle of radius 400 with a half angle of 50 degrees.
    static DistributePoker1* create(PokerSprite::IMG_SIZE_TYPE size, float radius, float halfAngle);

    // One more face-down card, stacked at the fan's left end under the earlier ones.
    void addPoker(const poker& card) override;
    int getResidueCount() const override { return static_cast<int>(fanCards.size()); }
    void setReverseImage(const std::string& name) override;
    // Opens the fan in 0.9 s, then deals. With no card it finishes at once.
    void run(float interval) override;
    void DistributeNextPoker(PokerHeap* heap, float interval) override;

    const engine::Vector<PokerSprite*>& getFanCards() const { return fanCards; }

    static constexpr float kOpenSeconds = 0.9f;
    static constexpr float kFanCardScale = 0.7f;

protected:
    DistributePoker1() = default;
    bool init() override;

private:
    engine::Vector<PokerSprite*> fanCards;
    PokerSprite::IMG_SIZE_TYPE sizeType = PokerSprite::BIG;
    float radius = 0;
    float halfAngle = 0;
    bool opening = false;
};
