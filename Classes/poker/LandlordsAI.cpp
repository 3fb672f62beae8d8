#include "LandlordsAI.h"

#include <cstddef>

#include "HandCounts.h"

namespace {

using TYPE = LandlordPokerSet::TYPE;
using PokerList = LandlordsAI::PokerList;

// Lead keys of 3 .. 10 are low: the landlord gets rid of those first.
constexpr int kHighestLowRank = 10;

inline int rankOf(const poker& card) { return countRank(card.count); }

// The first element whose lowest card is low, or -1.
int firstLow(const PokerList& group) {
    for (size_t i = 0; i < group.size(); ++i) {
        if (rankOf(group[i][0]) <= kHighestLowRank) return static_cast<int>(i);
    }
    return -1;
}

// The cards of a hand (already in card order) as one set, not classified yet.
LandlordPokerSet asOneSet(const OrderedPokerSet* cards) {
    LandlordPokerSet s;
    if (cards != nullptr) qpk::detail::PokerSetWriter::append(s, cards->begin(), cards->size());
    return s;
}

// Whether `candidate` beats `last` played under `type`, as isGreaterThan answers it. Only a set
// of the table set's size or a bomb (two or four cards) can: other sets skip their
// classification, while `last` is still read under `type` as the comparison reads it.
bool beatsTable(const LandlordPokerSet& candidate, LandlordPokerSet& last, TYPE type) {
    const size_t n = candidate.size();
    if (n != last.size() && n != 2 && n != 4) {
        last.getType(type);
        return false;
    }
    return candidate.isGreaterThan(&last, type) == LandlordPokerSet::GREATER;
}

}  // namespace

void LandlordsAI::initHand(const HandPoker& mine, const HandPoker* up, const HandPoker* down) {
    if (&mine != &hand) hand = mine;
    upHand = up;
    downHand = down;
    for (PokerList* group :
         {&singles, &pairs, &threes, &continuousSingles, &continuousPairs, &aircrafts, &bombs, &rockets}) {
        group->clear();
    }
}

int LandlordsAI::isRobLandlords() const {
    const qpk::detail::HandCounts counts(hand);  // the same numbers as getCountNumber, counted once
    const uint32_t smallJoker = counts.held(poker::SMALL_JOKER);
    const uint32_t bigJoker = counts.held(poker::BIG_JOKER);
    const uint32_t twos = counts.held(poker::COUNT_2);
    if (smallJoker > 0 && bigJoker > 0) return 1;
    if (twos >= 4) return 1;
    if (smallJoker + bigJoker > 0 && twos >= 2) return 1;
    int fours = 0;
    for (poker::COUNT c = poker::COUNT_3; c != poker::SMALL_JOKER; c = LandlordPokerSet::getPokerNext(c)) {
        if (counts.held(c) >= 4) ++fours;
    }
    return fours >= 2 ? 1 : 0;
}

void LandlordsAI::setLandlordsPos(int role, const HandPoker& bottom) {
    pos = role;
    if (pos == LANDLORD) hand.addPokerSet(&bottom);
    analyzePoker();
}

void LandlordsAI::analyzePoker() {
    again();
    // The groups are empty now and keep their capacity from split to split.
    qpk::detail::splitInto(
        hand, {&rockets, &bombs, &aircrafts, &continuousPairs, &continuousSingles, &threes, &pairs, &singles});
    // The split takes every card of the deck; only a card of no count (a malformed card) stays.
    HandPoker rest;
    for (const poker& card : hand) {
        if (card.count < poker::COUNT_A || card.count > poker::BIG_JOKER) rest.addPoker(card);
    }
    if (rest.empty()) {
        hand.clear();
    } else {
        hand = rest;
    }
}

