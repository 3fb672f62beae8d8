#pragma once
// Test helpers: cards written as text ("3 3 4 10 J Q K A 2 SJ BJ", optional colour prefix
// h/d/s/c for hearts, diamonds, spades, clubs, e.g. "h5 c5"). Without a prefix the n-th card of
// a count in one text gets the n-th colour in card order (hearts, diamonds, spades, clubs), so
// "5 5 5" is three different cards, as a dealt hand holds them.

#include <sstream>
#include <string>
#include <vector>

#include "HandPoker.h"
#include "LandlordPokerSet.h"

namespace pokertest {

inline poker::COUNT countFromText(const std::string& t) {
    if (t == "A") return poker::COUNT_A;
    if (t == "J") return poker::COUNT_J;
    if (t == "Q") return poker::COUNT_Q;
    if (t == "K") return poker::COUNT_K;
    if (t == "SJ") return poker::SMALL_JOKER;
    if (t == "BJ") return poker::BIG_JOKER;
    if (t == "0") return poker::NO_COUNT;
    return static_cast<poker::COUNT>(std::stoi(t));
}

inline std::vector<poker> cardList(const std::string& text) {
    std::vector<poker> out;
    int used[16] = {};
    std::istringstream in(text);
    std::string tok;
    while (in >> tok) {
        poker::FLOWER_COLOR color = poker::NO_COLOR;
        bool explicitColor = false;
        switch (tok[0]) {
            case 'h':
                color = poker::HONG;
                explicitColor = true;
                break;
            case 'd':
                color = poker::FANG;
                explicitColor = true;
                break;
            case 's':
                color = poker::HEI;
                explicitColor = true;
                break;
            case 'c':
                color = poker::MEI;
                explicitColor = true;
                break;
            default: break;
        }
        if (explicitColor) tok = tok.substr(1);
        const poker::COUNT count = countFromText(tok);
        if (!explicitColor && count != poker::SMALL_JOKER && count != poker::BIG_JOKER) {
            color = static_cast<poker::FLOWER_COLOR>(1 + used[count] % 4);
            ++used[count];
        }
        out.push_back(poker{color, count});
    }
    return out;
}

template <class Set>
Set makeSet(const std::string& text) {
    Set s;
    for (const poker& c : cardList(text)) s.addPoker(c);
    return s;
}

inline LandlordPokerSet set(const std::string& text) { return makeSet<LandlordPokerSet>(text); }
inline HandPoker hand(const std::string& text) { return makeSet<HandPoker>(text); }

inline std::string countText(int count) {
    switch (count) {
        case poker::COUNT_A: return "A";
        case poker::COUNT_J: return "J";
        case poker::COUNT_Q: return "Q";
        case poker::COUNT_K: return "K";
        case poker::SMALL_JOKER: return "SJ";
        case poker::BIG_JOKER: return "BJ";
        default: return std::to_string(count);
    }
}

// Counts only, in card order: "3 3 4".
template <class Set>
std::string text(const Set& s) {
    std::string out;
    for (const poker& c : s) {
        if (!out.empty()) out += ' ';
        out += countText(c.count);
    }
    return out;
}

// With colours: "h5 c5 SJ".
template <class Set>
std::string colourText(const Set& s) {
    static const char kPrefix[] = {'?', 'h', 'd', 's', 'c'};
    std::string out;
    for (const poker& c : s) {
        if (!out.empty()) out += ' ';
        if (c.color >= 1 && c.color <= 4) out += kPrefix[c.color];
        out += countText(c.count);
    }
    return out;
}

// A proposal list as "3 3 | 4 4".
inline std::string listText(const std::vector<LandlordPokerSet>& list) {
    std::string out;
    for (const LandlordPokerSet& s : list) {
        if (!out.empty()) out += " | ";
        out += text(s);
    }
    return out;
}

// The groups of a split (the split's own record or the computer player's), largest kind first:
// "straights: 3 4 5 6 7 / pairs: K K".
template <class Groups>
std::string groupsText(const Groups& g) {
    std::string out;
    auto add = [&](const char* name, const std::vector<LandlordPokerSet>& list) {
        if (list.empty()) return;
        if (!out.empty()) out += " / ";
        out += std::string(name) + ": " + listText(list);
    };
    add("rocket", g.rockets);
    add("fours", g.bombs);
    add("aircraft", g.aircrafts);
    add("pairRuns", g.continuousPairs);
    add("straights", g.continuousSingles);
    add("triples", g.threes);
    add("pairs", g.pairs);
    add("singles", g.singles);
    return out;
}

}  // namespace pokertest
