/*
 * Builds the panel that announces a reached achievement and fills Achievement_JSON from one row of
 * the table. The constructor copies the row's fields once, and the getters and isComplete then
 * work on those copies without going back to the table. The panel takes its pictures from the
 * virtual getters, so a subclass decides what it shows.
 */
#include "Achievement.h"

#include <cstdint>
#include <utility>

#include "JsonInfo.h"
#include "actions/CompositeActions.h"
#include "actions/InstantActions.h"
#include "actions/IntervalActions.h"
#include "getJsonData.h"
#include "ui/GUIReader.h"
#include "ui/Helper.h"
#include "ui/ImageView.h"
#include "ui/Widget.h"

engine::Node* Achievement::getAchievementReachPanel() {
    engine::Widget* panel =
        engine::GUIReader::getInstance()->widgetFromJsonFile("AchievementReach/AchievementReach.json");
    if (!panel) return nullptr;
    // The paths are kept as strings, not pointers, because the getters return temporaries that
    // would be gone before the loop reads them.
    const std::pair<const char*, std::string> pictures[] = {{"Image_icon", getIconFile()},
                                                            {"Image_title", getTitleFile()},
                                                            {"Image_text", getDescribeFile()},
                                                            {"Image_award", getAwardFile()}};
    for (const auto& picture : pictures) {
        auto* image = dynamic_cast<engine::ImageView*>(engine::Helper::seekWidgetByName(panel, picture.first));
        // A widget that is absent or not an ImageView is skipped, and an empty path leaves the
        // picture from the layout in place.
        if (image && !picture.second.empty()) image->loadTexture(picture.second);
    }
    // The steps run one after another: 1 second in full view, 0.5 seconds of fading, then removal,
    // 1.5 seconds in all.
    panel->runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeOut::create(0.5f),
                                              engine::RemoveSelf::create()));
    return panel;
}

bool Achievement::isDeblocking() { return unlocked_; }

void Achievement::setLockStaus(bool unlocked) { unlocked_ = unlocked; }

Achievement_JSON::Achievement_JSON(int row) {
    JsonInfo info;
    getJsonData::parseAchievement(row, &info);
    const JsonInfo::Achievement& a = info.achievement;
    title_ = a.title;
    titleGrey_ = a.title_grey;
    title2_ = a.title2;
    describe_ = a.text;
    icon_ = a.icon;
    greyIcon_ = a.GreyIcon;
    points_ = a.award;
    type_ = a.type;
    param_ = a.param;
}

bool Achievement_JSON::isComplete(void* value) {
    if (!value) return false;
    const int reached = *static_cast<const int*>(value);
    // A place is matched exactly, not as a threshold: with param_ 3, rank 3 completes it and ranks
    // 2 and 4 do not.
    if (type_ == RANKING) return reached == param_;
    // With param_ 100, 99 fails and 100 passes; -1 reads as 4294967295 and passes too.
    return static_cast<uint32_t>(reached) >= static_cast<uint32_t>(param_);
}