void LandlordsAI::again() {
    PokerList* const groups[] = {&singles,         &pairs,     &threes, &continuousSingles,
                                 &continuousPairs, &aircrafts, &bombs,  &rockets};
    size_t total = hand.size();
    for (const PokerList* group : groups) {
        for (const LandlordPokerSet& s : *group) total += s.size();
    }
    if (total == hand.size()) return;  // every group is empty
    // All the cards in card order: what adding every set to the hand gives (equivalent cards are
    // equal, so their order does not show). Cards of the deck, each once, are marked in a bit per
    // rank position and colour and read back in order; any other hand is sorted by a key that
    // orders as the card order does (the rank, then the colour, both as signed values).
    constexpr uint32_t kColours = 5;
    uint64_t marks[2] = {};  // bit p * 5 + colour
    bool deck = true;
    struct Keyed {
        uint64_t key;
        poker card;
    };
    qpk::detail::InlineBuffer<Keyed, 64> cards(total);
    size_t n = 0;
    auto add = [&](const poker& card) {
        cards[n++].card = card;
        const uint32_t count = static_cast<uint32_t>(card.count);
        const uint32_t colour = static_cast<uint32_t>(card.color);
        if (count >= qpk::detail::kCountValues || colour >= kColours) {
            deck = false;
            return;
        }
        const uint32_t bit = qpk::detail::kRankPosition[count] * kColours + colour;
        const uint64_t mask = uint64_t{1} << (bit & 63);
        deck = deck && (marks[bit >> 6] & mask) == 0;
        marks[bit >> 6] |= mask;
    };
    for (const poker& card : hand) add(card);
    for (PokerList* group : groups) {
        for (const LandlordPokerSet& s : *group) {
            for (const poker& card : s) add(card);
        }
        group->clear();
    }
    hand.clear();
    if (deck) {
        for (uint32_t w = 0; w < 2; ++w) {
            for (uint64_t m = marks[w]; m != 0; m &= m - 1) {
                const uint32_t bit = 64 * w + static_cast<uint32_t>(__builtin_ctzll(m));
                qpk::detail::PokerSetWriter::append(hand, poker{static_cast<poker::FLOWER_COLOR>(bit % kColours),
                                                                qpk::detail::kCountsByRank[bit / kColours]});
            }
        }
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const uint64_t rank = static_cast<uint32_t>(countRank(cards[i].card.count)) ^ 0x80000000u;
        cards[i].key = rank << 32 | (static_cast<uint32_t>(cards[i].card.color) ^ 0x80000000u);
    }
    for (size_t i = 1; i < n; ++i) {
        const Keyed keyed = cards[i];
        size_t j = i;
        for (; j > 0 && cards[j - 1].key > keyed.key; --j) cards[j] = cards[j - 1];
        cards[j] = keyed;
    }
    for (size_t i = 0; i < n; ++i) qpk::detail::PokerSetWriter::append(hand, cards[i].card);
}

int LandlordsAI::getCountNumber(poker::COUNT count) const { return hand.getCountQuantity(count); }

void LandlordsAI::find(poker::COUNT count, int n, std::vector<poker>& out) const {
    out.clear();
    for (const poker& card : hand) {
        if (static_cast<int>(out.size()) >= n) break;
        if (card.count == count) out.push_back(card);
    }
}

int LandlordsAI::transform(poker::COUNT count) {
    if (count >= poker::COUNT_3 && count <= poker::COUNT_K) return count - 2;
    switch (count) {
        case poker::COUNT_A: return 12;
        case poker::COUNT_2: return 13;
        case poker::SMALL_JOKER: return 14;
        case poker::BIG_JOKER: return 15;
        default: return 0;
    }
}

int LandlordsAI::findSingle(int n, PokerList& out) const {
    if (n < 1 || singles.size() < static_cast<size_t>(n)) return 0;
    int cost = 0;
    for (int i = 0; i < n; ++i) {
        out.push_back(singles[i]);
        cost += transform(singles[i][0].count);
    }
    return cost;
}

int LandlordsAI::findPair(int n, PokerList& out) const {
    if (n < 1 || pairs.size() < static_cast<size_t>(n)) return 0;
    int cost = 0;
    for (int i = 0; i < n; ++i) {
        out.push_back(pairs[i]);
        cost += transform(pairs[i][0].count);
    }
    return cost;
}

int LandlordsAI::findSingleOrPair(int n, PokerList& out) const {
    PokerList singleWings;
    PokerList pairWings;
    const int singleCost = findSingle(n, singleWings);
    const int pairCost = findPair(n, pairWings);
    if (singleCost == 0 && pairCost == 0) return 0;
    // Pairs win a tie: they spend fewer loose sets per card.
    if (singleCost != 0 && (pairCost == 0 || singleCost < pairCost)) {
        out = std::move(singleWings);
    } else {
        out = std::move(pairWings);
    }
    return 1;
}

void LandlordsAI::removeLandlordPokerSet(PokerList* group, const LandlordPokerSet& set) {
    if (group == nullptr) return;
    for (auto it = group->begin(); it != group->end(); ++it) {
        if (it->size() == set.size() && (set.empty() || (*it)[0] == set[0])) {
            group->erase(it);
            return;
        }
    }
}

