// The smart selection of a card heap: when the player has selected part of a hand, complete it
// to the one hand of a useful type that fits, and select that.
//
// Counts are walked by slot, their position in rank order: 0..10 three to king, 11 ace, 12 two,
// 13 and 14 the jokers. Runs (straights, pair runs, aircraft bodies) use slots 0..11 only.
#include "PokerHeap.h"

#include <array>

namespace {

constexpr int kSlots = 15;
constexpr int kLastBodySlot = 11;  // the ace: no run reaches the two

constexpr poker::COUNT kCountOfSlot[kSlots] = {poker::COUNT_3, poker::COUNT_4,     poker::COUNT_5,  poker::COUNT_6,
                                               poker::COUNT_7, poker::COUNT_8,     poker::COUNT_9,  poker::COUNT_10,
                                               poker::COUNT_J, poker::COUNT_Q,     poker::COUNT_K,  poker::COUNT_A,
                                               poker::COUNT_2, poker::SMALL_JOKER, poker::BIG_JOKER};

// -1 for a count that is no card.
int slotOf(poker::COUNT count) {
    if (count >= poker::COUNT_3 && count <= poker::COUNT_K) return count - poker::COUNT_3;
    if (count == poker::COUNT_A) return 11;
    if (count == poker::COUNT_2) return 12;
    if (count == poker::SMALL_JOKER || count == poker::BIG_JOKER) return count - 1;
    return -1;
}

bool isType(const LandlordPokerSet& set, LandlordPokerSet::TYPE type) { return set.getType() == type; }

}  // namespace

// How many cards of each count the heap holds and the selection holds, with the selected slots
// in rank order.
struct PokerHeap::CountTable {
    std::array<int, kSlots> held{};
    std::array<int, kSlots> sel{};
    std::array<int, kSlots> selectedSlots{};
    int distinct = 0;  // number of selectedSlots in use

    int lowest() const { return selectedSlots[0]; }
    int highest() const { return selectedSlots[distinct - 1]; }
};

PokerHeap::CountTable PokerHeap::countTable(const LandlordPokerSet& selection) const {
    CountTable t;
    for (const auto& entry : pokers) {
        const int s = slotOf(entry.first->getPoker().count);
        if (s >= 0) ++t.held[s];
    }
    for (const poker& card : selection) {
        const int s = slotOf(card.count);
        if (s >= 0) ++t.sel[s];
    }
    for (int s = 0; s < kSlots; ++s)
        if (t.sel[s] > 0) t.selectedSlots[t.distinct++] = s;
    return t;
}

void PokerHeap::fillCount(LandlordPokerSet& out, poker::COUNT count, int target) const {
    int have = out.getCountQuantity(count);
    // The lowest colour value comes first, so this is the first card of the count.
    for (auto it = pokers.lower_bound(poker{poker::NO_COLOR, count});
         it != pokers.end() && it->first->getPoker().count == count && have < target; ++it) {
        if (it->second) continue;  // selected: already in out
        out.addPoker(it->first->getPoker());
        ++have;
    }
}

bool PokerHeap::isFormBomb(const LandlordPokerSet& selection) const {
    if (selection.size() != 2 || selection[0].count != selection[1].count) return false;
    return hand.getCountQuantity(selection[0].count) == 4;
}

bool PokerHeap::fetchBomb(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    out.clear();
    const poker::COUNT count = selection[0].count;
    for (const auto& entry : pokers)
        if (entry.first->getPoker().count == count) out.addPoker(entry.first->getPoker());
    return true;
}

bool PokerHeap::isFormPair(const LandlordPokerSet& selection) const {
    return selection.size() == 1 && hand.getCountQuantity(selection[0].count) >= 2;
}

bool PokerHeap::fetchPair(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    out = selection;
    if (selection.size() != 1) return false;
    fillCount(out, selection[0].count, 2);
    return out.size() == 2 && out.isGreaterThan(&lastPokers, lastType) == LandlordPokerSet::GREATER;
}

