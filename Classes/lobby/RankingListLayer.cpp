/*
 * Fills the hall's ranking layout with one of nine lists and switches kind, range and page. init
 * looks up the widgets by name, binds the buttons and copies the lists; from then on the handlers
 * change kind_, range_ or page_, and updateRankingList redraws the rows, page labels and own place
 * from them. Lists and own places share the slot number range_ * 3 + kind_, so both arrays must
 * keep that order. The looked-up widgets are checked for null before use, so a layout that lacks
 * one still works without it.
 */
#include "RankingListLayer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "AchievementBox.h"
#include "Area.h"
#include "AudioManager.h"
#include "RoleControlData.h"
#include "armature/Armature.h"
#include "armature/ArmatureAnimation.h"
#include "scene/Sprite.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"

namespace {

using featureScreen::child;
using featureScreen::childAs;

struct KindLook {
    const char* button;
    const char* plain;
    const char* highlighted;
    const char* heading;
};
// Indexed by kind_, so the entries must stay in the order of SHOW_RANKING_TYPE. kRanges follows
// SHOW_TIME_TYPE in the same way.
constexpr KindLook kKinds[3] = {{"Button_treasure", "treasure.png", "treasure2.png", "happy.png"},
                                {"Button_match", "match.png", "match2.png", "odds.png"},
                                {"Button_achievement", "achievement.png", "achievement2.png", "ACHIEVEMENT_POINT.png"}};

struct RangeLook {
    const char* button;
    const char* normal;
    const char* pressed;
    const char* marker;
};
constexpr RangeLook kRanges[3] = {
    {"Button_ThisWeek", "this_week.png", "this_week2.png", "ranking_list_1/ranking_res/q2.png"},
    {"Button_ThisMonth", "this_month.png", "this_month2.png", "ranking_list_1/ranking_res/q2.png"},
    {"Button_Always", "all_ranked.png", "all_ranked2.png", "ranking_list_1/ranking_res/q3.png"}};

void setText(engine::TextAtlas* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

std::array<std::vector<LineData>, RankingListLayer::kLists> RankingListLayer::_datas;
// Zero stands for no place, so until lists are copied in, each slot reads as not ranked.
std::array<unsigned, RankingListLayer::kLists> RankingListLayer::my_ranking{};

namespace {
const FeaturePopup::Placement kPlacement = {RankingListLayer::kLayoutFile, RankingListLayer::kLayoutName,
                                            RankingListLayer::kLayoutZOrder, RankingListLayer::kZOrder,
                                            RankingListLayer::kTag};
}

RankingListLayer* RankingListLayer::make(engine::Node* parent) {
    return FeaturePopup::make<RankingListLayer>(parent, kPlacement);
}

RankingListLayer* RankingListLayer::open(engine::Node* parent) {
    return FeaturePopup::open<RankingListLayer>(parent, kPlacement);
}

RankingListLayer* RankingListLayer::createScene(engine::Widget* widget, engine::Node* parent) {
    return makeFeaturePopup<RankingListLayer>(widget, parent);
}

RankingListLayer::RankingListLayer(engine::Widget* widget, engine::Node* parent) : FeaturePopup(widget, parent) {}

std::string RankingListLayer::valueText(int kind, const LineData& entry) {
    // The cast prints a negative value modulo 2^32: -1 would read 4294967295.
    if (kind != RANKING_WIN_RATE) return std::to_string(static_cast<uint32_t>(entry.value));
    // A player with no games has no wins either: 0 %.
    if (entry.value2 <= 0 || entry.value <= 0) return "0";
    // Widened before multiplying, since 30000000 * 100 no longer fits a signed 32-bit number. The
    // division drops the fraction: 7 wins in 12 games give 700 / 12 = 58.
    return std::to_string(int64_t(entry.value) * 100 / entry.value2);
}

bool RankingListLayer::init() {
    if (!engine::Layer::init()) return false;
    page_ = 1;
    showLayout();

    for (int k = 0; k < 3; ++k) kindButtons_[k] = childAs<engine::Button>(widget_, kKinds[k].button);
    for (int t = 0; t < 3; ++t) rangeButtons_[t] = childAs<engine::Button>(widget_, kRanges[t].button);
    timeButton_ = childAs<engine::Button>(widget_, "Button_Time");
    menu_ = child(widget_, "menu_ves");
    for (int r = 0; r < kRows; ++r) {
        // The layout numbers its rows from 1, the array from 0.
        const std::string n = std::to_string(r + 1);
        rows_[r] = {childAs<engine::ImageView>(widget_, "Image_ranking_" + n),
                    childAs<engine::Text>(widget_, "Label_name_" + n),
                    childAs<engine::TextAtlas>(widget_, "AtlasLabel_happy_" + n),
                    childAs<engine::TextAtlas>(widget_, "AtlasLabel_title_4_" + n)};
    }
    ownPlace_ = childAs<engine::TextAtlas>(widget_, "AtlasLabel_myranking");
    pageLabel_ = childAs<engine::TextAtlas>(widget_, "AtlasLabel_page_1");
    pageCountLabel_ = childAs<engine::TextAtlas>(widget_, "AtlasLabel_page_2");
    marker_ = childAs<engine::ImageView>(widget_, "Image_select");
    notRanked_ = child(widget_, "Image_wsb");
    valueHeading_ = childAs<engine::ImageView>(widget_, "Image_title_3");
    fourthHeading_ = child(widget_, "Image_title_4");
    // The parent keeps the layout between uses, and the return button does not close the
    // drop-down, so it may still be open from last time. returnButton_ is not looked up yet, so
    // hideMenu leaves BACK alone; it is bound further down.
    hideMenu();
    if (ownPlace_) ownPlace_->setVisible(false);

    using Handler = void (RankingListLayer::*)(engine::Widget*, bool);
    const std::pair<const char*, Handler> buttons[] = {{"Button_match", &RankingListLayer::onBtnMatch},
                                                       {"Button_treasure", &RankingListLayer::onBtnTreasure},
                                                       {"Button_achievement", &RankingListLayer::onBtnAchievement},
                                                       {"Button_Last", &RankingListLayer::onBtnLastPage},
                                                       {"Button_Next", &RankingListLayer::onBtnNextPage},
                                                       {"Button_Return", &RankingListLayer::onBtnReturn},
                                                       {"Button_Time", &RankingListLayer::onBtnTime},
                                                       {"Button_ThisWeek", &RankingListLayer::onBtnThisWeeh},
                                                       {"Button_ThisMonth", &RankingListLayer::onBtnThisMonth},
                                                       {"Button_Always", &RankingListLayer::onBtnAlways}};
    for (const auto& [name, handler] : buttons) {
        if (engine::Widget* button = child(widget_, name)) {
            // The handler is copied by an init capture because a structured binding cannot be
            // captured directly before C++20. Handlers are called for the other touch events too,
            // with ended false, and some of them act on that.
            button->addTouchEventListener([this, handler = handler](engine::Ref* sender,
                                                                    engine::Widget::TouchEventType type) {
                (this->*handler)(static_cast<engine::Widget*>(sender), type == engine::Widget::TouchEventType::ENDED);
            });
        }
    }

    // Set and painted directly: setShowRankingType and setShowTimeType return early on an
    // unchanged value, which these are on a new screen, and would paint nothing.
    kind_ = RANKING_MONEY;
    range_ = TIME_ALWAYS;
    paintKind();
    paintRange();
    setRankingListData(RoleControlData::GetInstance()->rankLists, RoleControlData::GetInstance()->selfRank);

    focus_.findButtonAndPush(widget_);
    returnButton_ = child(widget_, "Button_Return");
    if (returnButton_) {
        focus_.bindButtonAndReturn(returnButton_);
        focus_.setFocus(returnButton_);
    }
    focus_.bindNode(this, 0);
    Area* area = Area::createVerticalArea(engine::Rect(10, 10, 1260, 700));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(30, 550, 1240, 150)));
    // The drop-down opens right under "Button_Time", so its column lies just below the top row.
    area->addChildArea(Area::createVerticalArea(engine::Rect(950, 380, 200, 169)));
    area->addChildArea(Area::createHorizontalArea(engine::Rect(200, 50, 1000, 50)));
    focus_.setArea(area);
    return true;
}

