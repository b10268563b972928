// Once a scene runs steadily, its frames allocate nothing: every scene of the game, over several
// cycles of whatever it repeats (the menu's play button refills every five seconds).
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "alloc_counter.h"
#include "platform/core/fault.h"
#include "workshop_fixture.h"

namespace {

constexpr int kWarmUpFrames = 700;    // past two of the menu's fill cycles
constexpr int kCountedFrames = 1500;  // five more

struct SteadyCase {
  std::string name;
  std::function<std::unique_ptr<GameFixture>()> make;
};

void PrintTo(const SteadyCase& c, std::ostream* os) { *os << c.name; }

std::unique_ptr<GameFixture> workshop(bool cleaned, bool at_table) {
  auto w = std::make_unique<WorkshopFixture>(cleaned);
  if (at_table) {
    if (!w->to_repair_table()) return nullptr;
  } else {
    w->at_tablet();
  }
  return w;
}

class SteadyFrames : public ::testing::TestWithParam<SteadyCase> {};

TEST_P(SteadyFrames, AllocateNothing) {
  vx::clear_faults();
  std::unique_ptr<GameFixture> game = GetParam().make();
  ASSERT_TRUE(game) << "the scene did not reach the state measured";
  game->engine.run_frames(kWarmUpFrames);
  const std::size_t before = vx::bench::allocations();
  game->engine.run_frames(kCountedFrames);
  EXPECT_EQ(vx::bench::allocations() - before, 0u);
  EXPECT_TRUE(vx::faults().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryScene, SteadyFrames,
    ::testing::Values(SteadyCase{"MainMenu",
                                 [] { return std::make_unique<GameFixture>("MainMenu"); }},
                      SteadyCase{"WorkshopWithGarbage", [] { return workshop(false, false); }},
                      SteadyCase{"WorkshopWalking", [] { return workshop(true, false); }},
                      SteadyCase{"WorkshopRepairTable", [] { return workshop(true, true); }},
                      SteadyCase{"Bench", [] { return std::make_unique<GameFixture>("Bench"); }}),
    [](const ::testing::TestParamInfo<SteadyCase>& info) { return info.param.name; });

}  // namespace
