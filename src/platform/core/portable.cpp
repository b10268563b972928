/*
 * Turns floating-point numbers into short text that reads back exactly, and parses whole strings
 * into doubles. The preprocessor picks one of two sets of the same functions: with libc++ before
 * 14 they search for the digits with snprintf and strtod, otherwise they call to_chars and
 * from_chars. Both parsers write the result only on success, so a failed parse leaves the caller's
 * value as it was.
 */
#include "platform/core/portable.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace vx {

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

namespace {

// Tries precisions upward until the text reads back exactly; then keeps whichever of the plain
// and the exponent forms is shorter, as to_chars does.
template <class T>
std::string shortest(T value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buf[64];
  // Nine significant digits identify every float and seventeen every double, so the loop needs no
  // read-back test at that count.
  const int max_digits = std::is_same_v<T, float> ? 9 : 17;
  int digits = 1;
  for (; digits < max_digits; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
    // Narrowing to T before comparing lets 0.1f stop at one digit, though as a double it differs
    // from 0.1.
    if (static_cast<T>(std::strtod(buf, nullptr)) == value) break;
  }
  // Printed again because a loop that ran out leaves buf one digit short.
  std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
  // buf is d.ddde[+-]XX: rebuild it without padding in both forms.
  std::string text(buf);
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  const int exponent = std::atoi(text.c_str() + e + 1);
  const bool negative = mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  std::string digits_only;
  for (char c : mantissa)
    if (c != '.') digits_only += c;
  std::string sci = digits_only.substr(0, 1);
  if (digits_only.size() > 1) sci += "." + digits_only.substr(1);
  sci += exponent < 0 ? "e-" : "e+";
  const int mag = exponent < 0 ? -exponent : exponent;
  if (mag < 10) sci += "0";
  sci += std::to_string(mag);
  std::string plain;
  const int n = static_cast<int>(digits_only.size());
  // For 1500 the digits are "15" and the exponent 3, so two zeros are appended.
  if (exponent >= 0) {
    plain = digits_only.substr(0, std::min(n, exponent + 1));
    if (exponent + 1 > n) plain += std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
    if (exponent + 1 < n) plain += "." + digits_only.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits_only;
  }
  // A tie goes to the plain form; 0.00001 becomes "1e-05", five characters against seven.
  const std::string& best = sci.size() < plain.size() ? sci : plain;
  return negative ? "-" + best : best;
}

}  // namespace

std::string shortest_text(float value) { return shortest(value); }
std::string shortest_text(double value) { return shortest(value); }

bool parse_number(std::string_view text, double& value) {
  if (text.empty() || text.size() > 400 || text.front() == '+' || text.front() == ' ' ||
      text.front() == '\t' || text.front() == '\n')
    return false;
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  // from_chars reads neither hexadecimal nor out-of-range numbers.
  if (copy.find_first_of("xX") != std::string::npos || errno == ERANGE) return false;
  value = v;
  return true;
}

#else

std::string shortest_text(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

std::string shortest_text(double value) {
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

bool parse_number(std::string_view text, double& value) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Text left over, as in "1.5x", makes the whole parse fail.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = v;
  return true;
}

#endif

}  // namespace vx
