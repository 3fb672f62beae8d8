/*
 * Turns a card's size, side and back picture into a frame name and shows that frame. The setters
 * and the turn animation change the stored state first and then call updateSpriteFrame, which
 * derives the picture from it. The index helpers translate between cards and picture numbers
 * through the wire card code, which is the colour index times 100 plus the count index: 211 is
 * colour index 2, count index 11.
 */
#include "PokerSprite.h"

#include "NodeCreation.h"
#include "TablePictures.h"
#include "WireCards.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "renderer/SpriteFrame.h"
#include "renderer/SpriteFrameCache.h"
#include "renderer/Texture2D.h"
#include "renderer/TextureCache.h"

namespace {

// Any suit's code carries the colour index, any count the count index; both come from the wire
// helpers so that pictures and wire texts can never disagree.
constexpr poker::COUNT kAnyCount = poker::COUNT_3;
constexpr poker::FLOWER_COLOR kAnyColour = poker::HEI;

}  // namespace

PokerSprite* PokerSprite::create(IMG_SIZE_TYPE size, const poker& card, bool faceDown) {
    auto* sprite = new PokerSprite();
    // These fields are set before init, because init already draws the card from them.
    sprite->sizeType = size;
    sprite->card = card;
    sprite->faceDown = faceDown;
    return table::autoreleasedIf(sprite, sprite->init());
}

bool PokerSprite::init() {
    if (!Sprite::init()) return false;
    updateSpriteFrame();
    return true;
}

const char* PokerSprite::framePrefix(IMG_SIZE_TYPE size) {
    switch (size) {
        case MIDDLE: return "m@poker_";
        case SMALL: return "s@poker_";
        default: return "@poker_";
    }
}

void PokerSprite::setSizeType(IMG_SIZE_TYPE size) {
    if (size == sizeType) return;
    sizeType = size;
    updateSpriteFrame();
}

void PokerSprite::setReverseState(bool down) {
    if (down == faceDown) return;
    faceDown = down;
    updateSpriteFrame();
}

void PokerSprite::setReverseImage(const std::string& name) {
    backImage = name;
    // A face-up card just keeps the name; the new back appears when it is next turned down.
    if (faceDown) updateSpriteFrame();
}

void PokerSprite::updateSpriteFrame() {
    const std::string prefix = framePrefix(sizeType);
    // A custom back ignores the size prefix, so one picture serves all three sizes.
    if (faceDown && !backImage.empty()) {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        if (!frames->getSpriteFrameByName(backImage)) {
            // A custom back is a picture file: cached once as a frame of its whole texture.
            if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(backImage))
                frames->addSpriteFrameWithTexture(texture, backImage);
        }
        table::showFrame(this, backImage);
        return;
    }
    if (faceDown) {
        table::showFrame(this, prefix + "background.png");
        return;
    }
    table::showFrame(this, prefix + std::to_string(img_value_color(card.color)) + "_" +
                               std::to_string(img_value_count(card.count)) + ".png");
}

void PokerSprite::runTurnAction(float duration) { runTurnAction(duration, nullptr); }

void PokerSprite::runTurnAction(float duration, const std::function<void(PokerSprite*)>& done) {
    // Runs while the card is edge-on at scale 0, so the change of picture is not seen. The
    // mirroring offsets the negative horizontal scale of the second half, which would otherwise
    // show the new picture reversed.
    auto flip = engine::CallFunc::create([this] {
        faceDown = !faceDown;
        updateSpriteFrame();
        setFlippedX(!isFlippedX());
    });
    // Unmirrored at scale 1 looks the same as mirrored at -1, so the reset is invisible; done runs
    // after it and finds the sprite in its normal state.
    auto settle = engine::CallFunc::create([this, done] {
        setFlippedX(false);
        setScale(1);
        if (done) done(this);
    });
    runAction(engine::Sequence::create(engine::ScaleTo::create(duration / 2, 0, 1), flip,
                                       engine::ScaleTo::create(duration / 2, -1, 1), settle));
}

engine::Size PokerSprite::getImageSize(IMG_SIZE_TYPE size) {
    engine::SpriteFrame* back = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        std::string(framePrefix(size)) + "background.png");
    return back ? back->getOriginalSize() : engine::Size();
}

int PokerSprite::img_value_color(int color) {
    return wire::cardCodeOf(poker{static_cast<poker::FLOWER_COLOR>(color), kAnyCount}) / 100;
}

int PokerSprite::img_value_count(int count) {
    const int code = wire::cardCodeOf(poker{kAnyColour, static_cast<poker::COUNT>(count)});
    return code == wire::kNoCard ? -1 : code % 100;
}

poker::FLOWER_COLOR PokerSprite::poker_value_color(int index) {
    // The range check comes first; index 3 then becomes code 300, colour index 3 with count index
    // 0.
    if (index < 0 || index >= wire::kColourIndexCount) return poker::NO_COLOR;
    return wire::pokerOfCardCode(index * 100).color;
}

poker::COUNT PokerSprite::poker_value_count(int index) {
    if (index < 0 || index >= wire::kCountIndexCount) return poker::NO_COUNT;
    return wire::pokerOfCardCode(index).count;
}