// Every selected count a body count selected at most perCount times, every count between the
// lowest and highest selected held perCount times; the run then reaches on through counts held
// perCount times and spans minSpan counts at least.
bool PokerHeap::isFormRun(const LandlordPokerSet& selection, int perCount, int minSpan) const {
    const CountTable t = countTable(selection);
    if (t.distinct == 0 || t.highest() > kLastBodySlot) return false;
    for (int i = 0; i < t.distinct; ++i)
        if (t.sel[t.selectedSlots[i]] > perCount) return false;
    int lo = t.lowest(), hi = t.highest();
    for (int s = lo; s <= hi; ++s)
        if (t.held[s] < perCount) return false;
    while (hi + 1 <= kLastBodySlot && t.held[hi + 1] >= perCount) ++hi;
    while (lo - 1 >= 0 && t.held[lo - 1] >= perCount) --lo;
    return hi - lo + 1 >= minSpan;
}

// Fills every count from the lowest to the highest selected one to perCount cards.
bool PokerHeap::fetchRun(const LandlordPokerSet& selection, LandlordPokerSet& out, int perCount, unsigned minCards,
                         LandlordPokerSet::TYPE complete) const {
    out = selection;
    if (selection.empty() || isType(selection, complete)) return false;
    const CountTable t = countTable(selection);
    if (t.distinct == 0) return false;
    for (int s = t.lowest(); s <= t.highest(); ++s) fillCount(out, kCountOfSlot[s], perCount);
    return out.size() >= minCards;
}

bool PokerHeap::isFormContinuousSingle(const LandlordPokerSet& selection) const { return isFormRun(selection, 1, 5); }

bool PokerHeap::fetchContinuousSingle(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    return fetchRun(selection, out, 1, 5, LandlordPokerSet::CONTINUOUS_SINGLE);
}

bool PokerHeap::isFormContinuousPair(const LandlordPokerSet& selection) const { return isFormRun(selection, 2, 3); }

bool PokerHeap::fetchContinuousPair(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    return fetchRun(selection, out, 2, 6, LandlordPokerSet::CONTINUOUS_PAIR);
}

bool PokerHeap::isFormAtrcraft(const LandlordPokerSet& selection) const { return isFormRun(selection, 3, 2); }

bool PokerHeap::fetchAtrcraft(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    return fetchRun(selection, out, 3, 6, LandlordPokerSet::AIRCRAFT);
}

int PokerHeap::isFormThreeOne(const LandlordPokerSet& selection) const {
    const CountTable t = countTable(selection);
    if (t.distinct != 2) return 0;
    const int a = t.selectedSlots[0], b = t.selectedSlots[1];
    return (t.held[a] >= 3 && t.sel[a] <= 3 && t.sel[b] == 1) + (t.held[b] >= 3 && t.sel[b] <= 3 && t.sel[a] == 1);
}

bool PokerHeap::fetchThreeOne(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    out = selection;
    if (isType(selection, LandlordPokerSet::THREE_ONE)) return false;
    const CountTable t = countTable(selection);
    if (t.distinct != 2) return false;
    const int a = t.selectedSlots[0], b = t.selectedSlots[1];
    if (t.held[a] >= 3) {
        if (t.held[b] >= 3) return false;
        fillCount(out, kCountOfSlot[a], 3);
    } else {
        fillCount(out, kCountOfSlot[b], 3);
    }
    return true;
}

int PokerHeap::isFormThreeTwo(const LandlordPokerSet& selection) const {
    const CountTable t = countTable(selection);
    if (t.distinct != 2) return 0;
    const int a = t.selectedSlots[0], b = t.selectedSlots[1];
    return (t.held[a] >= 3 && t.sel[a] <= 3 && t.sel[b] <= 2 && t.held[b] >= 2) +
           (t.held[b] >= 3 && t.sel[b] <= 3 && t.sel[a] <= 2 && t.held[a] >= 2);
}

