#include "platform/core/fault.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.h"

namespace vx::test {
namespace {

TEST(FaultGuard, AFaultIsReportedAndWhatRanBeforeItStaysDone) {
  log::set_stderr(false);
  clear_faults();
  std::vector<int> seen;
  const bool ok = guarded("Radio.on_frame", [&] {
    seen.push_back(1);
    std::vector<int> none;
    vx::at(none, 3);
    seen.push_back(2);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(seen, std::vector<int>{1});
  ASSERT_EQ(faults().size(), 1u);
  EXPECT_EQ(faults()[0].where, "Radio.on_frame");
  EXPECT_EQ(faults()[0].what, "index 3 out of range (size 0)");
  EXPECT_TRUE(guarded("fine", [] {}));
  EXPECT_THROW(checked_div(1, 0), Fault);
  EXPECT_THROW(checked_div(-2147483647 - 1, -1), Fault);
  clear_faults();
}

// Anything else escaping game or engine code is an engine bug; outside release builds it stops
// the run so that it cannot hide behind a log line.
TEST(FaultGuardDeathTest, AnotherExceptionIsAnEngineBug) {
  ASSERT_TRUE(engine_bugs_abort()) << "tests run on builds where engine bugs abort";
  EXPECT_DEATH(guarded("Radio.on_frame", [] { throw std::logic_error("broken invariant"); }),
               "engine error in Radio.on_frame: broken invariant");
}

}  // namespace
}  // namespace vx::test