void RankingListLayer::setRankingListData(const std::array<std::vector<LineData>, kLists>& lists,
                                          const std::array<int, kLists>& ownPlaces) {
    _datas = lists;
    // A negative place would become a huge unsigned number, so it is raised to 0, which
    // setMyRanking shows as not ranked.
    for (int i = 0; i < kLists; ++i) my_ranking[i] = static_cast<unsigned>(std::max(ownPlaces[i], 0));
    page_ = 1;
    updateRankingList();
}

void RankingListLayer::paintKind() {
    for (int k = 0; k < 3; ++k) {
        if (!kindButtons_[k]) continue;
        const char* picture = k == kind_ ? kKinds[k].highlighted : kKinds[k].plain;
        // One picture serves all three button states, so a press does not alter the look; only
        // being the chosen kind does.
        kindButtons_[k]->loadTextures(picture, picture, picture);
    }
}

void RankingListLayer::paintRange() {
    if (timeButton_) timeButton_->loadTextures(kRanges[range_].normal, kRanges[range_].pressed, "");
}

void RankingListLayer::setShowRankingType(int kind) {
    // Choosing the kind already shown keeps the current page. The bounds check matters because
    // kind_ indexes kKinds and forms the slot number.
    if (kind == kind_ || kind < 0 || kind > 2) return;
    kind_ = kind;
    paintKind();
    // Back to the first page, since the new list may be shorter than the page now shown.
    page_ = 1;
    updateRankingList();
}

