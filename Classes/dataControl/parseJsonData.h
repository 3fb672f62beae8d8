#pragma once
// The process-wide store of the packaged data tables in column form (one array per key, index =
// the table's row - 1), filled once by the start-up loading tasks, plus the values other start-up
// steps leave here: the login-server address and port, the logic-server address and the device
// identifier the host answers with.
//
// Threads: the loading tasks write the columns and counts on the loading worker before anything
// reads them; afterwards they are read-only and read on the main thread. The addresses and the
// port are main-thread data. buildId alone is shared with the host thread that answers the
// serial request: it is a SharedText, so every read and write of it takes its lock. GetInstance()
// is safe to call from both threads at once.
//
// Each count is the number of rows kept, never more than its columns hold: a table with more
// rows than its capacity keeps the first rows and logs that the rest were dropped, so every
// reader may index a column with any row below the count.

#include <array>
#include <string>

#include "SharedText.h"
#include "base/Types.h"

class parseJsonData {
public:
    static constexpr int hallCapacity = 3;
    static constexpr int eventCapacity = 24;
    static constexpr int rechargeCapacity = 8;
    static constexpr int titleCapacity = 24;
    static constexpr int headCapacity = 50;
    static constexpr int effectCapacity = 16;
    static constexpr int faceSoundCount = 12;
    static constexpr int defaultServerPort = 978;

    static parseJsonData* GetInstance();
    parseJsonData(const parseJsonData&) = delete;
    parseJsonData& operator=(const parseJsonData&) = delete;

    // The start-up loading tasks, in the order they run; init() must come first since the others
    // copy as many rows as its counts say.
    void init();
    void parse_Hall_Data();  // hall rows, then event rows
    void parse_Recharge_Data();
    void parse_Title_Data();
    void parse_Head_Data();
    void parse_effect_Data();
    void parse_face_effect_Data();  // rows 1 to 12 whatever the file's length
    void parse_ip_Data();           // reads webnet row 1 and keeps nothing: only failures are logged

    // The picture of the highest title reached: the last of the titles, in table order, whose
    // "max_title_score" is at most score; the first title when none is; empty without titles.
    std::string showCurrentTitle(int score) const;

    // The recharge button's animation point from "x,y": x is the number that begins at the first
    // digit, y the number that begins at the first digit after the first comma. Signs are not
    // read, so both are 0 or more; a missing coordinate is 0.
    static engine::Vec2 parseArmatureLocation(const std::string& text);

    int hallCount = 0;
    int eventCount = 0;
    int headCount = 0;
    int achievementCount = 0;
    int rechargeCount = 0;
    int musicCount = 0;
    int titleCount = 0;
    int robotCount = 0;
    int clockWarnSeconds = 5;  // warning phase of the table clocks; nothing changes it
    int effectCount = 0;
    std::string serverAddress;           // login server "a.b.c.d:port", from the server-address download
    int serverPort = defaultServerPort;  // the heartbeat runs only on connections to other ports
    SharedText buildId;                  // the device serial, sent as the login account
    std::string logicServerAddress;      // "a.b.c.d:port" of the login server's hand-over

    // "json_data/Hall.json", one entry per stake tier.
    std::array<int, hallCapacity> hallLowestScore{};
    std::array<int, hallCapacity> hallGameMultiple{};
    std::array<int, hallCapacity> hallMinMoney{};
    std::array<int, hallCapacity> hallMaxMoney{};
    std::array<int, hallCapacity> hallImageStarNumber{};
    std::array<std::string, hallCapacity> hallImageModelTitle;
    std::array<std::string, hallCapacity> hallImageModelPic;
    std::array<std::string, hallCapacity> hallImageModelScore;
    std::array<std::string, hallCapacity> hallImageModelLimit;
    std::array<std::string, hallCapacity> hallGameBgMusic;
    std::array<std::string, hallCapacity> hallGameBg;
    std::array<std::string, hallCapacity> hallImageStarPic;
    std::array<std::string, hallCapacity> hallGamePokerBig;
    std::array<std::string, hallCapacity> hallGamePokerMiddle;
    std::array<std::string, hallCapacity> hallGamePokerSmall;

