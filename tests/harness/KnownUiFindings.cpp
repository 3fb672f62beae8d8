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
    // The table's back button lies outside the own hand's focus regions (layout file).
    {"table-dealing: unreached button GameUI/Image_game_bg/Btn_back_hall", "art"},
    {"table-bidding: unreached button GameUI/Image_game_bg/Btn_back_hall", "art"},
    {"table-playing: unreached button GameUI/Image_game_bg/Btn_back_hall", "art"},
    {"online-bidding: unreached button GameUI/Image_game_bg/Btn_back_hall", "art"},
    {"online-doubling: unreached button GameUI/Image_game_bg/Btn_back_hall", "art"},
    {"online-playing: unreached button GameUI/Image_game_bg/Btn_back_hall", "art"},
    // After the bid the online table keeps the bidding buttons up under the double buttons and,
    // once the landlord plays, the own buttons with nothing to beat (the turn order of the online
    // table, mended elsewhere).
    {"online-doubling: button GameUI/Image_game_bg/Btn_call_host covered by picture GameUI/Image_game_bg/Button_double "
     "drawn later",
     "turn order"},
    {"online-doubling: button GameUI/Image_game_bg/Btn_no_call_host covered by picture "
     "GameUI/Image_game_bg/Button_nodouble drawn later",
     "turn order"},
    {"online-doubling: unreached button GameUI/Image_game_bg/Button_nodouble", "turn order"},
    {"online-playing: unreached button GameUI/Image_game_bg/Btn_call_host", "turn order"},
    {"online-playing: unreached button GameUI/Image_game_bg/Btn_no_call_host", "turn order"},
    {"online-playing: unreached button GameUI/Image_game_bg/Btn_chat", "turn order"},
    {"online-playing: unreached button GameUI/Image_game_bg/Btn_hint", "turn order"},
    {"online-playing: unreached button GameUI/Image_game_bg/Btn_no_out_card", "turn order"},
    {"online-playing: unreached button GameUI/Image_game_bg/Btn_out_card", "turn order"},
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
