#pragma once

#include <string>
#include <vector>

#include "driver/path_resolver.h"

namespace vx::driver {

// PATH OP VALUE, VALUE a literal or another path.
struct Condition {
  Path path;
  CompareOp op = CompareOp::Eq;
  std::vector<Token> value;
  std::string text;  // as written
};

Condition parse_condition(const std::vector<Token>& tokens);

struct Verdict {
  bool holds = false;
  std::string got;  // the value seen (the first element that failed, for [*])
};

// With [*] every element must hold. ScriptError for paths or values that make no sense.
Verdict evaluate(const Condition& condition, const PathResolver& resolver);

// The value of VALUE tokens, read against `like` (see literal_value).
Observed operand_value(const std::vector<Token>& tokens, const Observed& like,
                       const PathResolver& resolver);

}  // namespace vx::driver
