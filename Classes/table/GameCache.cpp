/*
 * Loads the background as a whole texture and the card sheets as named sprite frames, each plist
 * paired with its picture, so that the shared caches already hold them when a table opens.
 */
#include "GameCache.h"

#include "renderer/SpriteFrameCache.h"
#include "renderer/TextureCache.h"

GameCache* GameCache::getInstance() {
    static GameCache* instance = new GameCache();
    return instance;
}

void GameCache::init() {
    engine::TextureCache::getInstance()->addImage(background);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("poker_big/big_poker.plist", "poker_big/big_poker.png");
    frames->addSpriteFramesWithFile("poker_small/small_poker.plist", "poker_small/small_poker.png");
    frames->addSpriteFramesWithFile("poker_middle/middle_poker.plist", "poker_middle/middle_poker.png");
}
