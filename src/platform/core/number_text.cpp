#include "platform/core/number_text.h"

#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

namespace vx {
namespace {

// A finite number as its shortest significant digits d1 d2 ... dn and the power of ten of d1.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// fmt writes the shortest round-trip digits, in a layout of its own; only the digits and the
// exponent are taken from it.
template <class T>
Decimal shortest_decimal(T value) {
  const std::string text = fmt::format("{}", value);
  Decimal d;
  std::size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  int point = -1;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.')
      point = static_cast<int>(d.digits.size());
    else
      d.digits += text[i];
  }
  if (point < 0) point = static_cast<int>(d.digits.size());
  int exponent = i < text.size() ? std::stoi(text.substr(i + 1)) : 0;
  const std::size_t lead = d.digits.find_first_not_of('0');
  if (lead == std::string::npos) return {d.negative, "0", 0};
  d.digits.erase(0, lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  d.exponent = point - static_cast<int>(lead) - 1 + exponent;
  return d;
}

std::string fixed_text(const Decimal& d) {
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  if (d.exponent >= n - 1)
    return d.digits + std::string(static_cast<std::size_t>(d.exponent - n + 1), '0');
  return d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
         d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
}

std::string scientific_text(const Decimal& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int magnitude = std::abs(d.exponent);
  out += d.exponent < 0 ? "e-" : "e+";
  if (magnitude < 10) out += '0';
  return out + std::to_string(magnitude);
}

template <class T>
std::string shortest_text(T value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const Decimal d = shortest_decimal(value);
  // A whole number wider than its shortest digits is written with its exact digits, as the
  // standard library does: same length, and no invented zeros.
  std::string fixed = d.exponent >= static_cast<int>(d.digits.size())
                          ? fmt::format("{:.0f}", std::fabs(value))
                          : fixed_text(d);
  std::string scientific = scientific_text(d);
  std::string body = scientific.size() < fixed.size() ? std::move(scientific) : std::move(fixed);
  return d.negative ? "-" + body : body;
}

template <class T>
std::to_chars_result write_text(char* first, char* last, T value) {
  const std::string text = shortest_text(value);
  if (last - first < static_cast<std::ptrdiff_t>(text.size()))
    return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// The parser saturates to zero or infinity; the standard contract reports that as out of range
// and leaves the value alone. An infinity read from digits overflowed ("inf" itself did not); a
// zero read from a nonzero digit underflowed.
bool saturated(const char* first, const char* end, double parsed) {
  const char* body = first != end && *first == '-' ? first + 1 : first;
  if (std::isinf(parsed)) return body != end && ((*body >= '0' && *body <= '9') || *body == '.');
  if (parsed != 0) return false;
  for (const char* c = body; c != end && *c != 'e' && *c != 'E'; ++c)
    if (*c >= '1' && *c <= '9') return true;
  return false;
}

template <class T>
std::from_chars_result read_text(const char* first, const char* last, T& value) {
  T parsed{};
  const auto [ptr, ec] = fast_float::from_chars(first, last, parsed);
  if (ec != std::errc()) return {ptr, ec};
  if (saturated(first, ptr, static_cast<double>(parsed)))
    return {ptr, std::errc::result_out_of_range};
  value = parsed;
  return {ptr, ec};
}

}  // namespace

std::to_chars_result float_to_chars(char* first, char* last, double value) {
  return write_text(first, last, value);
}
std::to_chars_result float_to_chars(char* first, char* last, float value) {
  return write_text(first, last, value);
}
std::from_chars_result float_from_chars(const char* first, const char* last, double& value) {
  return read_text(first, last, value);
}
std::from_chars_result float_from_chars(const char* first, const char* last, float& value) {
  return read_text(first, last, value);
}

}  // namespace vx