bool PokerHeap::fetchThreeTwo(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    out = selection;
    if (isType(selection, LandlordPokerSet::THREE_TWO)) return false;
    const CountTable t = countTable(selection);
    if (t.distinct != 2) return false;
    const int a = t.selectedSlots[0], b = t.selectedSlots[1];
    if (t.held[a] <= 2) {
        fillCount(out, kCountOfSlot[a], 2);
        fillCount(out, kCountOfSlot[b], 3);
    } else {
        if (t.held[b] >= 3) return false;
        fillCount(out, kCountOfSlot[a], 3);
        fillCount(out, kCountOfSlot[b], 2);
    }
    return true;
}

// The aircraft search: for each body length L and each window of consecutive selected counts
// taken as the body, the run of triples through the window (reaching on through unselected
// counts held three times) must be L long at least, every other selected count being a wing
// (selected once for singles; at most twice and held twice for pairs). Returns how many
// placements exist; when exactly one does, out is the completed hand (unless the selection
// already is one).
int PokerHeap::isFormAircraftWithWings(const LandlordPokerSet& selection, LandlordPokerSet& out, int wingWidth,
                                       LandlordPokerSet::TYPE complete) const {
    out.clear();
    const CountTable t = countTable(selection);
    const int m = t.distinct;
    if (m <= 2) return 0;
    auto isWing = [&](int slot) { return wingWidth == 1 ? t.sel[slot] == 1 : t.sel[slot] <= 2 && t.held[slot] >= 2; };
    int total = 0;
    for (int length = 2; length <= m - 1; ++length) {
        const int window = m - length;
        for (int first = 0; first + window <= m; ++first) {
            int lo = t.selectedSlots[first];
            int hi = t.selectedSlots[first + window - 1];
            bool ok = hi - lo + 1 <= length;
            for (int s = lo; ok && s <= hi; ++s) ok = s <= kLastBodySlot && t.sel[s] <= 3 && t.held[s] >= 3;
            for (int i = 0; ok && i < m; ++i)
                if (i < first || i >= first + window) ok = isWing(t.selectedSlots[i]);
            if (!ok) continue;
            while (hi + 1 <= kLastBodySlot && t.held[hi + 1] >= 3 && t.sel[hi + 1] == 0) ++hi;
            while (lo - 1 >= 0 && t.held[lo - 1] >= 3 && t.sel[lo - 1] == 0) --lo;
            const int run = hi - lo + 1;
            if (run < length) continue;
            total += run - length + 1;
            if (total != 1 || isType(selection, complete)) continue;
            out = selection;
            for (int s = lo; s <= hi; ++s) fillCount(out, kCountOfSlot[s], 3);
            if (wingWidth == 2) {
                for (int i = 0; i < m; ++i) {
                    const int s = t.selectedSlots[i];
                    if (s < lo || s > hi) fillCount(out, kCountOfSlot[s], 2);
                }
            }
        }
    }
    return total;
}

int PokerHeap::isFormAtrcraftOneAndFetch(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    return isFormAircraftWithWings(selection, out, 1, LandlordPokerSet::AIRCRAFT_ONE);
}

int PokerHeap::isFormAtrcraftTwoAndFetch(const LandlordPokerSet& selection, LandlordPokerSet& out) const {
    return isFormAircraftWithWings(selection, out, 2, LandlordPokerSet::AIRCRAFT_TWO);
}

