#include <gtest/gtest.h>

#include "platform/services/version.h"

TEST(Version, IsSet) { EXPECT_STRNE(vx::engine_version(), ""); }
