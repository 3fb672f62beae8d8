#pragma once
// The lists of newly unlocked ids (portraits, achievements) hold each id at most once: a server
// that repeats an unlock adds nothing, so a list never outgrows the ids there are.
//
//   appendOnce(role->newAchievements, id);

#include <algorithm>

// Appends id unless the list holds it already; true when it was appended.
template <class Ids>
bool appendOnce(Ids& ids, int id) {
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
    ids.push_back(id);
    return true;
}