void LandlordsAI::takeFromGroup(PokerList& group, size_t index, LandlordPokerSet* out) {
    *out = group[index];
    group.erase(group.begin() + static_cast<std::ptrdiff_t>(index));
}

void LandlordsAI::useWings(const PokerList& wings, LandlordPokerSet* out) {
    for (const LandlordPokerSet& wing : wings) {
        out->addPokerSet(&wing);
        removeLandlordPokerSet(wing.getType() == LandlordPokerSet::SINGLE ? &singles : &pairs, wing);
    }
}

void LandlordsAI::leadWithWings(PokerList& group, size_t index, LandlordPokerSet* out) {
    // An aircraft takes a wing per triple, a triple one wing.
    const int wingCount = static_cast<int>(group[index].size() / 3);
    takeFromGroup(group, index, out);
    PokerList wings;
    if (findSingleOrPair(wingCount, wings)) useWings(wings, out);
}

void LandlordsAI::oneOutPoker(LandlordPokerSet* out) {
    if (out == nullptr) return;
    out->clear();
    switch (pos) {
        case LANDLORD: oneLandlordsOutPoker(out); break;
        case DOWN_PEASANT: oneDownPeasantOutPoker(out); break;
        default: oneUpPeasantOutPoker(out); break;
    }
}

void LandlordsAI::oneLandlordsOutPoker(LandlordPokerSet* out) {
    if (out == nullptr) return;
    int i;
    // Pass 1: low keys only, cheapest to lose first.
    if ((i = firstLow(continuousPairs)) >= 0) return takeFromGroup(continuousPairs, i, out);
    if ((i = firstLow(aircrafts)) >= 0) return leadWithWings(aircrafts, i, out);
    const bool fewLooseSets = singles.size() + pairs.size() <= threes.size() + 2;
    if (fewLooseSets && (i = firstLow(threes)) >= 0) return leadWithWings(threes, i, out);
    if ((i = firstLow(singles)) >= 0) return takeFromGroup(singles, i, out);
    if ((i = firstLow(pairs)) >= 0) return takeFromGroup(pairs, i, out);
    if ((i = firstLow(threes)) >= 0) return leadWithWings(threes, i, out);
    // Pass 2: the first set of the first group that holds one.
    if (!continuousSingles.empty()) return takeFromGroup(continuousSingles, 0, out);
    if (!continuousPairs.empty()) return takeFromGroup(continuousPairs, 0, out);
    if (!aircrafts.empty()) return leadWithWings(aircrafts, 0, out);
    if (!singles.empty()) return takeFromGroup(singles, 0, out);
    if (!pairs.empty()) return takeFromGroup(pairs, 0, out);
    if (!threes.empty()) return leadWithWings(threes, 0, out);
    if (!bombs.empty()) return takeFromGroup(bombs, 0, out);
    if (!rockets.empty()) return takeFromGroup(rockets, 0, out);
}

void LandlordsAI::oneUpPeasantOutPoker(LandlordPokerSet* out) {
    if (out == nullptr) return;
    // The landlord plays next: keep it from going out with its last pair or last card.
    const LandlordPokerSet landlord = asOneSet(downHand);
    if (landlord.size() == 2 && landlord.getType() == LandlordPokerSet::PAIR) {
        if (!aircrafts.empty()) return leadWithWings(aircrafts, 0, out);
        if (!threes.empty()) return leadWithWings(threes, 0, out);
        if (!continuousPairs.empty()) return takeFromGroup(continuousPairs, 0, out);
        if (!continuousSingles.empty()) return takeFromGroup(continuousSingles, 0, out);
        if (!singles.empty()) return takeFromGroup(singles, 0, out);
        if (!bombs.empty()) return takeFromGroup(bombs, 0, out);
        if (!rockets.empty()) return takeFromGroup(rockets, 0, out);
        if (!pairs.empty()) return takeFromGroup(pairs, pairs.size() - 1, out);
        return oneLandlordsOutPoker(out);
    }
    if (landlord.size() == 1) {
        if (!aircrafts.empty()) return leadWithWings(aircrafts, 0, out);
        if (!threes.empty()) return leadWithWings(threes, 0, out);
        if (!continuousPairs.empty()) return takeFromGroup(continuousPairs, 0, out);
        if (!continuousSingles.empty()) return takeFromGroup(continuousSingles, 0, out);
        if (!pairs.empty()) return takeFromGroup(pairs, pairs.size() - 1, out);
        if (!bombs.empty()) return takeFromGroup(bombs, 0, out);
        if (!rockets.empty()) return takeFromGroup(rockets, 0, out);
        if (!singles.empty()) return takeFromGroup(singles, 0, out);
        return;
    }
    oneLandlordsOutPoker(out);
}

