/*
 * Thin wrappers over srand48 and lrand48, whose hidden state all three functions share.
 */
#include "base/Random.h"

#include <cstdlib>

namespace engine {

void seedRandom(long seed) { srand48(seed); }

long randomNext() { return lrand48(); }

int randomBelow(int bound) {
    if (bound <= 0) return 0;
    return static_cast<int>(lrand48() % bound);
}

}  // namespace engine
