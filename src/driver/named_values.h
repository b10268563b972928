#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "driver/script_lexer.h"
#include "driver/value_parse.h"

namespace vx::driver {

// Values a script remembers (`remember NAME = EXPR`) and uses later as `$NAME`, so that "the
// balance went up by the reward" is written without the balance's literal. A value is kept as
// the token that reads back as it, and stays across `restart`.
class NamedValues {
 public:
  // NAME: letters, digits and _, beginning with a letter. Throws ScriptError for another name
  // and for a value no token can stand for (an object).
  void remember(std::string_view name, const Observed& value);

  // The tokens with every `$NAME` replaced by its value, then each `A + B` and `A - B` of two
  // numbers (or two vectors of one size) folded into one. Throws ScriptError for a name not
  // remembered.
  std::vector<Token> expand(const std::vector<Token>& tokens) const;

 private:
  std::map<std::string, Token, std::less<>> values_;
};

}  // namespace vx::driver