void LandlordsAI::oneDownPeasantOutPoker(LandlordPokerSet* out) {
    if (out == nullptr) return;
    // The partner plays next: hand it a lead it can go out on, whatever group that breaks.
    const LandlordPokerSet partner = asOneSet(downHand);
    if (partner.size() == 2 && partner.getType() == LandlordPokerSet::PAIR) {
        again();
        for (size_t i = 0; i + 1 < hand.size(); ++i) {
            if (hand[i].count != hand[i + 1].count) continue;
            if (rankOf(hand[i]) < rankOf(partner[0])) {
                playFromHand(LandlordPokerSet(hand[i], hand[i + 1]), out);
                return;
            }
            break;  // the lowest pair does not rank lower
        }
        analyzePoker();
        return oneLandlordsOutPoker(out);
    }
    if (partner.size() == 1) {
        again();
        if (!hand.empty() && rankOf(hand[0]) < rankOf(partner[0])) {
            playFromHand(LandlordPokerSet(hand[0]), out);
            return;
        }
        analyzePoker();
        return oneLandlordsOutPoker(out);
    }
    oneLandlordsOutPoker(out);
}

void LandlordsAI::playFromHand(const LandlordPokerSet& cards, LandlordPokerSet* out) {
    out->addPokerSet(&cards);
    hand.removePokerSet(&cards);
    analyzePoker();
}

int LandlordsAI::joinPoker(LandlordPokerSet& last, TYPE type, int playedBy, LandlordPokerSet* out) {
    if (out == nullptr) return 0;
    out->clear();
    switch (pos) {
        case LANDLORD: return joinLandlordsOutPoker(last, type, out);
        case DOWN_PEASANT: return joinDownPeasantOutPoker(last, type, playedBy, out);
        default: return joinUpPeasantOutPoker(last, type, playedBy, out);
    }
}

int LandlordsAI::playWholeHand(LandlordPokerSet& last, TYPE type, LandlordPokerSet* out) {
    again();
    LandlordPokerSet all = asOneSet(&hand);
    if (beatsTable(all, last, type)) {
        *out = all;
        hand.clear();
        return 1;
    }
    analyzePoker();
    return 0;
}

int LandlordsAI::joinDownPeasantOutPoker(LandlordPokerSet& last, TYPE type, int playedBy, LandlordPokerSet* out) {
    if (out == nullptr) return 0;
    out->clear();
    if (playWholeHand(last, type, out)) return 1;
    const LandlordPokerSet partner = asOneSet(downHand);
    if (playedBy == 2) {
        // The partner's trick: leave it, unless a low single or pair can be topped cheaply.
        if (partner.getType() != LandlordPokerSet::ERROR_TYPE) return 0;
        if (type == LandlordPokerSet::PAIR && countRank(last.getPairCount()) <= kHighestLowRank) {
            return joinLandlordsOutPoker(last, LandlordPokerSet::PAIR, out);
        }
        if (type == LandlordPokerSet::SINGLE && countRank(last.getSingleCount()) <= kHighestLowRank) {
            return joinLandlordsOutPoker(last, LandlordPokerSet::SINGLE, out);
        }
        return 0;
    }
    // The landlord's set: let the partner go out on it if its whole hand beats it.
    if (beatsTable(partner, last, type)) return 0;
    return joinLandlordsOutPoker(last, type, out);
}

int LandlordsAI::joinUpPeasantOutPoker(LandlordPokerSet& last, TYPE type, int playedBy, LandlordPokerSet* out) {
    if (out == nullptr) return 0;
    out->clear();
    if (playWholeHand(last, type, out)) return 1;
    if (playedBy == 0) {
        if (type == LandlordPokerSet::PAIR && countRank(last.getPairCount()) <= kHighestLowRank) {
            return joinLandlordsOutPoker(last, LandlordPokerSet::PAIR, out);
        }
        if (type == LandlordPokerSet::SINGLE && countRank(last.getSingleCount()) <= kHighestLowRank) {
            return joinLandlordsOutPoker(last, LandlordPokerSet::SINGLE, out);
        }
        return 0;
    }
    return joinLandlordsOutPoker(last, type, out);
}