void RankingListLayer::setShowTimeType(int range) {
    if (range == range_ || range < 0 || range > 2) return;
    range_ = range;
    paintRange();
    page_ = 1;
    updateRankingList();
}

int RankingListLayer::getPageCount() const {
    const int entries = static_cast<int>(shown().size());
    // Rounds up: 11 entries give (11 + 4) / 5 = 3 pages. An empty list gives 0, raised to 1 so
    // that page 1 still exists.
    return std::max(1, (entries + kRows - 1) / kRows);
}

void RankingListLayer::updateRankingList() {
    setText(pageLabel_, std::to_string(page_));
    setText(pageCountLabel_, std::to_string(getPageCount()));
    // For example, all time (2) and win rate (1) give slot 2 * 3 + 1 = 7, the same one shown()
    // reads.
    setMyRanking(my_ranking[range_ * 3 + kind_]);
    if (fourthHeading_) fourthHeading_->setVisible(kind_ == RANKING_WIN_RATE);
    if (valueHeading_) valueHeading_->loadTexture(kKinds[kind_].heading);
    const std::vector<LineData>& list = shown();
    // Page 2 starts at index 5, which is place 6. With seven entries it fills two rows and clears
    // the other three, which would otherwise keep the text of page 1.
    const size_t first = static_cast<size_t>(page_ - 1) * kRows;
    for (int r = 0; r < kRows; ++r) {
        const size_t at = first + static_cast<size_t>(r);
        if (at < list.size())
            showRow(rows_[r], list[at], static_cast<int>(at) + 1);
        else
            clearRow(rows_[r]);
    }
}

void RankingListLayer::showRow(Row& row, const LineData& entry, int place) {
    if (row.place) {
        row.place->setVisible(true);
        row.place->loadTexture(std::to_string(place) + ".png");
        // Rows are reused from page to page, so the old animation goes first; otherwise place 6
        // would inherit the sparkle of place 1, and each redraw of the first page would add
        // another.
        row.place->removeChildByTag(kSparkleTag);
        if (place <= 3) {
            if (engine::Armature* sparkle = achievementArt::armature("sg")) {
                sparkle->setPosition(40, 40);
                row.place->addChild(sparkle, 0, kSparkleTag);
                sparkle->getAnimation()->playWithIndex(0);
            }
        }
    }
    if (row.name) row.name->setString(entry.name);
    if (!row.value) return;
    // Takes away the percent sign that an earlier win-rate entry hung on this label as a child.
    row.value->removeAllChildren();
    row.value->setString(valueText(kind_, entry));
    if (kind_ == RANKING_WIN_RATE) {
        if (engine::Sprite* percent = engine::Sprite::create(kPercentPicture)) {
            percent->setAnchorPoint(engine::Vec2(0, 0));
            // Needs the text set above, because the sign stands 5 units to the right of the
            // label's current width.
            percent->setPosition(row.value->getContentSize().width + 5, 0);
            row.value->addChild(percent);
        }
        // For win rate the fourth column gives the number of wins behind the percentage; the other
        // kinds leave it empty.
        setText(row.fourth, std::to_string(static_cast<uint32_t>(entry.value)));
    } else {
        setText(row.fourth, "");
    }
}

void RankingListLayer::clearRow(Row& row) {
    if (row.place) {
        row.place->setVisible(false);
        row.place->removeChildByTag(kSparkleTag);
    }
    if (row.value) {
        row.value->removeAllChildren();
        row.value->setString("");
    }
    if (row.name) row.name->setString("");
    setText(row.fourth, "");
}

void RankingListLayer::setMyRanking(unsigned place) {
    if (ownPlace_) {
        ownPlace_->setVisible(place != 0);
        if (place != 0) ownPlace_->setString(std::to_string(place));
    }
    if (notRanked_) notRanked_->setVisible(place == 0);
}

