// The hint searches as they stood before they moved to counts per rank, kept as the oracle of the
// differential test. Only the names differ: the class is `reference::Hand`, the split
// `reference::splitPokerGroups`.
#include "ReferenceSearch.h"

#include "HandCounts.h"

namespace reference {

using qpk::detail::forEachCount;
using qpk::detail::kRankOrder;  // 3 .. K, A, 2, small joker, big joker

namespace {

constexpr int kRunCounts = 12;  // 3 .. A: the counts a run may hold, the first twelve above

// Where each count's cards stand in the sorted hand and how many are still untaken.
class CountTable {
public:
    // One pass suffices because the hand is sorted, so cards of one count stand together and the
    // first position found marks the whole group. A count outside COUNT_A to BIG_JOKER is skipped,
    // which keeps the array indexes in range and leaves that card out of every group.
    explicit CountTable(const OrderedPokerSet& cards) : cards_(cards) {
        for (size_t i = 0; i < cards.size(); ++i) {
            const int c = cards[i].count;
            if (c < poker::COUNT_A || c > poker::BIG_JOKER) continue;
            if (left_[c] == 0) first_[c] = static_cast<int>(i);
            ++left_[c];
        }
    }

    int left(poker::COUNT c) const { return left_[c]; }

    // Moves the lowest `n` untaken cards of `c` into `set`.
    void take(poker::COUNT c, int n, LandlordPokerSet& set) {
        // There is no check that `n` cards are left, so callers must test left() first. Otherwise
        // the index runs on into the cards of the next count.
        for (int k = 0; k < n; ++k) set.addPoker(cards_[first_[c]++]);
        left_[c] -= n;
    }

private:
    // Held by reference, and first_ stores positions in it, so the hand must outlive the table and
    // stay unchanged while the table is in use.
    const OrderedPokerSet& cards_;
    // Meaningful only for counts whose left_ was above zero. It moves forward as cards are taken.
    int first_[16] = {};
    int left_[16] = {};
};

// Runs with `perCount` cards of each count, from every start index up to `lastStart` (an index
// into kRankOrder), kept when they reach `minCounts` counts.
void takeRuns(CountTable& table, int perCount, int lastStart, int minCounts, std::vector<LandlordPokerSet>& out) {
    // Each start is tried once and takes the longest run it can. Later starts see only the cards
    // left over, so the middle of a run already taken is not listed again as a shorter run.
    for (int start = 0; start <= lastStart; ++start) {
        int end = start;
        while (end < kRunCounts && table.left(kRankOrder[end]) >= perCount) ++end;
        // The length is tested before any card is taken, so a run that is too short leaves the
        // table as it was for the later groups.
        if (end - start < minCounts) continue;
        out.emplace_back();
        for (int i = start; i < end; ++i) table.take(kRankOrder[i], perCount, out.back());
    }
}

}  // namespace

// Deals the hand into groups in a fixed order of priority: rocket, bombs, aircraft, pair runs,
// single runs, threes, pairs, singles. Each step removes its cards from the table, so a card with
// a valid count ends in exactly one group. Changing the order changes the split and so the hints
// built on it.
void splitPokerGroups(const OrderedPokerSet& cards, PokerGroups& groups) {
    groups.clear();
    CountTable table(cards);

    // Both jokers are needed. A lone joker stays in the table and falls through to the singles
    // loop at the end.
    if (table.left(poker::SMALL_JOKER) > 0 && table.left(poker::BIG_JOKER) > 0) {
        groups.rockets.emplace_back();
        table.take(poker::SMALL_JOKER, 1, groups.rockets.back());
        table.take(poker::BIG_JOKER, 1, groups.rockets.back());
    }
    for (int i = 0; i < 13; ++i) {  // 3 .. 2
        // Fours leave the table before runs are sought, so 3 3 3 3 4 4 4 gives a bomb of 3s and a
        // three of 4s, not an aircraft.
        if (table.left(kRankOrder[i]) == 4) {
            groups.bombs.emplace_back();
            table.take(kRankOrder[i], 4, groups.bombs.back());
        }
    }
    // The last start is the highest index that still leaves room for the shortest run. From K at
    // index 10 only K and A remain below kRunCounts, which is just the two counts an aircraft
    // needs.
    takeRuns(table, 3, 10, 2, groups.aircrafts);         // starts 3 .. K
    takeRuns(table, 2, 9, 3, groups.continuousPairs);    // starts 3 .. Q
    // Runs may break up threes and pairs. With 3 3 3 4 5 6 7, the run 3 4 5 6 7 takes one 3, and
    // the two 3s left become a pair further down.
    takeRuns(table, 1, 7, 5, groups.continuousSingles);  // starts 3 .. 10
    for (int i = 0; i < 13; ++i) {
        if (table.left(kRankOrder[i]) == 3) {
            groups.threes.emplace_back();
            table.take(kRankOrder[i], 3, groups.threes.back());
        }
    }
    for (int i = 0; i < 13; ++i) {
        if (table.left(kRankOrder[i]) == 2) {
            groups.pairs.emplace_back();
            table.take(kRankOrder[i], 2, groups.pairs.back());
        }
    }
    // The only loop over all of kRankOrder, jokers included. It drains whatever is left, so no
    // counted card is lost.
    for (poker::COUNT c : kRankOrder) {
        while (table.left(c) > 0) {
            groups.singles.emplace_back();
            table.take(c, 1, groups.singles.back());
        }
    }
}

namespace {

using TYPE = LandlordPokerSet::TYPE;
using PokerList = Hand::PokerList;

// Which cards of a hand the wing pickers may still use.
class FreeCards {
public:
    FreeCards(const OrderedPokerSet& cards, const Hand::PokerRefs& used, const Hand::CountList& excluded)
        : n_(cards.size()) {
        // Hands of up to 64 cards use the inline array and need no allocation. The vector must be
        // sized before flags() is first called, because flags() picks the storage by whether heap_
        // is empty.
        if (n_ > kInline) heap_.resize(n_);
        unsigned char* f = flags();
        for (size_t i = 0; i < n_; ++i) {
            // An excluded count bars all its cards at once, while `used` below bars single cards
            // by address. This loop also gives the inline flags their first values.
            f[i] = qpk::find(excluded.begin(), excluded.end(), cards[i].count) == excluded.end();
        }
        const poker* base = cards.begin();
        for (const poker* p : used) {
            // `used` must point into this same card set, since a card's position is its distance
            // from the first card. Pointers outside the range are ignored.
            if (p >= base && p < base + n_) f[p - base] = 0;
        }
    }

