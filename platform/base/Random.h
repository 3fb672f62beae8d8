#pragma once
// The one process-wide 48-bit random generator. The application seeds it once at launch; every
// random choice of the game draws from it so that a seeded run repeats exactly.
// Main thread only (like the C library's drand48 family it wraps).

namespace engine {

void seedRandom(long seed);  // srand48
long randomNext();           // lrand48: uniform in [0, 2^31)
int randomBelow(int bound);  // uniform in [0, bound); 0 when bound <= 0

}  // namespace engine
