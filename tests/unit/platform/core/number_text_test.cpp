/*
 * Checks float_to_chars and float_from_chars in both directions. Fixed tables pin down the exact
 * text, the number of characters consumed and the error codes, and a short buffer exercises the
 * writer's failure result. Where the standard library offers floating-point conversion, a template
 * also compares the written bytes with std::to_chars and reads finite values back to the same
 * bits.
 */
#include "platform/core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "platform/core/bit_cast.h"

namespace vx {
namespace {

// T follows the argument, so one number can give different text per type: a third needs sixteen
// digits as a double but eight as a float.
template <class T>
std::string text_of(T value) {
  char buffer[64];
  auto [end, ec] = float_to_chars(buffer, buffer + sizeof buffer, value);
  EXPECT_EQ(ec, std::errc());
  return std::string(buffer, end);
}

TEST(NumberText, WritesTheShortestFormThatReadsBack) {
  struct Case {
    double value;
    const char* as_double;
    const char* as_float;
  };
  // The shorter notation wins and a tie goes to fixed: 100000 (six characters) loses to 1e+05
  // (five), while 1500000 ties with 1.5e+06 and stays fixed. As a float, 3385145688064 ties with
  // 3.3851457e+12, and the fixed form then spells out the exact integer instead of padding the
  // short digits with zeros.
  const Case cases[] = {
      {0.0, "0", "0"},
      {-0.0, "-0", "-0"},
      {1.0, "1", "1"},
      {0.1, "0.1", "0.1"},
      {-2.5, "-2.5", "-2.5"},
      {1.0 / 3.0, "0.3333333333333333", "0.33333334"},
      {100.0, "100", "100"},
      {100000.0, "1e+05", "1e+05"},
      {123456.0, "123456", "123456"},
      {1500000.0, "1500000", "1500000"},
      {15000000.0, "1.5e+07", "1.5e+07"},
      {3385145688064.0, "3385145688064", "3385145688064"},
      {0.001, "0.001", "0.001"},
      {0.0001, "1e-04", "1e-04"},
      {0.00012, "0.00012", "0.00012"},
      {1.5e-7, "1.5e-07", "1.5e-07"},
      {1e21, "1e+21", "1e+21"},
      {1.25e300, "1.25e+300", "inf"},
      {16.66, "16.66", "16.66"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(text_of(c.value), c.as_double) << c.as_double;
    EXPECT_EQ(text_of(static_cast<float>(c.value)), c.as_float) << c.as_double;
  }
  EXPECT_EQ(text_of(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(text_of(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(text_of(std::numeric_limits<double>::quiet_NaN()), "nan");
  EXPECT_EQ(text_of(std::numeric_limits<double>::denorm_min()), "5e-324");
  EXPECT_EQ(text_of(std::numeric_limits<float>::max()), "3.4028235e+38");
}

TEST(NumberText, RefusesABufferTooSmall) {
  // 0.125 takes five characters, one more than fits; on failure the returned pointer is the
  // buffer's end, not the end of a text.
  char buffer[4];
  auto [end, ec] = float_to_chars(buffer, buffer + sizeof buffer, 0.125);
  EXPECT_EQ(ec, std::errc::value_too_large);
  EXPECT_EQ(end, buffer + sizeof buffer);
}

TEST(NumberText, ReadsTheGeneralFormLikeTheStandardContract) {
  struct Case {
    const char* text;
    std::errc ec;
    std::size_t used;
    double value;
  };
  const double kept = 42;
  // Failed reads must leave the 42 in place. An out-of-range number is still consumed whole, and
  // parsing stops at the first character that cannot continue it: -0.25e2x uses seven and gives
  // -25. A zero mantissa is no underflow, whatever its exponent.
  const Case cases[] = {
      {"1.5", std::errc(), 3, 1.5},
      {"-0.25e2x", std::errc(), 7, -25},
      {"1e5", std::errc(), 3, 1e5},
      {".5", std::errc(), 2, 0.5},
      {"7.", std::errc(), 2, 7},
      {"inf", std::errc(), 3, std::numeric_limits<double>::infinity()},
      {"+1", std::errc::invalid_argument, 0, kept},
      {" 1", std::errc::invalid_argument, 0, kept},
      {"e5", std::errc::invalid_argument, 0, kept},
      {"", std::errc::invalid_argument, 0, kept},
      {"1e999", std::errc::result_out_of_range, 5, kept},
      {"-1e999", std::errc::result_out_of_range, 6, kept},
      {"1e-999", std::errc::result_out_of_range, 6, kept},
      {"0e-999", std::errc(), 6, 0},
  };
  for (const Case& c : cases) {
    const std::string text = c.text;
    double value = kept;
    auto [end, ec] = float_from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(ec, c.ec) << c.text;
    if (ec != std::errc::invalid_argument) {
      EXPECT_EQ(end - text.data(), static_cast<std::ptrdiff_t>(c.used)) << c.text;
    }
    EXPECT_EQ(value, c.value) << c.text;
  }
}

// Where the standard library has floating-point <charconv>, ours must agree with it byte for byte,
// both ways, over many bit patterns: the native traces rely on that.
#if defined(__cpp_lib_to_chars) || (defined(__GLIBCXX__) && _GLIBCXX_RELEASE >= 11)
template <class T, class Bits>
void agree_with_the_standard_library(Bits bits) {
  const T value = bit_cast<T>(bits);
  char ours[64], theirs[64];
  auto a = float_to_chars(ours, ours + sizeof ours, value);
  auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
  ASSERT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr));
  // NaN and infinities are compared as text only.
  if (!std::isfinite(value)) return;
  T back{};
  float_from_chars(ours, a.ptr, back);
  // Comparing bits also tells -0 from 0, which == would not.
  ASSERT_EQ(bit_cast<Bits>(back), bits) << std::string(ours, a.ptr);
}

TEST(NumberText, AgreesWithTheStandardLibrary) {
  // The standard fixes this engine's output, so a failing pattern recurs on each run.
  std::mt19937_64 rng(26);
  for (int i = 0; i < 100000; ++i) {
    agree_with_the_standard_library<double>(static_cast<std::uint64_t>(rng()));
    agree_with_the_standard_library<float>(static_cast<std::uint32_t>(rng()));
  }
  for (std::uint32_t k = 0; k < 2000; ++k) {  // small integers and short decimals
    agree_with_the_standard_library<float>(bit_cast<std::uint32_t>(static_cast<float>(k) / 8));
    agree_with_the_standard_library<double>(bit_cast<std::uint64_t>(k * 1e3));
  }
}
#endif

}  // namespace
}  // namespace vx