    bool isFree(size_t i) const { return flags()[i] != 0; }

    size_t freeIn(size_t first, size_t last) const {
        size_t k = 0;
        // Flags are 0 or 1, so their sum is the number of free cards.
        for (size_t i = first; i < last; ++i) k += flags()[i];
        return k;
    }

    // The position of the m-th free card (from 0) in [first, last).
    size_t nthFree(size_t first, size_t last, size_t m) const {
        for (size_t i = first; i < last; ++i) {
            // `m` drops only on free cards, because the flag is tested first. With flags 0 1 1 and
            // m = 1, position 1 lowers m to 0 and position 2 is returned.
            if (flags()[i] && m-- == 0) return i;
        }
        // Reached when fewer than m + 1 cards are free. The result is then not a card of the
        // range, so callers check freeIn() first.
        return last;
    }

private:
    static constexpr size_t kInline = 64;
    unsigned char* flags() { return heap_.empty() ? inline_ : heap_.data(); }
    const unsigned char* flags() const { return heap_.empty() ? inline_ : heap_.data(); }

    size_t n_;
    unsigned char inline_[kInline];
    std::vector<unsigned char> heap_;
};

inline int rankOf(const poker& card) { return countRank(card.count); }

LandlordPokerSet cardsOf(const OrderedPokerSet& cards, size_t first, size_t last) {
    LandlordPokerSet s;
    for (size_t i = first; i < last; ++i) s.addPoker(cards[i]);
    return s;
}

// The run searches: for each start card above the key (up to `lastStartRank`), the run of the
// table's length with `perCount` cards of each count, made of the lowest colours.
void findRuns(const Hand& hand, size_t length, poker::COUNT key, int perCount, int lastStartRank, PokerList& out) {
    out.clear();
    if (length == 0) return;
    const int keyRank = countRank(key);
    const size_t n = hand.size();
    LandlordPokerSet run;
    for (size_t i = 0; i < n; ++i) {
        const poker& start = hand[i];
        // The hand ascends by rank, so low starts are skipped one by one, while the first start
        // past the limit ends the whole search.
        if (rankOf(start) <= keyRank) continue;
        if (rankOf(start) > lastStartRank) break;
        // Other cards of a count that already gave a run would only repeat it in other colours.
        if (!out.empty() && out.back()[0].count == start.count) continue;
        run.clear();
        run.addPoker(start);
        poker::COUNT last = start.count;
        for (size_t j = i + 1; j < n && run.size() < length; ++j) {
            const poker& card = hand[j];
            if (rankOf(card) > 21) break;
            // A partly filled count accepts only its own cards, and anything else ends the run.
            // With perCount 1 the remainder is always 0 and this branch is never taken.
            if (run.size() % perCount != 0) {
                if (card.count != last) break;
                run.addPoker(card);
            } else if (card.count == last) {
                // The count is already full, so surplus cards are stepped over. For pairs of
                // length 6, the hand 3 3 3 4 4 5 5 skips the third 3 and still gives 3 3 4 4 5 5.
                continue;
            } else if (card.count == LandlordPokerSet::getPokerNext(last)) {
                run.addPoker(card);
                last = card.count;
            } else {
                break;
            }
        }
        // The walk can stop early at a gap or a count with too few cards, and only a run as long
        // as the table's is listed.
        if (run.size() == length) out.push_back(run);
    }
}

// Triples with one wing each (a single or a pair), one proposal per wing candidate.
void findThreesWithWing(const Hand& hand, poker::COUNT key, bool pairWing, PokerList& out) {
    out.clear();
    const int keyRank = countRank(key);
    Hand::PokerRefs used;
    Hand::CountList excluded;
    Hand::PokerRefs singles;
    Hand::PokerPairRefs pairs;
    forEachCount(hand, [&](size_t first, size_t last) {
        // Exactly three cards are required, so a four is not broken up for its triple. The return
        // skips this count only, not the whole search.
        if (last - first != 3 || rankOf(hand[first]) <= keyRank) return;
        // The wing pickers see the triple's cards as used and its count as excluded, so a wing
        // never shares the triple's count.
        used.assign({&hand[first], &hand[first + 1], &hand[first + 2]});
        excluded.assign(1, hand[first].count);
        LandlordPokerSet triple = cardsOf(hand, first, last);
        if (pairWing) {
            Hand::findPair(hand, used, excluded, pairs);
            for (const auto& wing : pairs) {
                out.push_back(triple);
                out.back().addPokers(*wing.first, *wing.second);
            }
        } else {
            Hand::findSingle(hand, used, excluded, singles);
            for (const poker* wing : singles) {
                out.push_back(triple);
                out.back().addPoker(*wing);
            }
        }
    });
}

// Aircraft runs of `triples` triples with as many wings, one proposal per start count.
void findAircraftWithWings(const Hand& hand, const LandlordPokerSet* table, bool pairWings, PokerList& out) {
    out.clear();
    // Each triple brings three cards plus a wing of one or two. A table of 10 cards with pair
    // wings has 10 / 5 = 2 triples, and so does one of 8 cards with single wings.
    const size_t triples = table->size() / (pairWings ? 5 : 4);
    if (triples == 0) return;
    const poker::COUNT key = pairWings ? table->getAircraftTwoCount() : table->getAircraftOneCount();
    const int keyRank = countRank(key);
    const size_t n = hand.size();
    Hand::PokerRefs used;
    Hand::CountList excluded;
    Hand::PokerRefs singles;
    Hand::PokerPairRefs pairs;
    LandlordPokerSet proposal;
    for (size_t i = 0; i < n; ++i) {
        const poker& start = hand[i];
        if (rankOf(start) <= keyRank) continue;
        if (rankOf(start) > 13) break;
        if (!out.empty()) {
            const poker::COUNT lastKey =
                pairWings ? out.back().getAircraftTwoCount() : out.back().getAircraftOneCount();
            // The start count of the last proposal is read back from the finished set, so that
            // count is not proposed twice.
            if (lastKey == start.count) continue;
        }
        // The run, as the aircraft search walks it.
        used.clear();
        // The run is gathered as pointers into the hand, not as a set, because the wing pickers
        // recognise used cards by address.
        used.push_back(&start);
        poker::COUNT last = start.count;
        for (size_t j = i + 1; j < n && used.size() < 3 * triples; ++j) {
            const poker& card = hand[j];
            if (rankOf(card) > 21) break;
            if (used.size() % 3 != 0) {
                if (card.count != last) break;
                used.push_back(&card);
            } else if (card.count == last) {
                continue;
            } else if (card.count == LandlordPokerSet::getPokerNext(last)) {
                used.push_back(&card);
                last = card.count;
            } else {
                break;
            }
        }
        // Only a run of the table's full number of triples goes on to receive wings.
        if (used.size() != 3 * triples) continue;
        proposal.clear();
        for (const poker* card : used) proposal.addPoker(*card);
        excluded.clear();
        if (pairWings) {
            // Steps by three to take one count per triple. Single wings exclude nothing, so the
            // fourth card of a triple's count counts as free and can become a wing.
            for (size_t k = 0; k < used.size(); k += 3) excluded.push_back(used[k]->count);
        }
        bool complete = true;
        // Wings are picked one at a time, with a fresh search after each pick, because a pick
        // changes which cards are free.
        for (size_t w = 0; w < triples && complete; ++w) {
            if (pairWings) {
                Hand::findPair(hand, used, excluded, pairs);
                if (pairs.empty()) {
                    complete = false;
                } else {
                    proposal.addPokers(*pairs[0].first, *pairs[0].second);
                    // Without marking both cards as used, the next round would pick the same pair
                    // again.
                    used.push_back(pairs[0].first);
                    used.push_back(pairs[0].second);
                }
            } else {
                Hand::findSingle(hand, used, excluded, singles);
                if (singles.empty()) {
                    complete = false;
                } else {
                    proposal.addPoker(*singles[0]);
                    // Using one card of a pair leaves its partner as the only free card of that
                    // count. If the hand has no loose single and 7 7 is its lowest pair, the first
                    // wing is one 7 and the second is the other.
                    used.push_back(singles[0]);
                }
            }
        }
        // A run that finds too few wings is dropped whole, not listed with some wings missing.
        if (complete) out.push_back(proposal);
    }
}

// Fours with two wings (singles or pairs), one proposal per four.
void findFoursWithWings(const Hand& hand, poker::COUNT key, bool pairWings, PokerList& out) {
    out.clear();
    const int keyRank = countRank(key);
    Hand::PokerRefs used;
    Hand::CountList excluded;
    Hand::PokerRefs singles;
    Hand::PokerPairRefs pairs;
    // Written as i + 3 < size() because size() - 3 would wrap round for a hand of fewer than three
    // cards.
    for (size_t i = 0; i + 3 < hand.size(); ++i) {
        const poker::COUNT c = hand[i].count;
        if (hand[i + 1].count != c || hand[i + 2].count != c || hand[i + 3].count != c) continue;
        if (countRank(c) <= keyRank) continue;
        used.assign({&hand[i], &hand[i + 1], &hand[i + 2], &hand[i + 3]});
        // Keeps both wings off the four's own count.
        excluded.assign(1, c);
        LandlordPokerSet proposal = cardsOf(hand, i, i + 4);
        bool complete = true;
        for (int w = 0; w < 2 && complete; ++w) {
            if (pairWings) {
                Hand::findPair(hand, used, excluded, pairs);
                // Running out of wings ends the loop through its condition, and the four is then
                // not proposed.
                complete = !pairs.empty();
                if (complete) {
                    proposal.addPokers(*pairs[0].first, *pairs[0].second);
                    used.push_back(pairs[0].first);
                    used.push_back(pairs[0].second);
                }
            } else {
                Hand::findSingle(hand, used, excluded, singles);
                complete = !singles.empty();
                if (complete) {
                    proposal.addPoker(*singles[0]);
                    used.push_back(singles[0]);
                }
            }
        }
        if (complete) out.push_back(proposal);
    }
}

}  // namespace

// Gathers candidates from the search for the table's type, appends the bombs and the rocket, then
// filters the list through isGreaterThan. The order is kept, so ordinary answers come before
// bombs. A null table gives an empty list.
void Hand::findGreaterThanPoker(const LandlordPokerSet* table, PokerList& out, TYPE type) const {
    out.clear();
    if (table == nullptr) return;
    // Must come before the check below, so that a caller who does not know the type gets the
    // table's own reading of it.
    if (type == LandlordPokerSet::UNKNOWN_TYPE) type = table->getType();
    PokerList candidates;
    // A table set that does not read as the type it was played under is answered with bombs only.
    if (table->getType(type) == type) {
        switch (type) {
            case LandlordPokerSet::SINGLE: findGreaterThanSingle(table, candidates); break;
            case LandlordPokerSet::PAIR: findGreaterThanPair(table, candidates); break;
            case LandlordPokerSet::CONTINUOUS_SINGLE: findGreaterThanContinuousSingle(table, candidates); break;
            case LandlordPokerSet::CONTINUOUS_PAIR: findGreaterThanContinuousPair(table, candidates); break;
            case LandlordPokerSet::THREE: findGreaterThanThree(table, candidates); break;
            case LandlordPokerSet::THREE_ONE: findGreaterThanThreeOne(table, candidates); break;
            case LandlordPokerSet::THREE_TWO: findGreaterThanThreeTwo(table, candidates); break;
            case LandlordPokerSet::AIRCRAFT: findGreaterThanAircraft(table, candidates); break;
            case LandlordPokerSet::AIRCRAFT_ONE: findGreaterThanAircraftOne(table, candidates); break;
            case LandlordPokerSet::AIRCRAFT_TWO: findGreaterThanAircraftTwo(table, candidates); break;
            default: break;  // fours with wings and bombs are answered by bombs alone
        }
    }
    PokerList bombs;
    // Bombs go into a list of their own because each search clears its output first and would wipe
    // the candidates found so far.
    findGreaterThanBomb(table, bombs);
    candidates.insert(candidates.end(), bombs.begin(), bombs.end());

    // Only what the table would accept, each set once.
    out.reserve(candidates.size());
    for (const LandlordPokerSet& candidate : candidates) {
        // The searches may offer too much, for instance the rocket whatever is on the table, so
        // this test has the last word.
        if (candidate.isGreaterThan(table, type) != LandlordPokerSet::GREATER) continue;
        bool repeated = false;
        for (const LandlordPokerSet& listed : out) {
            if (listed == candidate) {
                repeated = true;
                break;
            }
        }
        // The first of two equal sets keeps its place, so a repeat never moves an entry.
        if (!repeated) out.push_back(candidate);
    }
}

// Lists a lead for each group of the split. Six group lists, each already ascending, are merged by
// the rank of their next set's first card, threes and aircraft receive wings, and the bombs and
// the rocket close the list.
void Hand::oneOutPokerHint(PokerList& out) const {
    out.clear();
    PokerGroups groups;
    reference::splitPokerGroups(*this, groups);
    // The wing stocks are the singles and pairs as split; leading a set never uses them up.
    const PokerList& singleStock = groups.singles;
    const PokerList& pairStock = groups.pairs;
    // The position in this array settles ties and is what kAircraft and kThree refer to, so the
    // constants must change with it.
    const PokerList* order[] = {&groups.aircrafts, &groups.continuousPairs, &groups.continuousSingles,
                                &groups.threes,    &groups.pairs,           &groups.singles};
    constexpr int kAircraft = 0;
    constexpr int kThree = 3;
    size_t next[6] = {};
    // The extra 1 is for the rocket, since the split yields at most one.
    out.reserve(groups.aircrafts.size() + groups.continuousPairs.size() + groups.continuousSingles.size() +
                groups.threes.size() + groups.pairs.size() + groups.singles.size() + groups.bombs.size() + 1);
    for (;;) {
        int best = -1;
        int bestRank = 0;
        for (int g = 0; g < 6; ++g) {
            if (next[g] >= order[g]->size()) continue;
            const int r = rankOf((*order[g])[next[g]][0]);
            if (best < 0 || r < bestRank) {  // equal ranks: the earlier group wins
                best = g;
                bestRank = r;
            }
        }
        // No group has a set left.
        if (best < 0) break;
        out.push_back((*order[best])[next[best]++]);
        LandlordPokerSet& lead = out.back();
        if (best == kAircraft) {
            // Taken before any wing is added, since wings change the size. Six cards give two
            // wings.
            const size_t wings = lead.size() / 3;
            // Wings are all singles or all pairs, never mixed. With one single and two pairs, an
            // aircraft of two triples takes both pairs. If neither stock suffices, it is led bare.
            if (singleStock.size() >= wings) {
                for (size_t w = 0; w < wings; ++w) lead.addPokerSet(&singleStock[w]);
            } else if (pairStock.size() >= wings) {
                for (size_t w = 0; w < wings; ++w) lead.addPokerSet(&pairStock[w]);
            }
        } else if (best == kThree) {
            if (!singleStock.empty()) {
                lead.addPokerSet(&singleStock[0]);
            } else if (!pairStock.empty()) {
                lead.addPokerSet(&pairStock[0]);
            }
        }
    }
    out.insert(out.end(), groups.bombs.begin(), groups.bombs.end());
    out.insert(out.end(), groups.rockets.begin(), groups.rockets.end());
}

// Offers one card per count above the table's, in the order that harms the hand least: loose
// singles, then pairs, threes and finally runs. Cards the split put in bombs or the rocket are not
// offered.
void Hand::findGreaterThanSingle(const LandlordPokerSet* table, PokerList& out) const {
    out.clear();
    const int keyRank = countRank(table->getSingleCount());
    PokerGroups groups;
    reference::splitPokerGroups(*this, groups);
    bool proposed[16] = {};  // by count; the split holds the deck's counts only
    auto offer = [&](const poker& card) {
        // The first offer of a count wins, so a count found in both a single and a run keeps the
        // loose card.
        if (countRank(card.count) <= keyRank || proposed[card.count]) return;
        proposed[card.count] = true;
        out.emplace_back(card);
    };
    for (const LandlordPokerSet& s : groups.singles) offer(s[0]);
    for (const LandlordPokerSet& s : groups.pairs) offer(s[0]);
    for (const LandlordPokerSet& s : groups.threes) offer(s[0]);
    for (const PokerList* runs : {&groups.continuousSingles, &groups.continuousPairs, &groups.aircrafts}) {
        for (const LandlordPokerSet& run : *runs) {
            for (const poker& card : run) offer(card);
        }
    }
}

// Works like the single search, with one pair per count taken from split pairs, then threes, then
// runs, and last from the hand itself.
void Hand::findGreaterThanPair(const LandlordPokerSet* table, PokerList& out) const {
    out.clear();
    const int keyRank = countRank(table->getPairCount());
    PokerGroups groups;
    reference::splitPokerGroups(*this, groups);
    bool proposed[16] = {};  // pairs by count
    auto offer = [&](const poker& a, const poker& b) {
        // Guards the array index. A count outside it would still be offered, only without the
        // check for repeats.
        if (a.count >= 0 && a.count < 16) {
            if (proposed[a.count]) return;
            proposed[a.count] = true;
        }
        out.emplace_back(a, b);
    };
    for (const LandlordPokerSet& s : groups.pairs) {
        if (rankOf(s[0]) > keyRank) offer(s[0], s[1]);
    }
    for (const LandlordPokerSet& s : groups.threes) {
        if (rankOf(s[0]) > keyRank) offer(s[0], s[1]);
    }
    for (const PokerList* runs : {&groups.continuousPairs, &groups.aircrafts}) {
        for (const LandlordPokerSet& run : *runs) {
            for (size_t i = 0; i + 1 < run.size(); ++i) {
                // Neighbours of different counts mark the border between two counts of the run.
                if (run[i].count != run[i + 1].count) continue;
                const LandlordPokerSet pair(run[i], run[i + 1]);
                if (pair.isGreaterThan(table, LandlordPokerSet::PAIR) == LandlordPokerSet::GREATER)
                    offer(run[i], run[i + 1]);
            }
        }
    }
    // Pairs and triples that the split used up in runs, read from the hand itself.
    for (size_t held : {size_t{2}, size_t{3}}) {
        forEachCount(*this, [&](size_t first, size_t last) {
            // Finds pairs the split broke. In 3 3 4 5 6 7 the single run takes one 3, so no group
            // holds the pair of 3s, but the hand does. Fours match neither size and stay whole.
            if (last - first == held && rankOf((*this)[first]) > keyRank) offer((*this)[first], (*this)[first + 1]);
        });
    }
}

// This and the next two searches differ only in cards per count and highest start rank: 1 and 10,
// 2 and 12, 3 and 13. The length is the table's size, so answers have as many cards as the table.
void Hand::findGreaterThanContinuousSingle(const LandlordPokerSet* table, PokerList& out) const {
    findRuns(*this, table->size(), table->getContinuousSingleCount(), 1, 10, out);
}

void Hand::findGreaterThanContinuousPair(const LandlordPokerSet* table, PokerList& out) const {
    findRuns(*this, table->size(), table->getContinuousPairCount(), 2, 12, out);
}

void Hand::findGreaterThanAircraft(const LandlordPokerSet* table, PokerList& out) const {
    findRuns(*this, table->size(), table->getAircraftCount(), 3, 13, out);
}

void Hand::findGreaterThanThree(const LandlordPokerSet* table, PokerList& out) const {
    out.clear();
    const int keyRank = countRank(table->getThreeCount());
    forEachCount(*this, [&](size_t first, size_t last) {
        // A count held four times is passed over here and left to the bomb search.
        if (last - first == 3 && rankOf((*this)[first]) > keyRank) out.push_back(cardsOf(*this, first, last));
    });
}

void Hand::findGreaterThanThreeOne(const LandlordPokerSet* table, PokerList& out) const {
    findThreesWithWing(*this, table->getThreeOneCount(), false, out);
}

void Hand::findGreaterThanThreeTwo(const LandlordPokerSet* table, PokerList& out) const {
    findThreesWithWing(*this, table->getThreeTwoCount(), true, out);
}

void Hand::findGreaterThanAircraftOne(const LandlordPokerSet* table, PokerList& out) const {
    findAircraftWithWings(*this, table, false, out);
}

void Hand::findGreaterThanAircraftTwo(const LandlordPokerSet* table, PokerList& out) const {
    findAircraftWithWings(*this, table, true, out);
}

// findGreaterThanPoker does not come here, as it answers fours with wings by bombs alone. Only a
// direct call lists these.
void Hand::findGreaterThanFourOne(const LandlordPokerSet* table, PokerList& out) const {
    findFoursWithWings(*this, table->getFourOneCount(), false, out);
}

void Hand::findGreaterThanFourTwo(const LandlordPokerSet* table, PokerList& out) const {
    findFoursWithWings(*this, table->getFourTwoCount(), true, out);
}

// Reads the type from the table's cards, not from the type it was played under. `table` must not
// be null, which findGreaterThanPoker checks before calling.
void Hand::findGreaterThanBomb(const LandlordPokerSet* table, PokerList& out) const {
    out.clear();
    const bool againstBomb = table->getType() == LandlordPokerSet::BOMB;
    const int keyRank = againstBomb ? countRank(table->getBombCount()) : 0;
    const size_t n = size();
    for (size_t i = 0; i + 3 < n; ++i) {
        const poker::COUNT c = (*this)[i].count;
        if ((*this)[i + 3].count != c || (*this)[i + 1].count != c || (*this)[i + 2].count != c) continue;
        if (c < poker::COUNT_A || c > poker::COUNT_K) continue;  // fours are 3 .. 2
        // Against anything but a bomb every four is listed. Against a bomb only a higher rank is,
        // and keyRank matters in that case alone.
        if (!againstBomb || countRank(c) > keyRank) out.push_back(cardsOf(*this, i, i + 4));
    }
    // The rocket is offered against anything; the caller decides whether it beats.
    for (size_t i = 0; i + 1 < n; ++i) {
        // Relies on the sort placing the two jokers side by side, small before big.
        if ((*this)[i].count == poker::SMALL_JOKER && (*this)[i + 1].count == poker::BIG_JOKER) {
            out.emplace_back((*this)[i], (*this)[i + 1]);
            break;
        }
    }
}

// Lists the cards that can serve as a single wing, one per count. Counts with exactly one free
// card come first, and pairs and triples are broken only if there are none. Counts with four free
// cards are never offered.
void Hand::findSingle(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded, PokerRefs& out) {
    out.clear();
    const FreeCards free(cards, used, excluded);
    forEachCount(cards, [&](size_t first, size_t last) {
        if (free.freeIn(first, last) == 1) out.push_back(&cards[free.nthFree(first, last, 0)]);
    });
    // With free cards 5, 7 7 and 9, the search ends here with 5 and 9, and the 7s stay together.
    if (!out.empty()) return;
    for (size_t held : {size_t{2}, size_t{3}}) {
        forEachCount(cards, [&](size_t first, size_t last) {
            if (free.freeIn(first, last) == held) out.push_back(&cards[free.nthFree(first, last, 0)]);
        });
    }
}

// Lists one pair per count, from counts with two free cards and then from those with three. Unlike
// findSingle it lists the triples' pairs even when real pairs exist, so pairs[0] breaks a triple
// only when no pair is free. The pointers refer into `cards` and last only while it is unchanged.
void Hand::findPair(const OrderedPokerSet& cards, const PokerRefs& used, const CountList& excluded,
                    PokerPairRefs& out) {
    out.clear();
    const FreeCards free(cards, used, excluded);
    for (size_t held : {size_t{2}, size_t{3}}) {
        forEachCount(cards, [&](size_t first, size_t last) {
            if (free.freeIn(first, last) != held) return;
            out.emplace_back(&cards[free.nthFree(first, last, 0)], &cards[free.nthFree(first, last, 1)]);
        });
    }
}

}  // namespace reference
