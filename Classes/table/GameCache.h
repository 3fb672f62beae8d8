#pragma once
// Preloads what every table shows at once: the table background and the three card sheets
// (big, small, middle) whose frames the card sprites use. init() runs once, from the preloading
// screen. One process-wide instance, made on first use and never freed; main thread only.

class GameCache {
public:
    static constexpr const char* background = "GameUI/qpk_GameResources/gamescene_bg.png";

    static GameCache* getInstance();
    GameCache(const GameCache&) = delete;
    GameCache& operator=(const GameCache&) = delete;

    void init();

private:
    GameCache() = default;
};
