// The program's one pseudo-random generator, seeded once (from the clock, or by tests and the CLI).
#pragma once

#include <cstdint>

void SeedRandom(uint64_t seed);
void SeedRandomFromClock();
// A uniform draw from 0 .. n - 1 (n > 0).
int32_t RandomBelow(int32_t n);