int LandlordsAI::joinLandlordsOutPoker(LandlordPokerSet& last, TYPE type, LandlordPokerSet* out) {
    if (out == nullptr) return 0;
    out->clear();
    auto beats = [&](const LandlordPokerSet& s) { return s.isGreaterThan(&last, type) == LandlordPokerSet::GREATER; };
    auto playFirstBeating = [&](PokerList& group) {
        for (size_t i = 0; i < group.size(); ++i) {
            if (beats(group[i])) {
                takeFromGroup(group, i, out);
                return true;
            }
        }
        return false;
    };

    // 1. The group of the table set's type, wings chosen once for every triple or aircraft.
    switch (type) {
        case LandlordPokerSet::SINGLE:
            if (playFirstBeating(singles)) return 1;
            break;
        case LandlordPokerSet::PAIR:
            if (playFirstBeating(pairs)) return 1;
            break;
        case LandlordPokerSet::CONTINUOUS_SINGLE:
            if (playFirstBeating(continuousSingles)) return 1;
            break;
        case LandlordPokerSet::CONTINUOUS_PAIR:
            if (playFirstBeating(continuousPairs)) return 1;
            break;
        case LandlordPokerSet::THREE:
            if (playFirstBeating(threes)) return 1;
            break;
        case LandlordPokerSet::AIRCRAFT:
            if (playFirstBeating(aircrafts)) return 1;
            break;
        case LandlordPokerSet::THREE_ONE:
        case LandlordPokerSet::THREE_TWO:
        case LandlordPokerSet::AIRCRAFT_ONE:
        case LandlordPokerSet::AIRCRAFT_TWO: {
            const bool triple = type == LandlordPokerSet::THREE_ONE || type == LandlordPokerSet::THREE_TWO;
            const bool singleWings = type == LandlordPokerSet::THREE_ONE || type == LandlordPokerSet::AIRCRAFT_ONE;
            const int wingCount = triple ? 1 : static_cast<int>(last.size() / (singleWings ? 4 : 5));
            PokerList wings;
            const int cost = singleWings ? findSingle(wingCount, wings) : findPair(wingCount, wings);
            if (cost == 0) break;
            PokerList& group = triple ? threes : aircrafts;
            for (size_t i = 0; i < group.size(); ++i) {
                LandlordPokerSet candidate = group[i];
                for (const LandlordPokerSet& wing : wings) candidate.addPokerSet(&wing);
                if (!beats(candidate)) continue;
                *out = candidate;
                for (const LandlordPokerSet& wing : wings)
                    removeLandlordPokerSet(singleWings ? &singles : &pairs, wing);
                group.erase(group.begin() + static_cast<std::ptrdiff_t>(i));
                return 1;
            }
            break;
        }
        default: break;
    }
    // 2. A four, then 3. the rocket, before any group is broken.
    if (playFirstBeating(bombs)) return 1;
    // The rocket beats every valid set; the test only keeps it back from an invalid table set.
    if (playFirstBeating(rockets)) return 1;
    // 4. Cards out of larger groups.
    if (type >= LandlordPokerSet::SINGLE && type <= LandlordPokerSet::THREE_TWO &&
        breakGroupsOutPoker(last, type, out)) {
        return 1;
    }
    // 5. Anything the whole hand can beat it with.
    again();
    PokerList results;
    hand.findGreaterThanPoker(&last, results, type);
    if (!results.empty()) {
        playFromHand(results[0], out);
        return 1;
    }
    analyzePoker();
    return 0;
}

void LandlordsAI::playBroken(LandlordPokerSet& element, const LandlordPokerSet& cards, const PokerList& wings,
                             LandlordPokerSet* out) {
    for (const poker& card : cards) out->addPoker(card);
    element.removePokerSet(&cards);
    useWings(wings, out);
    again();
    analyzePoker();
}

