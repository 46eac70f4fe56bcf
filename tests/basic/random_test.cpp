/*
 * Checks the generator by its exact state as well as by the number returned, since a draw advances
 * State and derives its result from it. Randomize replaces part of the state and keeps the rest,
 * so a sequence depends on both the seed and the state before seeding.
 */
#include "basic/random.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace astrel {
namespace {

// Each draw is the new state over 2^24; these states follow from 327680.
TEST(RndTest, FirstDrawsFromTheInitialState) {
  const std::uint32_t states[] = {11837123, 8949370, 9722709, 4858052, 5065847, 12997982};
  RandomGenerator rng;
  for (std::uint32_t state : states) {
    const float r = Rnd(rng);
    EXPECT_EQ(rng.State, state);
    // Exact equality works because a state below 2^24 fits a float's 24-bit significand, and
    // dividing by a power of two loses nothing.
    EXPECT_EQ(r, static_cast<float>(state) / 16777216.0f);
  }
}

TEST(RndTest, FirstDrawsAsNumbers) {
  RandomGenerator rng;
  EXPECT_FLOAT_EQ(Rnd(rng), 0.7055475115776062f);
  EXPECT_FLOAT_EQ(Rnd(rng), 0.5334240198135376f);
  EXPECT_FLOAT_EQ(Rnd(rng), 0.5795186161994934f);
}

TEST(RndTest, StaysInUnitInterval) {
  RandomGenerator rng;
  for (int i = 0; i < 100000; ++i) {
    const float r = Rnd(rng);
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
  }
}

TEST(RandomizeTest, ReplacesTheMiddleBitsFromTheSeed) {
  struct Case {
    std::uint32_t before;
    double seed;
    std::uint32_t after;
    std::uint32_t first_draw;
  };
  // For 43200.0 the upper 32 bits of the double are 0x40E51800; 0x40E5 XOR 0x1800 is 0x58E5, which
  // lands above the kept low byte as 0x58E500.
  const Case cases[] = {
      {327680, 0.0, 0, 12820163},
      {327680, 1.0, 0x3FF000, 12832451},
      {327680, 5.0, 0x401400, 5464771},
      {327680, 43200.0, 0x58E500, 9236419},
      {327680, -1.0, 0xBFF000, 4443843},
      {0x123456, 5.0, 0x401456, 6830529},  // the low byte is kept
  };
  for (const auto& c : cases) {
    RandomGenerator rng{c.before};
    Randomize(rng, c.seed);
    EXPECT_EQ(rng.State, c.after) << "seed " << c.seed;
    Rnd(rng);
    EXPECT_EQ(rng.State, c.first_draw) << "seed " << c.seed;
  }
}

// Reseeding from the same planet in the same state redraws the same scatter.
TEST(RandomizeTest, SameStateAndSeedGiveTheSameSequence) {
  RandomGenerator first;
  Randomize(first, 12.0);
  std::uint32_t draws[20];
  for (auto& d : draws) {
    Rnd(first);
    d = first.State;
  }
  RandomGenerator again;
  Randomize(again, 12.0);
  for (auto d : draws) {
    Rnd(again);
    EXPECT_EQ(again.State, d);
  }
  RandomGenerator other;
  Randomize(other, 13.0);
  Rnd(other);
  EXPECT_NE(other.State, draws[0]);
}

}  // namespace
}  // namespace astrel