LandlordPokerSet::TYPE PokerHeap::capacityOutPoker() {
    LandlordPokerSet selection;
    getSelectLandlordPokerSet(selection);
    LandlordPokerSet out;
    auto choose = [&](bool made, LandlordPokerSet::TYPE type) {
        if (!made) return LandlordPokerSet::UNKNOWN_TYPE;
        setSelectPokers(&out);
        return type;
    };

    if (isFormBomb(selection)) return choose(fetchBomb(selection, out), LandlordPokerSet::BOMB);

    if (!lastPokers.empty()) {
        switch (lastType) {
            case LandlordPokerSet::PAIR:
                return choose(isFormPair(selection) && fetchPair(selection, out), LandlordPokerSet::PAIR);
            case LandlordPokerSet::CONTINUOUS_SINGLE:
                return choose(isFormContinuousSingle(selection) && fetchContinuousSingle(selection, out),
                              LandlordPokerSet::CONTINUOUS_SINGLE);
            case LandlordPokerSet::CONTINUOUS_PAIR:
                return choose(isFormContinuousPair(selection) && fetchContinuousPair(selection, out),
                              LandlordPokerSet::CONTINUOUS_PAIR);
            case LandlordPokerSet::THREE_ONE:
                return choose(isFormThreeOne(selection) == 1 && fetchThreeOne(selection, out),
                              LandlordPokerSet::THREE_ONE);
            case LandlordPokerSet::THREE_TWO:
                return choose(isFormThreeTwo(selection) == 1 && fetchThreeTwo(selection, out),
                              LandlordPokerSet::THREE_TWO);
            case LandlordPokerSet::AIRCRAFT:
                return choose(isFormAtrcraft(selection) && fetchAtrcraft(selection, out), LandlordPokerSet::AIRCRAFT);
            case LandlordPokerSet::AIRCRAFT_ONE:
                return choose(isFormAtrcraftOneAndFetch(selection, out) == 1 && !out.empty(),
                              LandlordPokerSet::AIRCRAFT_ONE);
            case LandlordPokerSet::AIRCRAFT_TWO:
                return choose(isFormAtrcraftTwoAndFetch(selection, out) == 1 && !out.empty(),
                              LandlordPokerSet::AIRCRAFT_TWO);
            default: return LandlordPokerSet::UNKNOWN_TYPE;
        }
    }

    // Leading: only a selection that is no hand yet is completed.
    if (selection.getType() != LandlordPokerSet::ERROR_TYPE) return LandlordPokerSet::UNKNOWN_TYPE;
    LandlordPokerSet aircraftOne, aircraftTwo;
    const int tests[6] = {isFormContinuousSingle(selection),
                          isFormContinuousPair(selection),
                          isFormThreeOne(selection),
                          isFormAtrcraft(selection),
                          isFormAtrcraftOneAndFetch(selection, aircraftOne),
                          isFormAtrcraftTwoAndFetch(selection, aircraftTwo)};
    int holding = 0, which = -1;
    for (int i = 0; i < 6; ++i) {
        if (tests[i] == 0) continue;
        ++holding;
        which = i;
    }
    if (holding == 0) {
        return choose(isFormThreeTwo(selection) == 1 && fetchThreeTwo(selection, out), LandlordPokerSet::THREE_TWO);
    }
    if (holding > 1 || tests[which] != 1) return LandlordPokerSet::UNKNOWN_TYPE;  // ambiguous
    switch (which) {
        case 0: return choose(fetchContinuousSingle(selection, out), LandlordPokerSet::CONTINUOUS_SINGLE);
        case 1: return choose(fetchContinuousPair(selection, out), LandlordPokerSet::CONTINUOUS_PAIR);
        case 2:
            if (isFormThreeTwo(selection) == 1)
                return choose(fetchThreeTwo(selection, out), LandlordPokerSet::THREE_TWO);
            return choose(fetchThreeOne(selection, out), LandlordPokerSet::THREE_ONE);
        case 3: return choose(fetchAtrcraft(selection, out), LandlordPokerSet::AIRCRAFT);
        case 4: out = aircraftOne; return choose(!out.empty(), LandlordPokerSet::AIRCRAFT_ONE);
        default: out = aircraftTwo; return choose(!out.empty(), LandlordPokerSet::AIRCRAFT_TWO);
    }
}
