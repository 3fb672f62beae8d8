#include "UiChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace engine {
namespace testing {

namespace {

// What the focus walk and the layout check still find on the screens, with whose work mends
// each: "screen code" (the hall's and the tables' own drawing and focus order) or "art" (the
// placeholder pictures and the layout files). Each entry is matched exactly; one that is no
// longer found fails the screen's test, so an entry goes as soon as its fix lands.
struct KnownFinding {
    const char* finding;
    const char* share;
};

const KnownFinding kKnownFindings[] = {
    // The ranking list's drop-down entries take the focus while they draw nothing.
    {"ranking: stop on transparent node HallScene/node#0/ranking_list_1/Panel_ranking/Button_Time", "screen code"},
    {"ranking: stop on transparent node HallScene/node#0/ranking_list_1/Panel_ranking/Button_achievement",
     "screen code"},
    {"ranking: stop on transparent node HallScene/node#0/ranking_list_1/Panel_ranking/Button_match", "screen code"},
    {"ranking: stop on transparent node HallScene/node#0/ranking_list_1/Panel_ranking/Button_treasure", "screen code"},
    // The same list opened from the host's screen list.
    {"list-ranking: stop on transparent node HallScene/node#0/node#1/ranking_list_1/Panel_ranking/Button_Time",
     "screen code"},
    {"list-ranking: stop on transparent node HallScene/node#0/node#1/ranking_list_1/Panel_ranking/Button_achievement",
     "screen code"},
    {"list-ranking: stop on transparent node HallScene/node#0/node#1/ranking_list_1/Panel_ranking/Button_match",
     "screen code"},
    {"list-ranking: stop on transparent node HallScene/node#0/node#1/ranking_list_1/Panel_ranking/Button_treasure",
     "screen code"},
    // Role creation's dice button lies outside its focus regions (layout file): the focus starts
    // there and no arrow leaves it for the figures or the start button.
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_1", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_2", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_3", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_4", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_5", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_6", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_7", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Panel_figures/Button_hand_8", "art"},
    {"road-role-creation: unreached button SelectHeadPortrait_1/Button_start", "art"},
};

}  // namespace

void expectOnlyKnownFindings(const std::string& screen, const std::vector<std::string>& found) {
    std::set<std::string> known;
    for (const KnownFinding& k : kKnownFindings)
        if (std::string(k.finding).rfind(screen + ": ", 0) == 0) known.insert(k.finding);
    for (const std::string& f : found) EXPECT_TRUE(known.count(f)) << "new finding: " << f;
    for (const std::string& k : known)
        EXPECT_NE(std::find(found.begin(), found.end(), k), found.end()) << "known finding no longer found: " << k;
}

}  // namespace testing
}  // namespace engine
