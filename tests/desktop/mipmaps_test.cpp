#include "desktop/mipmaps.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace vx::desktop {
namespace {

std::vector<std::uint8_t> flat(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                               std::uint8_t a) {
  std::vector<std::uint8_t> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
  return px;
}

TEST(DesktopMipmaps, HalvesDownToOnePixelRoundingDown) {
  struct Case {
    int w, h;
    std::vector<std::pair<int, int>> sizes;
  };
  const Case cases[] = {
      {1, 1, {}},
      {4, 4, {{2, 2}, {1, 1}}},
      {5, 3, {{2, 1}, {1, 1}}},
      {256, 32, {{128, 16}, {64, 8}, {32, 4}, {16, 2}, {8, 1}, {4, 1}, {2, 1}, {1, 1}}},
      {1, 4, {{1, 2}, {1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    const auto px = flat(c.w, c.h, 10, 20, 30, 40);
    const auto levels = smaller_levels(c.w, c.h, px.data(), false);
    ASSERT_EQ(levels.size(), c.sizes.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
      EXPECT_EQ(levels[i].width, c.sizes[i].first);
      EXPECT_EQ(levels[i].height, c.sizes[i].second);
      ASSERT_EQ(levels[i].rgba.size(), static_cast<std::size_t>(c.sizes[i].first) *
                                           static_cast<std::size_t>(c.sizes[i].second) * 4);
      // A flat picture stays the same colour at every size.
      EXPECT_EQ(levels[i].rgba, flat(c.sizes[i].first, c.sizes[i].second, 10, 20, 30, 40));
    }
  }
  EXPECT_TRUE(smaller_levels(0, 4, nullptr, false).empty());
}

// Black and white side by side: their mean is half the light, which sRGB writes as 188, not the
// 128 of averaging the stored numbers; alpha is averaged as it is, and a see-through texel's
// colour counts as much as an opaque one's, as in the driver's own mipmaps.
TEST(DesktopMipmaps, AveragesInLinearLightWhenSrgbAndNeverWeighsByAlpha) {
  std::vector<std::uint8_t> px = {0, 0, 0, 255, 255, 255, 255, 255,  // top row
                                  0, 0, 0, 255, 255, 255, 255, 255};
  const auto srgb = smaller_levels(2, 2, px.data(), true);
  ASSERT_EQ(srgb.size(), 1u);
  EXPECT_NEAR(srgb[0].rgba[0], 188, 1);
  EXPECT_EQ(srgb[0].rgba[3], 255);
  const auto plain = smaller_levels(2, 2, px.data(), false);
  EXPECT_NEAR(plain[0].rgba[0], 128, 1);

  std::vector<std::uint8_t> half_clear = {200, 0, 0, 255, 0, 0, 200, 0,
                                          200, 0, 0, 255, 0, 0, 200, 0};
  const auto mixed = smaller_levels(2, 2, half_clear.data(), false);
  EXPECT_NEAR(mixed[0].rgba[0], 100, 1);
  EXPECT_NEAR(mixed[0].rgba[2], 100, 1);
  EXPECT_NEAR(mixed[0].rgba[3], 128, 1);
}

}  // namespace
}  // namespace vx::desktop
