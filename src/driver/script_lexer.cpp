/*
 * Splits one script line into strings, vectors, numbers and words, and turns tokens back into
 * text. run() skips blanks, then picks a reader by the next character; each reader leaves i_ just
 * past what it took, so the loop always moves on. Malformed text throws ScriptError instead of
 * yielding a partial list. quote() undoes string_body(), so the escapes the two know must stay in
 * step.
 */
#include "driver/script_lexer.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "driver/script_error.h"
#include "platform/core/number_text.h"

namespace vx::driver {
namespace {

// Every number ends up in a float or an int.
bool in_range(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

// Counting '\r' as blank keeps a CRLF line ending out of the last token.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

class Lexer {
 public:
  explicit Lexer(std::string_view line) : s_(line) {}

  std::vector<Token> run() {
    std::vector<Token> out;
    bool glued = false;
    while (true) {
      std::size_t before = i_;
      while (i_ < s_.size() && blank(s_[i_])) ++i_;
      if (i_ >= s_.size()) break;
      // True when no blank separates this token from the one before; the first token is never
      // glued.
      glued = !out.empty() && i_ == before;
      char c = s_[i_];
      // A '#' opens a comment only at the line's start or after a blank: in `"a"#2` the `#2`
      // becomes a glued word.
      if (c == '#' && !glued) break;
      Token t;
      if (c == '"') {
        t.kind = TokenKind::String;
        t.text = string_body();
      } else if (c == '(') {
        t = tuple();
      } else {
        t = word_or_number();
      }
      t.glued = glued;
      out.push_back(std::move(t));
    }
    return out;
  }

 private:
  // At an opening quote; returns the unescaped contents and moves past the closing quote.
  std::string string_body() {
    std::string text;
    ++i_;
    while (true) {
      if (i_ >= s_.size()) throw ScriptError("unterminated string");
      char c = s_[i_++];
      if (c == '"') return text;
      if (c != '\\') {
        text += c;
        continue;
      }
      if (i_ >= s_.size()) throw ScriptError("unterminated string");
      char e = s_[i_++];
      if (e == '"' || e == '\\')
        text += e;
      else if (e == 'n')
        text += '\n';
      else
        throw ScriptError(std::string("unknown escape \\") + e + " in a string");
    }
  }

  Token tuple() {
    std::size_t close = s_.find(')', i_);
    if (close == std::string_view::npos) throw ScriptError("unclosed '(' in a vector");
    Token t;
    t.kind = TokenKind::Tuple;
    t.text = std::string(s_.substr(i_, close + 1 - i_));
    std::string_view inside = s_.substr(i_ + 1, close - i_ - 1);
    i_ = close + 1;
    std::size_t start = 0;
    while (true) {
      std::size_t comma = inside.find(',', start);
      std::string_view part = inside.substr(
          start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
      while (!part.empty() && blank(part.front())) part.remove_prefix(1);
      while (!part.empty() && blank(part.back())) part.remove_suffix(1);
      double v = 0;
      auto [end, ec] = vx::float_from_chars(part.data(), part.data() + part.size(), v);
      // The empty check catches `()` and `(1,,2)`, the end check catches `(1x,2)`. in_range also
      // refuses NaN, because comparing it yields false.
      if (part.empty() || ec != std::errc() || end != part.data() + part.size() || !in_range(v))
        throw ScriptError("bad vector " + t.text + ": components are numbers");
      t.numbers.push_back(v);
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    if (t.numbers.size() < 2 || t.numbers.size() > 4)
      throw ScriptError("bad vector " + t.text + ": 2, 3 or 4 components");
    return t;
  }

  // Inside parentheses blanks and quotes belong to the word, so `A.B("x y")` is one token; at
  // depth 0 either one ends it.
  Token word_or_number() {
    std::size_t start = i_;
    int depth = 0;
    while (i_ < s_.size()) {
      char c = s_[i_];
      if (depth == 0 && (blank(c) || c == '"')) break;
      if (c == '"') {
        // Called only to move past the string, so that a ')' within quotes does not change the
        // depth; the token keeps the raw quotes and escapes.
        string_body();
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && depth > 0) --depth;
      ++i_;
    }
    if (depth > 0) throw ScriptError("unclosed '(' in " + std::string(s_.substr(start)));
    Token t;
    t.text = std::string(s_.substr(start, i_ - start));
    // A word that starts like a number must be one to its end: `3rd` is an error, while `-x` stays
    // a word.
    if (looks_numeric(t.text)) {
      t.kind = TokenKind::Number;
      const char* b = t.text.data();
      if (*b == '+') ++b;
      const char* e = t.text.data() + t.text.size();
      auto [end, ec] = vx::float_from_chars(b, e, t.number);
      if (ec != std::errc() || end != e || !in_range(t.number))
        throw ScriptError("bad number " + t.text);
      // Decided by spelling, not value: `5` is an integer, `5.0` and `1e3` are not.
      t.integer = t.text.find_first_of(".eE") == std::string::npos;
    }
    return t;
  }

  static bool looks_numeric(std::string_view w) {
    std::size_t k = 0;
    if (k < w.size() && (w[k] == '-' || w[k] == '+')) ++k;
    if (k < w.size() && w[k] == '.') ++k;
    return k < w.size() && std::isdigit(static_cast<unsigned char>(w[k]));
  }

  // Not owned: the line must outlive the lexer, while the tokens hold copies.
  std::string_view s_;
  std::size_t i_ = 0;
};

}  // namespace

std::vector<Token> lex_line(std::string_view line) { return Lexer(line).run(); }

// The range test matters because `3000000000` is spelled as an integer yet does not fit a 32-bit
// int.
bool is_int(const Token& token) {
  return token.kind == TokenKind::Number && token.integer &&
         token.number >= std::numeric_limits<int>::min() &&
         token.number <= std::numeric_limits<int>::max();
}

std::string quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\')
      out += '\\', out += c;
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out + "\"";
}

// A string token holds unescaped contents, so it needs quoting again; the other kinds keep their
// spelling.
std::string token_text(const Token& token) {
  return token.kind == TokenKind::String ? quote(token.text) : token.text;
}

}  // namespace vx::driver
