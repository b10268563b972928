#pragma once

#include <charconv>

namespace vx {

// Floating-point text without the standard library's floating-point <charconv>, which the web
// build's C++ library lacks. Same contract as std::to_chars / std::from_chars: the shortest text
// that reads back to the same value (fixed or scientific, whichever is shorter), and parsing of
// the general format with no leading blanks or '+'. Traces print numbers through these, so every
// build writes them alike.
std::to_chars_result float_to_chars(char* first, char* last, double value);
std::to_chars_result float_to_chars(char* first, char* last, float value);
std::from_chars_result float_from_chars(const char* first, const char* last, double& value);
std::from_chars_result float_from_chars(const char* first, const char* last, float& value);

}  // namespace vx
