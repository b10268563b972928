#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vx::driver {

enum class TokenKind { Word, String, Number, Tuple };

struct Token {
  TokenKind kind = TokenKind::Word;
  std::string text;             // a word, a string's contents, or a number as written
  double number = 0;            // Number
  bool integer = false;         // Number written without a fraction or exponent
  std::vector<double> numbers;  // Tuple: (x, y[, z[, w]])
  bool glued = false;           // no blank before it: `object "A".active` continues the path
};

// A number written without a fraction or exponent that an int holds, both limits included.
bool is_int(const Token& token);

// Splits one line into tokens; `#` at the start of a token begins a comment. A word may carry a
// parenthesised argument (`Menu.Pick("a b")`) that keeps its blanks and quotes. Throws ScriptError.
std::vector<Token> lex_line(std::string_view line);

// Quotes text with the script's escapes, so that it reads back as one string token.
std::string quote(std::string_view text);

// How a token reads in messages.
std::string token_text(const Token& token);

}  // namespace vx::driver
