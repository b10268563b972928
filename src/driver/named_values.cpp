/*
 * Turns a value read from the running program into a script token, and puts such tokens back into
 * later commands. Remembering goes through a visitor with one overload per kind of value, which
 * builds the token and its text. Expansion makes two passes: names are replaced first and sums
 * folded second, so a sum may mix remembered values and literals.
 */
#include "driver/named_values.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "driver/script_error.h"

namespace vx::driver {
namespace {

bool plain_name(std::string_view name) {
  if (name.empty() || name.size() > 64 || !std::isalpha(static_cast<unsigned char>(name[0])))
    return false;
  for (char c : name)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
  return true;
}

Token number_token(double v, bool integer) {
  Token t;
  t.kind = TokenKind::Number;
  t.number = v;
  t.integer = integer;
  // The cast fits, because the integers passed in come from an int or from a sum checked against
  // the int range.
  t.text = integer ? std::to_string(static_cast<long long>(v)) : format_number(v);
  return t;
}

Token tuple_token(std::vector<double> numbers) {
  Token t;
  t.kind = TokenKind::Tuple;
  t.numbers = std::move(numbers);
  t.text = "(";
  // A text longer than the opening parenthesis means a number is already there, so a separator is
  // due.
  for (double n : t.numbers) t.text += (t.text.size() > 1 ? ", " : "") + format_number(n);
  t.text += ")";
  return t;
}

Token word_token(std::string text) {
  Token t;
  t.text = std::move(text);
  return t;
}

struct TokenOf {
  const Observed& v;
  Token operator()(std::monostate) const { return word_token("null"); }
  Token operator()(bool b) const { return word_token(b ? "true" : "false"); }
  Token operator()(int i) const {
    if (v.enum_type)
      if (const char* n = v.enum_type->enum_name(i)) return word_token(n);
    // An enum value that has no name falls through to here and is kept as its plain number.
    return number_token(i, true);
  }
  Token operator()(float f) const { return number_token(f, false); }
  Token operator()(const std::string& s) const {
    Token t;
    t.kind = TokenKind::String;
    t.text = s;
    return t;
  }
  Token operator()(glm::vec2 p) const { return tuple_token({p.x, p.y}); }
  Token operator()(glm::vec3 p) const { return tuple_token({p.x, p.y, p.z}); }
  Token operator()(Color c) const { return tuple_token({c.r, c.g, c.b, c.a}); }
  Token operator()(Object* o) const {
    if (!o) return word_token("null");
    throw ScriptError("an object cannot be remembered, only values (" + describe(v) + ")");
  }
};

// A quoted "+" is a String token, so it is not taken as a sign.
bool is_sign(const Token& t) {
  return t.kind == TokenKind::Word && (t.text == "+" || t.text == "-");
}

bool in_range(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

// a + b or a - b, when both are numbers or vectors of one size.
std::optional<Token> fold(const Token& a, const Token& sign, const Token& b) {
  const double s = sign.text == "+" ? 1.0 : -1.0;
  if (a.kind == TokenKind::Number && b.kind == TokenKind::Number) {
    const double v = a.number + s * b.number;
    if (!in_range(v))
      throw ScriptError("the sum " + a.text + " " + sign.text + " " + b.text + " is out of range");
    // A sum too large for int loses the integer mark: 2147483647 + 1 gives a non-integer number
    // token.
    const bool integer = a.integer && b.integer && std::fabs(v) <= std::numeric_limits<int>::max();
    return number_token(v, integer);
  }
  if (a.kind == TokenKind::Tuple && b.kind == TokenKind::Tuple &&
      a.numbers.size() == b.numbers.size()) {
    std::vector<double> n(a.numbers.size());
    for (std::size_t k = 0; k < n.size(); ++k) n[k] = a.numbers[k] + s * b.numbers[k];
    return tuple_token(std::move(n));
  }
  return std::nullopt;
}

}  // namespace

void NamedValues::remember(std::string_view name, const Observed& value) {
  if (!plain_name(name))
    throw ScriptError("a remembered value's name is letters, digits and _, not " +
                      std::string(name));
  values_[std::string(name)] = std::visit(TokenOf{value}, value.value);
}

std::vector<Token> NamedValues::expand(const std::vector<Token>& tokens) const {
  std::vector<Token> out;
  out.reserve(tokens.size());
  for (const Token& t : tokens) {
    // A lone "$" is too short to hold a name and passes through unchanged.
    if (t.kind != TokenKind::Word || t.text.size() < 2 || t.text[0] != '$') {
      out.push_back(t);
      continue;
    }
    auto it = values_.find(std::string_view(t.text).substr(1));
    if (it == values_.end())
      throw ScriptError("no value remembered as " + t.text + " (remember NAME = ... first)");
    Token v = it->second;
    // Whether a token is glued to the one before it depends on its place in the command, not on
    // the stored value.
    v.glued = t.glued;
    out.push_back(std::move(v));
  }
  std::vector<Token> folded;
  folded.reserve(out.size());
  // Folds from the left: for 5 + 3 - 1, the + turns the kept 5 into 8, and the - then turns it
  // into 7. A sign at either end, or between operands that do not match, stays as a token.
  for (std::size_t k = 0; k < out.size(); ++k) {
    if (!folded.empty() && k + 1 < out.size() && is_sign(out[k]))
      if (std::optional<Token> sum = fold(folded.back(), out[k], out[k + 1])) {
        sum->glued = folded.back().glued;
        folded.back() = std::move(*sum);
        // Skips the right operand, which is now part of the sum; the loop's own step passes the
        // sign.
        ++k;
        continue;
      }
    folded.push_back(out[k]);
  }
  return folded;
}

}  // namespace vx::driver
