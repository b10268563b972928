#include "platform/core/uniform.h"

#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace vx {
namespace {

// Fixed values: the web build must draw these same numbers from the same seed, whatever its C++
// library (uniform_int_distribution gives 637 first here with libstdc++ 12, 450 with libc++ 13).
TEST(Uniform, GivesTheSameDrawsOnEveryBuild) {
  RandomEngine ints(26);
  std::vector<std::int64_t> drawn;
  for (int i = 0; i < 6; ++i) drawn.push_back(uniform_int(ints, 0, 999));
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{914, 222, 30, 557, 703, 136}));

  RandomEngine floats(26);
  EXPECT_EQ(uniform_real(floats, 0.0f, 1.0f), 0.637958765f);
  EXPECT_EQ(uniform_real(floats, 0.0f, 1.0f), 0.489290774f);

  RandomEngine doubles(26);
  EXPECT_EQ(uniform_real(doubles, -2.0, 3.0), 1.1897938832144312);
  EXPECT_EQ(uniform_real(doubles, -2.0, 3.0), 0.44645394080253586);

  RandomEngine wide(7);
  const auto lo = std::numeric_limits<std::int64_t>::min();
  const auto hi = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(uniform_int(wide, lo, hi), 4692580601820535207);
  EXPECT_EQ(uniform_int(wide, lo, hi), 8288144301770457442);
}

TEST(Uniform, StaysInItsRange) {
  struct Case {
    std::int64_t lo, hi;
  };
  const auto min = std::numeric_limits<std::int64_t>::min();
  const auto max = std::numeric_limits<std::int64_t>::max();
  const Case cases[] = {{0, 0},
                        {0, 1},
                        {-3, 3},
                        {5, 7},
                        {min, min + 2},
                        {max - 2, max},
                        // A span just over half the generator's: most raw draws are redrawn.
                        {0, (std::int64_t{1} << 62) + (std::int64_t{1} << 61)}};
  RandomEngine engine(1);
  for (const Case& c : cases) {
    for (int i = 0; i < 200; ++i) {
      const std::int64_t v = uniform_int(engine, c.lo, c.hi);
      ASSERT_GE(v, c.lo);
      ASSERT_LE(v, c.hi);
    }
  }
  // Every value of a small range comes up, and an empty range gives its low end without a draw.
  std::vector<int> seen(7);
  for (int i = 0; i < 700; ++i) ++seen[static_cast<std::size_t>(uniform_int(engine, -3, 3) + 3)];
  for (int n : seen) EXPECT_GT(n, 60);
  RandomEngine untouched(1), copy(1);
  EXPECT_EQ(uniform_int(untouched, 4, 2), 4);
  EXPECT_EQ(uniform_real(untouched, 1.0f, 1.0f), 1.0f);
  EXPECT_EQ(uniform_real(untouched, 2.0, -2.0), 2.0);
  EXPECT_EQ(untouched(), copy());

  for (int i = 0; i < 1000; ++i) {
    const float f = uniform_real(engine, -1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
}

}  // namespace
}  // namespace vx
