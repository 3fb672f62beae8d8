#pragma once
// RankingListLayer: the hall's ranking list. Three kinds (money, win rate, achievement points),
// each over three ranges (this week, this month, all time): nine lists of the last ranking notice,
// copied from RoleControlData when the screen opens and shown five rows to a page with the
// player's own place. It sends no request and registers no route; a notice that arrives while it
// is open changes nothing until the next opening.
//
// The layout tree "ranking_list_1/ranking_list_1.json" belongs to the parent (the hall), which
// keeps it hidden between uses. BACK and the return button close the screen. Main thread only.
//
//   RankingListLayer::open(hall);   // the hall's ranking button

#include <array>
#include <string>
#include <vector>

#include "FeaturePopup.h"
#include "ParsedRecords.h"

namespace engine {
class Button;
class ImageView;
class Text;
class TextAtlas;
class Widget;
}  // namespace engine

class RankingListLayer : public FeaturePopup {
public:
    enum SHOW_RANKING_TYPE { RANKING_MONEY = 0, RANKING_WIN_RATE = 1, RANKING_ACHIEVEMENT = 2 };
    enum SHOW_TIME_TYPE { TIME_WEEK = 0, TIME_MONTH = 1, TIME_ALWAYS = 2 };

    static constexpr int kTag = 13;
    static constexpr int kZOrder = 10;
    static constexpr int kLayoutZOrder = 5;
    static constexpr int kRows = 5;
    static constexpr int kLists = 9;
    static constexpr int kSparkleTag = 2165;  // a top-three place's animation on its picture
    static constexpr const char* kLayoutFile = "ranking_list_1/ranking_list_1.json";
    static constexpr const char* kLayoutName = "ranking_list_1";
    static constexpr const char* kPercentPicture = "ranking_list_1/ranking_res/bfh.png";

    // The pop-up for the parent, not added yet (what the hall's opener returns); open also adds it.
    static RankingListLayer* make(engine::Node* parent);
    static RankingListLayer* open(engine::Node* parent);
    static RankingListLayer* createScene(engine::Widget* widget, engine::Node* parent);

    // The copy shown, by slot (range × 3 + kind); kept after the screen closes.
    static std::array<std::vector<LineData>, kLists> _datas;
    static std::array<unsigned, kLists> my_ranking;

    // What a value column shows for an entry of the kind: the value in unsigned decimal, or for
    // win rate the percentage of value over value2 (0 for an entry with no games).
    static std::string valueText(int kind, const LineData& entry);

    bool init() override;
    void setShowRankingType(int kind);
    void setShowTimeType(int range);
    void setRankingListData(const std::array<std::vector<LineData>, kLists>& lists,
                            const std::array<int, kLists>& ownPlaces);
    void updateRankingList();
    void setMyRanking(unsigned place);
    void close();

    void onBtnMatch(engine::Widget* sender, bool ended);
    void onBtnTreasure(engine::Widget* sender, bool ended);
    void onBtnAchievement(engine::Widget* sender, bool ended);
    void onBtnTime(engine::Widget* sender, bool ended);
    void onBtnThisWeeh(engine::Widget* sender, bool ended);
    void onBtnThisMonth(engine::Widget* sender, bool ended);
    void onBtnAlways(engine::Widget* sender, bool ended);
    void onBtnLastPage(engine::Widget* sender, bool ended);
    void onBtnNextPage(engine::Widget* sender, bool ended);
    void onBtnReturn(engine::Widget* sender, bool ended);

    int getPage() const { return page_; }
    int getPageCount() const;
    int getRankingType() const { return kind_; }
    int getTimeType() const { return range_; }

protected:
    RankingListLayer(engine::Widget* widget, engine::Node* parent);
    friend RankingListLayer* makeFeaturePopup<RankingListLayer>(engine::Widget*, engine::Node*);

private:
    struct Row {
        engine::ImageView* place = nullptr;   // "Image_ranking_%d"
        engine::Text* name = nullptr;         // "Label_name_%d"
        engine::TextAtlas* value = nullptr;   // "AtlasLabel_happy_%d"
        engine::TextAtlas* fourth = nullptr;  // "AtlasLabel_title_4_%d"
    };

    const std::vector<LineData>& shown() const { return _datas[range_ * 3 + kind_]; }
    void paintKind();
    void paintRange();
    void chooseKind(int kind, bool ended);
    void chooseRange(int range, bool ended);
    void showRow(Row& row, const LineData& entry, int place);
    static void clearRow(Row& row);
    void hideMenu();

    std::array<engine::Button*, 3> kindButtons_{};   // by kind
    std::array<engine::Button*, 3> rangeButtons_{};  // by range
    engine::Button* timeButton_ = nullptr;
    engine::Widget* returnButton_ = nullptr;
    engine::Widget* menu_ = nullptr;  // "menu_ves"
    std::array<Row, kRows> rows_{};
    engine::TextAtlas* ownPlace_ = nullptr;
    engine::TextAtlas* pageLabel_ = nullptr;
    engine::TextAtlas* pageCountLabel_ = nullptr;
    engine::ImageView* marker_ = nullptr;        // "Image_select"
    engine::Widget* notRanked_ = nullptr;        // "Image_wsb"
    engine::ImageView* valueHeading_ = nullptr;  // "Image_title_3"
    engine::Widget* fourthHeading_ = nullptr;    // "Image_title_4"
    int page_ = 1;
    int kind_ = RANKING_MONEY;
    int range_ = TIME_ALWAYS;
};