void RankingListLayer::close() { removeFromParentAndCleanup(true); }

void RankingListLayer::hideMenu() {
    // Callers need not know whether the drop-down is open: if it is hidden already, the focus and
    // the BACK binding stay untouched.
    if (!menu_ || !menu_->isVisible()) {
        if (menu_) menu_->setVisible(false);
        return;
    }
    // The focus goes back to the button that opened the drop-down, and BACK leaves the screen again.
    const engine::Node* focused = focus_.getFocus();
    menu_->setVisible(false);
    // The focus moves only if it was on a range button, which has just vanished with the
    // drop-down; anywhere else it stays.
    if (timeButton_ && std::find(rangeButtons_.begin(), rangeButtons_.end(), focused) != rangeButtons_.end())
        focus_.setFocus(timeButton_);
    if (returnButton_) focus_.bindButtonAndReturn(returnButton_);
}

void RankingListLayer::chooseKind(int kind, bool ended) {
    // Runs before the check, so the mere start of a press on a kind button closes the drop-down,
    // while the kind changes only when the press ends.
    hideMenu();
    if (!ended) return;
    AudioManager::GetInstance()->btnSound();
    setShowRankingType(kind);
}

void RankingListLayer::chooseRange(int range, bool ended) {
    // Unlike in chooseKind, nothing happens before the press ends: the range buttons sit in the
    // drop-down and would vanish under the finger. Choosing the range already shown just closes
    // it.
    if (!ended) return;
    AudioManager::GetInstance()->btnSound();
    hideMenu();
    setShowTimeType(range);
}

// The button names differ from the kinds: treasure shows the money list and match the win rate.
void RankingListLayer::onBtnTreasure(engine::Widget*, bool ended) { chooseKind(RANKING_MONEY, ended); }
void RankingListLayer::onBtnMatch(engine::Widget*, bool ended) { chooseKind(RANKING_WIN_RATE, ended); }
void RankingListLayer::onBtnAchievement(engine::Widget*, bool ended) { chooseKind(RANKING_ACHIEVEMENT, ended); }
void RankingListLayer::onBtnThisWeeh(engine::Widget*, bool ended) { chooseRange(TIME_WEEK, ended); }
void RankingListLayer::onBtnThisMonth(engine::Widget*, bool ended) { chooseRange(TIME_MONTH, ended); }
void RankingListLayer::onBtnAlways(engine::Widget*, bool ended) { chooseRange(TIME_ALWAYS, ended); }

void RankingListLayer::onBtnTime(engine::Widget*, bool ended) {
    if (!ended || !menu_) return;
    AudioManager::GetInstance()->btnSound();
    if (menu_->isVisible()) {
        hideMenu();
        return;
    }
    menu_->setVisible(true);
    if (marker_ && rangeButtons_[range_]) {
        // Positions are relative to the parent node, so the marker lines up only while it and the
        // range buttons share one parent.
        marker_->setPosition(rangeButtons_[range_]->getPosition() + engine::Vec2(0, 27));
        marker_->loadTexture(kRanges[range_].marker);
    }
    // The drop-down takes the focus on the range shown; BACK closes it (a second press of the
    // button that opened it) instead of the whole screen.
    if (rangeButtons_[range_]) focus_.setFocus(rangeButtons_[range_]);
    if (timeButton_) focus_.bindButtonAndReturn(timeButton_);
}

void RankingListLayer::onBtnLastPage(engine::Widget*, bool ended) {
    hideMenu();
    if (!ended) return;
    AudioManager::GetInstance()->btnSound();
    // "Last" means previous here. On page 1 the click is heard but the page stays.
    if (page_ < 2) return;
    --page_;
    updateRankingList();
}

void RankingListLayer::onBtnNextPage(engine::Widget*, bool ended) {
    hideMenu();
    if (!ended) return;
    AudioManager::GetInstance()->btnSound();
    // Stops on the final page: with 10 entries page 2 gives 2 * 5 >= 10 and stays, with 11 it
    // moves on to page 3.
    if (page_ * kRows >= static_cast<int>(shown().size())) return;
    ++page_;
    updateRankingList();
}

void RankingListLayer::onBtnReturn(engine::Widget*, bool ended) {
    // The isClosing check keeps a second press from starting the close again while the first is
    // under way.
    if (!ended || isClosing()) return;
    AudioManager::GetInstance()->btnSound();
    closeLayout();
}