int LandlordsAI::breakGroupsOutPoker(LandlordPokerSet& last, TYPE type, LandlordPokerSet* out) {
    // The cards are chosen by key rank alone, which only beats a table set of this very type: a
    // table set that does not read as `type` (a pair passed as a single) is left to the search.
    if (last.empty() || last.getType(type) != type) return 0;

    if (type == LandlordPokerSet::CONTINUOUS_SINGLE || type == LandlordPokerSet::CONTINUOUS_PAIR) {
        // The run is searched inside each larger run, taken as a hand of its own.
        std::vector<PokerList*> sources;
        if (type == LandlordPokerSet::CONTINUOUS_SINGLE) sources.push_back(&continuousSingles);
        sources.push_back(&continuousPairs);
        sources.push_back(&aircrafts);
        PokerList results;
        for (PokerList* group : sources) {
            for (LandlordPokerSet& element : *group) {
                HandPoker cards;
                cards.addPokerSet(&element);
                cards.findGreaterThanPoker(&last, results, type);
                if (!results.empty()) {
                    playBroken(element, results[0], {}, out);
                    return 1;
                }
            }
        }
        return 0;
    }

    int keyRank;
    switch (type) {
        case LandlordPokerSet::SINGLE:
        case LandlordPokerSet::PAIR:
        case LandlordPokerSet::THREE: keyRank = rankOf(last[0]); break;
        case LandlordPokerSet::THREE_ONE: keyRank = countRank(last.getThreeOneCount()); break;
        case LandlordPokerSet::THREE_TWO: keyRank = countRank(last.getThreeTwoCount()); break;
        default: return 0;
    }
    auto above = [&](const poker& card) { return rankOf(card) > keyRank; };
    // `n` cards from position `first` of `element`.
    auto slice = [](const LandlordPokerSet& element, size_t first, size_t n) {
        LandlordPokerSet s;
        for (size_t i = first; i < first + n && i < element.size(); ++i) s.addPoker(element[i]);
        return s;
    };
    // The first element that offers `n` cards of one count above the key: at an end of a run at
    // least `longRun` cards long (the lowest if they beat, else the highest), then anywhere in a
    // run, lowest first. Answers the element and the position of the cards, or null.
    struct Offer {
        LandlordPokerSet* element = nullptr;
        size_t first = 0;
    };
    auto findInRuns = [&](PokerList& group, size_t longRun, size_t n) {
        for (LandlordPokerSet& element : group) {
            if (element.size() < longRun) continue;
            if (above(element[0])) return Offer{&element, 0};
            if (above(element[element.size() - 1])) return Offer{&element, element.size() - n};
        }
        for (LandlordPokerSet& element : group) {
            for (size_t i = 0; i < element.size(); ++i) {
                if (above(element[i])) return Offer{&element, i};
            }
        }
        return Offer{};
    };
    // The lowest cards of the first element above the key (pairs and triples).
    auto findLowest = [&](PokerList& group) {
        for (LandlordPokerSet& element : group) {
            if (above(element[0])) return Offer{&element, 0};
        }
        return Offer{};
    };
    auto play = [&](const Offer& offer, size_t n, const PokerList& wings) {
        if (offer.element == nullptr) return false;
        playBroken(*offer.element, slice(*offer.element, offer.first, n), wings, out);
        return true;
    };
    auto breakLowest = [&](PokerList& group, size_t n) { return play(findLowest(group), n, {}); };
    auto breakRuns = [&](PokerList& group, size_t longRun, size_t n, const PokerList& wings) {
        return play(findInRuns(group, longRun, n), n, wings);
    };

    switch (type) {
        case LandlordPokerSet::SINGLE:
            if (breakLowest(pairs, 1) || breakLowest(threes, 1)) return 1;
            if (breakRuns(continuousSingles, 6, 1, {}) || breakRuns(continuousPairs, 8, 1, {}) ||
                breakRuns(aircrafts, 9, 1, {})) {
                return 1;
            }
            return 0;
        case LandlordPokerSet::PAIR:
            if (breakLowest(threes, 2)) return 1;
            if (breakRuns(continuousPairs, 8, 2, {}) || breakRuns(aircrafts, 9, 2, {})) return 1;
            return 0;
        case LandlordPokerSet::THREE: return breakRuns(aircrafts, 9, 3, {}) ? 1 : 0;
        case LandlordPokerSet::THREE_ONE:
        case LandlordPokerSet::THREE_TWO: {
            PokerList wing;
            const int cost = type == LandlordPokerSet::THREE_ONE ? findSingle(1, wing) : findPair(1, wing);
            if (cost == 0) return 0;
            return breakRuns(aircrafts, 9, 3, wing) ? 1 : 0;
        }
        default: return 0;
    }
}
