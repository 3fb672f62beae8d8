// The computer player: bidding, its groups, wings, leading, following and breaking groups.
#include <gtest/gtest.h>

#include "LandlordsAI.h"
#include "PokerText.h"

using namespace pokertest;
using T = LandlordPokerSet;
using List = LandlordsAI::PokerList;

namespace {

// The computer player's groups, then the cards it has not grouped.
std::string aiText(const LandlordsAI& ai) {
    std::string out = groupsText(ai);
    if (!ai.hand.empty()) out += " / hand: " + text(ai.hand);
    return out;
}

// Every card the player holds, grouped or not.
std::string heldText(const LandlordsAI& ai) {
    // Work on a copy of the ungrouped cards, since the groups are added back into it. A test may
    // call this at any point without disturbing the player.
    HandPoker all = ai.hand;
    // A card sits either in hand or in one of these eight lists, so a list left out here would
    // look like lost cards in the tests that compare holdings.
    for (const List* g : {&ai.singles, &ai.pairs, &ai.threes, &ai.continuousSingles, &ai.continuousPairs, &ai.aircrafts,
                          &ai.bombs, &ai.rockets}) {
        for (const LandlordPokerSet& s : *g) all.addPokerSet(&s);
    }
    // Colours are kept so that a card swapped for another of the same count shows up as a
    // difference, which the plain text would hide.
    return colourText(all);
}

// A computer player with its cards split for a role; the neighbours' live hands are the
// fixture's, so a test can set what the others hold.
class Player : public ::testing::Test {
protected:
    // The role decides how later leads and follows are chosen. The bottom cards are passed as an
    // empty hand, so even a landlord holds exactly the cards named in the text.
    void seat(const char* cards, int role) {
        ai.initHand(hand(cards), &upCards, &downCards);
        ai.setLandlordsPos(role, HandPoker());
    }

