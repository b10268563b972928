/*
 * Checks that the engine reports a version string that is not empty.
 */
#include "platform/services/version.h"

#include <gtest/gtest.h>

TEST(Version, IsSet) { EXPECT_STRNE(vx::engine_version(), ""); }