    // "json_data/event.json", one entry per activity index.
    std::array<std::string, eventCapacity> eventImageTitle;
    std::array<std::string, eventCapacity> eventImagePic;
    std::array<std::string, eventCapacity> eventImageLimit;
    std::array<std::string, eventCapacity> eventGameBgMusic;
    std::array<std::string, eventCapacity> eventIcon;
    std::array<std::string, eventCapacity> eventTitlePic;
    std::array<std::string, eventCapacity> eventOverHint;
    std::array<std::string, eventCapacity> eventGamePokerBig;
    std::array<std::string, eventCapacity> eventGamePokerMiddle;
    std::array<std::string, eventCapacity> eventGamePokerSmall;
    std::array<int, eventCapacity> eventMinScore{};
    std::array<int, eventCapacity> eventStyle{};

    std::array<int, hallCapacity> hallHomeMoney{};  // the fee every seat pays once the landlord is known
    std::array<int, hallCapacity> hallVirtulMin{};
    std::array<int, hallCapacity> hallVirtulMax{};
    std::array<int, hallCapacity> hallVirtulTime{};
    std::array<int, hallCapacity> hallVirtulMaxNumber{};

    std::array<int, eventCapacity> eventVirtulMin{};
    std::array<int, eventCapacity> eventVirtulMax{};
    std::array<int, eventCapacity> eventVirtulTime{};
    std::array<int, eventCapacity> eventVirtulMaxNumber{};

    // "json_data/recharge.json", one entry per shop item.
    std::array<int, rechargeCapacity> rechargeRmbPrice{};
    std::array<int, rechargeCapacity> rechargeGameGlodNumber{};
    std::array<std::string, rechargeCapacity> rechargeMoneyPic;
    std::array<int, rechargeCapacity> rechargeIsFree{};
    std::array<std::string, rechargeCapacity> rechargeFreeTagPic;
    std::array<std::string, rechargeCapacity> rechargeBtnPricePic;
    std::array<std::string, rechargeCapacity> rechargeBtnPricePressPic;
    std::array<std::string, rechargeCapacity> rechargeBtnFullPricePic;
    std::array<engine::Vec2, rechargeCapacity> rechargeArmaturePoint{};

    // "json_data/title.json", in rising score order.
    std::array<int, titleCapacity> titleId{};
    std::array<std::string, titleCapacity> titleName;
    std::array<int, titleCapacity> titleMaxScore{};
    std::array<std::string, titleCapacity> titlePic;

    // "json_data/head.json", one entry per portrait.
    std::array<int, headCapacity> headId{};
    std::array<std::string, headCapacity> headPic;
    std::array<int, headCapacity> headLockType{};  // 0 none, 1 costs headNeedMoney, 3 see headLockDescrible
    std::array<std::string, headCapacity> headLockTypePic;
    std::array<std::string, headCapacity> headLockDescrible;
    std::array<std::string, headCapacity> headVoice;
    std::array<std::string, headCapacity> headVoiceLable;
    std::array<int, headCapacity> headNeedMoney{};
    std::array<int, headCapacity> headSex{};
    std::array<int, headCapacity> headVoiceType{};

    // "json_data/Effects.json": positions are fractions of the visible size, delays in seconds.
    std::array<int, effectCapacity> effectId{};
    std::array<float, effectCapacity> effectScale{};
    std::array<float, effectCapacity> effectPosStartX{};
    std::array<float, effectCapacity> effectPosStartY{};
    std::array<float, effectCapacity> effectPosEndX{};
    std::array<float, effectCapacity> effectPosEndY{};
    std::array<float, effectCapacity> effectDelayTime{};

    // "face_path" of "json_data/facemusic.json": the sound of face n + 1.
    std::array<std::string, faceSoundCount> facePath;

protected:
    parseJsonData() = default;  // the process has one instance; tests derive to get a fresh one
};