    // Declared before ai, so both hands are destroyed after it and the addresses passed to
    // initHand stay valid for the player's whole life.
    HandPoker upCards;
    HandPoker downCards;
    LandlordsAI ai;
};

// A player that was never dealt cards must still answer both calls: a lead gives an empty set and
// a follow passes with 0.
TEST_F(Player, StartsWithDefinedStateAndEmptyHands) {
    EXPECT_EQ(ai.pos, LandlordsAI::DOWN_PEASANT);
    EXPECT_EQ(ai.upHand, nullptr);
    EXPECT_EQ(ai.downHand, nullptr);
    // Starts with a card in it, so the check after the lead proves that the call empties its
    // output and does not merely leave it alone.
    LandlordPokerSet out = set("3");
    ai.oneOutPoker(&out);
    EXPECT_TRUE(out.empty());
    LandlordPokerSet table = set("5");
    EXPECT_EQ(ai.joinPoker(table, T::SINGLE, 0, &out), 0);
    EXPECT_TRUE(out.empty());
}

// One hand and the expected answer of isRobLandlords: 1 takes the landlord, 0 declines.
struct BidCase {
    const char* name;
    const char* cards;
    int bid;
};

class Bid : public ::testing::TestWithParam<BidCase> {};

// Bidding comes after initHand and before setLandlordsPos, while the cards are still ungrouped. It
// needs no neighbours, hence the null hands.
TEST_P(Bid, TakesTheLandlordOnStrongCardsOnly) {
    LandlordsAI ai;
    ai.initHand(hand(GetParam().cards), nullptr, nullptr);
    EXPECT_EQ(ai.isRobLandlords(), GetParam().bid);
}

// Several rows sit on either side of a limit: a joker with two twos bids but with one two does
// not, and two fours bid while one four with a joker and a two does not. A long run of middling
// cards adds nothing.
const BidCase kBidCases[] = {
    {"rocket", "SJ BJ 3 4 5", 1},
    {"fourTwos", "2 2 2 2 3", 1},
    {"jokerAndTwoTwos", "BJ 2 2 7", 1},
    {"jokerAndOneTwo", "SJ 2 5", 0},
    {"twoFours", "3 3 3 3 9 9 9 9", 1},
    {"oneFourJokerAndATwo", "3 3 3 3 BJ 2", 0},
    {"nothing", "3 4 5 6 7 8 9 10 J Q K A", 0},
};

// The generator makes each row's name part of the test name, so names must be unique within a
// table and consist of letters, digits or underscores. The same holds for the other tables here.
INSTANTIATE_TEST_SUITE_P(Rows, Bid, ::testing::ValuesIn(kBidCases),
                         [](const ::testing::TestParamInfo<BidCase>& info) { return std::string(info.param.name); });

// The rocket and the four twos each win the bid in the table above, yet here the answer is 0: the
// split moves the cards out of hand, where the bid counts them. Asking for a bid after
// setLandlordsPos therefore gives a meaningless refusal.
TEST(Bid, AfterTheSplitEveryCountReadsZero) {
    LandlordsAI ai;
    ai.initHand(hand("SJ BJ 2 2 2 2"), nullptr, nullptr);
    ai.setLandlordsPos(LandlordsAI::DOWN_PEASANT, HandPoker());
    EXPECT_EQ(ai.isRobLandlords(), 0);
}

// The expected text puts " / " between kinds of group and " | " between sets of one kind; a kind
// with no sets is left out.
struct GroupCase {
    const char* name;
    const char* cards;
    const char* groups;
};

class Groups : public ::testing::TestWithParam<GroupCase> {};

// No expected text has a hand part, so the split must place every card in some group, a lone card
// becoming a single.
TEST_P(Groups, SplitTheHand) {
    LandlordsAI ai;
    ai.initHand(hand(GetParam().cards), nullptr, nullptr);
    ai.setLandlordsPos(LandlordsAI::UP_PEASANT, HandPoker());
    EXPECT_EQ(aiText(ai), GetParam().groups);
    // The group text shows counts only; this second check compares colours too, so a lost, doubled
    // or swapped card fails even when the groups look right.
    EXPECT_EQ(heldText(ai), colourText(hand(GetParam().cards)));
}

// The rows fix which kind wins when cards could serve two. In 3 3 3 3 4 5 6 7 the four takes all
// the threes, and the remaining four cards are one short of a straight. In 3 3 4 4 5 5 5 the pair
// run takes two fives and leaves the third as a single. J Q K A 2 has five neighbouring counts,
// but a two never joins a run, so all five stay single.
const GroupCase kGroupCases[] = {
    {"straight", "3 4 5 6 7 8 9", "straights: 3 4 5 6 7 8 9"},
    {"runWithoutTheTwo", "10 J Q K A 2", "straights: 10 J Q K A / singles: 2"},
    {"noStraightAboveTen", "J Q K A 2", "singles: J | Q | K | A | 2"},
    {"pairRun", "3 3 4 4 5 5", "pairRuns: 3 3 4 4 5 5"},
    {"pairRunAndSingle", "3 3 4 4 5 5 5", "pairRuns: 3 3 4 4 5 5 / singles: 5"},
    {"aircraft", "3 3 3 4 4 4 5 5 5 6 6 6", "aircraft: 3 3 3 4 4 4 5 5 5 6 6 6"},
    {"aircraftAndTriple", "3 3 3 4 4 4 6 6 6", "aircraft: 3 3 3 4 4 4 / triples: 6 6 6"},
    {"twoTriples", "3 3 3 5 5 5", "triples: 3 3 3 | 5 5 5"},
    {"fourFirst", "3 3 3 3 4 5 6 7", "fours: 3 3 3 3 / singles: 4 | 5 | 6 | 7"},
    {"rocket", "SJ BJ 2", "rocket: SJ BJ / singles: 2"},
    {"oneJoker", "SJ", "singles: SJ"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Groups, ::testing::ValuesIn(kGroupCases),
                         [](const ::testing::TestParamInfo<GroupCase>& info) { return std::string(info.param.name); });

// The bottom seven is what turns 3 4 5 6 into a straight of five, so the landlord's groups show
// that the cards were added before the split. The second initHand must also drop the groups of the
// first deal, or the straight would still be listed.
TEST_F(Player, OnlyTheLandlordTakesTheBottomCards) {
    ai.initHand(hand("3 4 5 6"), &upCards, &downCards);
    ai.setLandlordsPos(LandlordsAI::LANDLORD, hand("7 K K"));
    EXPECT_EQ(aiText(ai), "straights: 3 4 5 6 7 / pairs: K K");
    ai.initHand(hand("3 4 5 6"), &upCards, &downCards);
    ai.setLandlordsPos(LandlordsAI::DOWN_PEASANT, hand("7 K K"));
    EXPECT_EQ(aiText(ai), "singles: 3 | 4 | 5 | 6");
    EXPECT_EQ(ai.pos, LandlordsAI::DOWN_PEASANT);
}

TEST_F(Player, MergesAndSplitsWithoutLosingACard) {
    seat("3 3 4 4 5 5 7 7 7 7 9 SJ BJ", LandlordsAI::LANDLORD);
    const std::string held = heldText(ai);
    ai.analyzePoker();  // once more, with the groups full
    EXPECT_EQ(heldText(ai), held);
    // Moves all groups back into hand and empties the lists. The expected text then opens with the
    // separator because the group part is empty.
    ai.again();
    EXPECT_EQ(aiText(ai), " / hand: 3 3 4 4 5 5 7 7 7 7 9 SJ BJ");
    // Counts only the ungrouped cards, so the four sevens are seen here only because again() has
    // just put them back.
    EXPECT_EQ(ai.getCountNumber(poker::COUNT_7), 4);
    std::vector<poker> sevens;
    // The cards come out in card order, so of four sevens the first two colours are returned, HONG
    // before FANG.
    ai.find(poker::COUNT_7, 2, sevens);
    ASSERT_EQ(sevens.size(), 2u);
    EXPECT_EQ(sevens[0].color, poker::HONG);
    EXPECT_EQ(sevens[1].color, poker::FANG);
}

// Merging back puts every card in card order, also a card of no count or one held twice (a
// corrupt deal), which take the slower way.
TEST_F(Player, MergesBackInCardOrder) {
    // The first row has one card of no count, the second has h5 twice, the third has two cards of
    // no count. A card of no count belongs between king and ace, so the first row also checks that
    // it lands in the middle of the merged hand.
    for (const char* cards : {"c3 h3 s9 d4 h4 hK 0 SJ BJ hA c2", "h5 h5 d5 6 6 7 SJ", "dK h0 s0 c7"}) {
        SCOPED_TRACE(cards);
        seat(cards, LandlordsAI::DOWN_PEASANT);
        ai.again();
        EXPECT_EQ(colourText(ai.hand), colourText(hand(cards)));
    }
}

// Costs run from 1 for a three to 15 for the big joker without a gap, unlike countRank, which
// jumps from 13 for the king to 21 for the ace. The wing search below adds these costs up, and a
// gap would distort its comparison.
TEST(Transform, CostsARankPlace) {
    EXPECT_EQ(LandlordsAI::transform(poker::COUNT_3), 1);
    EXPECT_EQ(LandlordsAI::transform(poker::COUNT_K), 11);
    EXPECT_EQ(LandlordsAI::transform(poker::COUNT_A), 12);
    EXPECT_EQ(LandlordsAI::transform(poker::COUNT_2), 13);
    EXPECT_EQ(LandlordsAI::transform(poker::SMALL_JOKER), 14);
    EXPECT_EQ(LandlordsAI::transform(poker::BIG_JOKER), 15);
    EXPECT_EQ(LandlordsAI::transform(poker::NO_COUNT), 0);
}

// wings is how many are asked for, found is the return value (1 or 0), and chosen is the output
// list after the call.
struct WingCase {
    const char* name;
    const char* cards;  // split into singles and pairs
    int wings;
    int found;
    const char* chosen;
};

class Wings : public ::testing::TestWithParam<WingCase> {};

// Compares the total cost of the lowest singles with that of the lowest pairs, where a pair costs
// its count once. For two wings from 3 6 4 4 5 5 the singles cost 1 + 4 and the pairs 2 + 3, a tie
// at 5, so the pairs are taken.
TEST_P(Wings, TakeTheCheaperKindPairsOnATie) {
    LandlordsAI ai;
    ai.initHand(hand(GetParam().cards), nullptr, nullptr);
    ai.setLandlordsPos(LandlordsAI::UP_PEASANT, HandPoker());
    // The king marks what happens to earlier content: a successful search replaces it, a failed
    // one leaves it in place. findSingle and findPair append instead.
    List out{set("K")};
    EXPECT_EQ(ai.findSingleOrPair(GetParam().wings, out), GetParam().found);
    EXPECT_EQ(listText(out), GetParam().chosen);
}

const WingCase kWingCases[] = {
    {"cheaperSingle", "3 9 4 4", 1, 1, "3"},
    {"cheaperPair", "9 3 3", 1, 1, "3 3"},
    {"tieTakesPairs", "3 6 4 4 5 5", 2, 1, "4 4 | 5 5"},
    {"tooFewOfEither", "3", 2, 0, "K"},
};

INSTANTIATE_TEST_SUITE_P(Rows, Wings, ::testing::ValuesIn(kWingCases),
                         [](const ::testing::TestParamInfo<WingCase>& info) { return std::string(info.param.name); });

TEST_F(Player, FindsTheLowestSinglesAndPairsWithTheirCost) {
    seat("3 6 9 4 4 K K", LandlordsAI::UP_PEASANT);
    List out;
    // The result is the summed cost of the sets found: 1 for the three and 4 for the six.
    EXPECT_EQ(ai.findSingle(2, out), 1 + 4);
    EXPECT_EQ(listText(out), "3 | 6");
    EXPECT_EQ(ai.findPair(2, out), 2 + 11);  // appended
    EXPECT_EQ(listText(out), "3 | 6 | 4 4 | K K");
    out.clear();
    EXPECT_EQ(ai.findSingle(0, out), 0);
    // Only three singles exist, so asking for four returns 0 and adds nothing, not even the three
    // that were there. A return of 0 thus means that no sets were delivered.
    EXPECT_EQ(ai.findSingle(4, out), 0);
    EXPECT_TRUE(out.empty());
}

// The match needs the same cards with the same colours. Equality of sets ignores colours and would
// be too loose here: c9 would take away h9. A set of another size or a null list changes nothing.
TEST_F(Player, RemovesTheGroupElementASetWasCopiedFrom) {
    seat("3 6 9", LandlordsAI::UP_PEASANT);
    LandlordsAI::removeLandlordPokerSet(&ai.singles, set("h6"));
    EXPECT_EQ(listText(ai.singles), "3 | 9");
    LandlordsAI::removeLandlordPokerSet(&ai.singles, set("c9"));  // another card of that count
    LandlordsAI::removeLandlordPokerSet(&ai.singles, set("h9 h9"));
    LandlordsAI::removeLandlordPokerSet(nullptr, set("h9"));
    EXPECT_EQ(listText(ai.singles), "3 | 9");
}

// Leads: the role, the player's cards, the other hands, and the leads one after another.
struct LeadCase {
    const char* name;
    int role;
    const char* cards;
    const char* landlordOrPartner;  // the live hand that the role's rule reads (downHand)
    const char* leads;
    const char* groupsAfterFirst;  // "" when not checked
};

// Player is already a gtest fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Lead : public Player, public ::testing::WithParamInterface<LeadCase> {};

// Leads again and again until the hand is empty, so a row shows the whole order of play. No
// replies are played in between and downCards keeps its cards, so the rule that reads the
// neighbour's hand meets the same situation at each lead.
TEST_P(Lead, ChoosesByRole) {
    const LeadCase& c = GetParam();
    downCards = hand(c.landlordOrPartner);
    seat(c.cards, c.role);
    std::string leads;
    std::string groupsAfterFirst;
    LandlordPokerSet out;
    // The limit ends the loop should a lead fail to use up cards; the longest row needs six leads.
    for (int i = 0; i < 30; ++i) {
        ai.oneOutPoker(&out);
        if (out.empty()) break;
        EXPECT_NE(out.getType(), T::ERROR_TYPE) << text(out);
        leads += (leads.empty() ? "" : " | ") + text(out);
        // Only the first lead is recorded, which is enough to show what is left of a group that
        // was broken for it.
        if (i == 0) groupsAfterFirst = aiText(ai);
    }
    EXPECT_EQ(leads, c.leads);
    if (*c.groupsAfterFirst) {
        EXPECT_EQ(groupsAfterFirst, c.groupsAfterFirst);
    }
    EXPECT_EQ(heldText(ai), "") << "every card was led once";
}

// A triple picks up the lowest single as its wing: 5 5 5 3 8 leads 3 5 5 5, but with four loose
// singles the three goes alone first and the eight becomes the wing. For the down peasant a
// partner with one card left is fed low singles, even from a straight: leading the 4 of 4 5 6 7 8
// leaves four cards, too few for a straight, so they become singles. Against a partner's pair, 5 5
// 5 is broken to lead 5 5.
const LeadCase kLeadCases[] = {
    {"landlordLowPairBeforeStraight", LandlordsAI::LANDLORD, "3 4 5 6 7 9 9 K", "", "9 9 | 3 4 5 6 7 | K", ""},
    {"landlordTripleWhenFewLooseSets", LandlordsAI::LANDLORD, "5 5 5 3 8", "", "3 5 5 5 | 8", ""},
    {"landlordSingleWhenManyLooseSets", LandlordsAI::LANDLORD, "5 5 5 3 8 9 J", "", "3 | 5 5 5 8 | 9 | J", ""},
    {"landlordHighTripleWaits", LandlordsAI::LANDLORD, "3 J J J K K", "", "3 | K K | J J J", ""},
    {"landlordNothingLow", LandlordsAI::LANDLORD, "Q Q K K A", "", "A | Q Q | K K", ""},
    {"landlordAircraftWithWings", LandlordsAI::LANDLORD, "3 3 3 4 4 4 7 9", "", "3 3 3 4 4 4 7 9", ""},
    {"landlordFourThenRocket", LandlordsAI::LANDLORD, "8 8 8 8 SJ BJ", "", "8 8 8 8 | SJ BJ", ""},
    {"upPeasantLandlordOneCardHighestPair", LandlordsAI::UP_PEASANT, "3 5 8 8 K K", "6", "K K | 8 8 | 3 | 5", ""},
    {"upPeasantLandlordOneCardSinglesLast", LandlordsAI::UP_PEASANT, "3 5", "6", "3 | 5", ""},
    {"upPeasantLandlordPairSinglesFirst", LandlordsAI::UP_PEASANT, "3 5 8 8", "7 7", "3 | 5 | 8 8", ""},
    {"upPeasantLandlordPairOnlyPairs", LandlordsAI::UP_PEASANT, "8 8 K K", "7 7", "K K | 8 8", ""},
    {"upPeasantLandlordTwoOddCards", LandlordsAI::UP_PEASANT, "8 8 K", "7 9", "8 8 | K", ""},
    {"downPeasantFeedsOneCard", LandlordsAI::DOWN_PEASANT, "4 5 6 7 8 Q", "9", "4 | 5 | 6 | 7 | 8 | Q",
     "singles: 5 | 6 | 7 | 8 | Q"},
    {"downPeasantNothingLowerThanPartner", LandlordsAI::DOWN_PEASANT, "J Q Q", "9", "J | Q Q", ""},
    {"downPeasantFeedsLowestPair", LandlordsAI::DOWN_PEASANT, "3 3 5 5 K", "7 7", "3 3 | 5 5 | K", ""},
    {"downPeasantNoLowerPair", LandlordsAI::DOWN_PEASANT, "8 8 9 9", "7 7", "8 8 | 9 9", ""},
    {"downPeasantBreaksATriple", LandlordsAI::DOWN_PEASANT, "5 5 5 9", "7 7", "5 5 | 5 | 9", "singles: 5 | 9"},
    {"downPeasantPartnerTwoOddCards", LandlordsAI::DOWN_PEASANT, "3 3 4", "7 9", "4 | 3 3", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, Lead, ::testing::ValuesIn(kLeadCases),
                         [](const ::testing::TestParamInfo<LeadCase>& info) { return std::string(info.param.name); });

// Follows: the role, the player's cards, the table set and who played it, the live hands.
struct FollowCase {
    const char* name;
    int role;
    const char* cards;
    const char* table;
    T::TYPE type;
    // In the farmers' rows 0 is the neighbour before the player and 2 the one after. So 2 means
    // the partner for the down peasant but the landlord for the up peasant.
    int playedBy;
    const char* upHand;       // the landlord's for the down peasant, the partner's for the up peasant
    const char* downHand;     // the partner's for the down peasant, the landlord's for the up peasant
    const char* play;         // "" for a pass
    const char* groupsAfter;  // "" when not checked
};

class Follow : public Player, public ::testing::WithParamInterface<FollowCase> {};

// Checks the answer in three ways: the expected text, the game's own comparison with the table,
// and the cards left over.
TEST_P(Follow, BeatsOrPassesByRole) {
    const FollowCase& c = GetParam();
    upCards = hand(c.upHand);
    downCards = hand(c.downHand);
    seat(c.cards, c.role);
    // Looking for a play may involve taking groups apart, so the state is recorded first to prove
    // that a pass restores or never touches it.
    const std::string before = aiText(ai);
    LandlordPokerSet table = set(c.table);
    // Filled beforehand so that a pass has to clear it to match the empty expected text.
    LandlordPokerSet out = set("3");
    const int played = ai.joinPoker(table, c.type, c.playedBy, &out);
    EXPECT_EQ(text(out), c.play);
    EXPECT_EQ(played, *c.play ? 1 : 0);
    if (played) {
        EXPECT_EQ(out.isGreaterThan(&table, c.type), T::GREATER);
        // The remainder is worked out from a fresh hand, independently of the groups, so exactly
        // the cards in out must have left the player.
        HandPoker rest = hand(c.cards);
        rest.removePokerSet(&out);
        EXPECT_EQ(heldText(ai), colourText(rest));
    } else {
        EXPECT_EQ(aiText(ai), before) << "a pass leaves the groups as they were";
    }
    if (*c.groupsAfter) {
        EXPECT_EQ(aiText(ai), c.groupsAfter);
    }
}

constexpr int kLandlord = LandlordsAI::LANDLORD;
constexpr int kDown = LandlordsAI::DOWN_PEASANT;
constexpr int kUp = LandlordsAI::UP_PEASANT;

// A play may come from a group only if none matches whole. Breaking keeps what it can: 10 from 5 6
// 7 8 9 10 leaves a straight of five, while 7 from 3 4 5 6 7 leaves four singles. Farmers also
// look at the partner: over the landlord's 6 6, a partner holding just 9 9 can go out, so the down
// peasant keeps its 8 8; with 9 9 3 the partner cannot, and 8 8 is played.
const FollowCase kFollowCases[] = {
    // The landlord's five steps.
    {"matchingSingle", kLandlord, "4 9 K K", "8", T::SINGLE, 0, "", "", "9", "pairs: K K / singles: 4"},
    {"fourBeforeBreakingAPair", kLandlord, "4 6 K K 5 5 5 5", "8", T::SINGLE, 0, "", "", "5 5 5 5",
     "pairs: K K / singles: 4 | 6"},
    {"rocketBeforeBreakingAPair", kLandlord, "3 3 K K SJ BJ", "8", T::SINGLE, 0, "", "", "SJ BJ", ""},
    {"breaksAPairLast", kLandlord, "3 3 K K", "8", T::SINGLE, 0, "", "", "K", "pairs: 3 3 / singles: K"},
    {"tripleWithLowestSingle", kLandlord, "6 6 6 9 9 9 3", "4 4 4 J", T::THREE_ONE, 0, "", "", "3 6 6 6",
     "triples: 9 9 9"},
    {"noSingleForTheTriple", kLandlord, "6 6 6 9 9 9 5 5", "4 4 4 J", T::THREE_ONE, 0, "", "", "5 6 6 6", ""},
    {"aircraftWithSingleWings", kLandlord, "6 6 6 7 7 7 3 4", "4 4 4 5 5 5 9 J", T::AIRCRAFT_ONE, 0, "", "",
     "3 4 6 6 6 7 7 7", ""},
    {"aircraftOfAnotherLength", kLandlord, "6 6 6 7 7 7 8 8 8 3 4", "4 4 4 5 5 5 9 J", T::AIRCRAFT_ONE, 0, "", "",
     "3 4 6 6 6 7 7 7", "triples: 8 8 8"},
    {"lowerStraight", kLandlord, "3 4 5 6 7", "4 5 6 7 8", T::CONTINUOUS_SINGLE, 0, "", "", "", ""},
    {"nothingBeatsTheRocket", kLandlord, "3 3 3 3 K", "SJ BJ", T::BOMB, 0, "", "", "", ""},
    {"fourTwoOnlyByAFour", kLandlord, "5 5 6 6 9 9 9 9", "4 4 4 4 7 7 8 8", T::FOUR_TWO, 0, "", "", "9 9 9 9", ""},
    // Breaking groups.
    {"breakPairBeforeTriple", kLandlord, "10 10 Q Q Q", "9", T::SINGLE, 0, "", "", "10",
     "triples: Q Q Q / singles: 10"},
    {"breakLongStraightAtItsTop", kLandlord, "5 6 7 8 9 10", "9", T::SINGLE, 0, "", "", "10", "straights: 5 6 7 8 9"},
    {"breakShortStraightInside", kLandlord, "3 4 5 6 7", "6", T::SINGLE, 0, "", "", "7", "singles: 3 | 4 | 5 | 6"},
    {"nothingAboveATwo", kLandlord, "5 5 6 6 7 7 9 9 9", "2", T::SINGLE, 0, "", "", "", ""},
    {"breakTripleForAPair", kLandlord, "9 9 9", "8 8", T::PAIR, 0, "", "", "9 9", "singles: 9"},
    {"breakLongPairRunAtItsTop", kLandlord, "5 5 6 6 7 7 8 8 9 9", "8 8", T::PAIR, 0, "", "", "9 9",
     "pairRuns: 5 5 6 6 7 7 8 8"},
    {"aircraftBelowTheTriple", kLandlord, "5 5 5 6 6 6", "7 7 7", T::THREE, 0, "", "", "", ""},
    {"breakAircraftForATriple", kLandlord, "8 8 8 9 9 9", "7 7 7", T::THREE, 0, "", "", "8 8 8", "triples: 9 9 9"},
    {"breakAircraftForTripleWithWing", kLandlord, "6 6 6 7 7 7 8 8 8 4", "5 5 5 3", T::THREE_ONE, 0, "", "", "4 6 6 6",
     "aircraft: 7 7 7 8 8 8"},
    {"breakAircraftWithoutASingle", kLandlord, "6 6 6 7 7 7 8 8 8", "5 5 5 3", T::THREE_ONE, 0, "", "", "6 6 6 7", ""},
    {"breakStraightForAStraight", kLandlord, "3 4 5 6 7 8 9", "4 5 6 7 8", T::CONTINUOUS_SINGLE, 0, "", "", "5 6 7 8 9",
     "singles: 3 | 4"},
    {"breakingNeedsATableOfItsType", kLandlord, "9 9 9 3", "5 5", T::SINGLE, 0, "", "", "", ""},
    {"breakPairRunForAPairRun", kLandlord, "4 4 5 5 6 6 7 7", "3 3 4 4 5 5", T::CONTINUOUS_PAIR, 0, "", "",
     "4 4 5 5 6 6", "pairs: 7 7"},
    // The down peasant: the landlord plays before it, the partner after.
    {"partnerCanGoOutLeaveIt", kDown, "6 8 K", "5", T::SINGLE, 2, "", "9 9", "", ""},
    {"partnerCannotGoOutTopLowSingle", kDown, "6 8 K", "5", T::SINGLE, 2, "", "3 4", "6", ""},
    {"partnersHighSingleIsLeft", kDown, "6 8 K", "Q", T::SINGLE, 2, "", "3 4", "", ""},
    {"butTheWholeHandGoesOut", kDown, "K", "Q", T::SINGLE, 2, "", "3 4", "K", ""},
    {"partnersLowPairIsTopped", kDown, "J J 5", "10 10", T::PAIR, 2, "", "3 4 6", "J J", ""},
    {"partnerGoesOutOnTheLandlordsPair", kDown, "8 8 4", "6 6", T::PAIR, 0, "", "9 9", "", ""},
    {"partnerCannotGoOutOnIt", kDown, "8 8 4", "6 6", T::PAIR, 0, "", "9 9 3", "8 8", ""},
    // The up peasant: the partner plays before it, the landlord after.
    {"partnersStraightIsLeft", kUp, "4 5 6 7 8 9 9", "3 4 5 6 7", T::CONTINUOUS_SINGLE, 0, "", "", "", ""},
    {"fourEvenOnThePartner", kUp, "3 6 6 6 6", "4", T::SINGLE, 0, "", "", "6 6 6 6", ""},
    {"goesOutThroughTheShortcut", kUp, "8 8", "6 6", T::PAIR, 2, "", "", "8 8", ""},
    {"wholeHandFourOnAPair", kUp, "9 9 9 9", "5 5", T::PAIR, 2, "", "", "9 9 9 9", ""},
    {"wholeHandFourOnAPairDown", kDown, "9 9 9 9", "5 5", T::PAIR, 0, "", "", "9 9 9 9", ""},
};

INSTANTIATE_TEST_SUITE_P(Rows, Follow, ::testing::ValuesIn(kFollowCases),
                         [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

// The jack already beats the ten as a single, so the pair run must come through untouched.
TEST_F(Player, TheLandlordFollowsWithoutRegroupingWhenAGroupBeats) {
    seat("3 3 4 4 5 5 9 J", LandlordsAI::LANDLORD);
    LandlordPokerSet table = set("10");
    LandlordPokerSet out;
    ASSERT_EQ(ai.joinPoker(table, T::SINGLE, 0, &out), 1);
    EXPECT_EQ(text(out), "J");
    EXPECT_EQ(aiText(ai), "pairRuns: 3 3 4 4 5 5 / singles: 9");
}

// The nine would beat the five, but without a place to put the play both calls must leave it in
// the groups; otherwise the card would be lost.
TEST_F(Player, ANullOutputPasses) {
    seat("9", LandlordsAI::LANDLORD);
    LandlordPokerSet table = set("5");
    EXPECT_EQ(ai.joinPoker(table, T::SINGLE, 0, nullptr), 0);
    ai.oneOutPoker(nullptr);
    EXPECT_EQ(aiText(ai), "singles: 9");
}

}  // namespace
