/*
 * Checks a script's conditions against the running game. parse_condition splits the tokens into a
 * path, an operator and the value's tokens, which stay unread; evaluate resolves the path and
 * reads those tokens afresh for each node, since a literal takes its meaning from the value it is
 * compared with.
 */
#include "driver/conditions.h"

#include "driver/script_error.h"

namespace vx::driver {

Condition parse_condition(const std::vector<Token>& tokens) {
  Condition c;
  std::size_t pos = 0;
  c.path = parse_path(tokens, pos);
  if (pos >= tokens.size() || tokens[pos].kind != TokenKind::Word || !compare_op(tokens[pos].text))
    throw ScriptError("expected PATH OP VALUE with OP one of == != < <= > >=, after " +
                      c.path.text);
  c.op = *compare_op(tokens[pos].text);
  c.value.assign(tokens.begin() + static_cast<long>(pos) + 1, tokens.end());
  if (c.value.empty()) throw ScriptError("a value is missing after " + tokens[pos].text);
  // Glued tokens are joined without a space, so the text comes out as it was written.
  for (std::size_t k = 0; k < tokens.size(); ++k)
    c.text += (k > 0 && !tokens[k].glued ? " " : "") + token_text(tokens[k]);
  return c;
}

Observed operand_value(const std::vector<Token>& tokens, const Observed& like,
                       const PathResolver& resolver) {
  // A literal wins over a path of the same spelling; more than one token can be a path only.
  if (tokens.size() == 1)
    if (auto v = literal_value(tokens.front(), like)) return *v;
  Path path;
  try {
    path = parse_whole_path(tokens);
  } catch (const ScriptError& e) {
    throw ScriptError(std::string("not a value: ") + e.what());
  }
  std::vector<Node> nodes;
  try {
    nodes = resolver.resolve(path);
  } catch (const ScriptError& e) {
    // A lone word compared with an enum is probably a misspelt enumerator, so the message lists
    // the valid names.
    if (like.enum_type && tokens.size() == 1) {
      std::string names;
      for (const auto& [n, i] : like.enum_type->enumerators)
        names += (names.empty() ? "" : ", ") + n;
      throw ScriptError(path.text + " is no value of " + like.enum_type->name + " (" + names +
                        ") nor a path: " + e.what());
    }
    throw;
  }
  if (nodes.size() != 1) throw ScriptError(path.text + ": a value path leads to one value");
  return resolver.read(nodes.front());
}

Verdict evaluate(const Condition& c, const PathResolver& resolver) {
  std::vector<Node> nodes = resolver.resolve(c.path);
  // True for no nodes as well as for several; a single node is described without its path.
  bool every = nodes.size() != 1;
  for (const Node& n : nodes) {
    Observed actual = resolver.read(n);
    Observed expected = operand_value(c.value, actual, resolver);
    if (!compare(actual, c.op, expected))
      return {false, every ? n.text + " is " + describe(actual) : describe(actual)};
  }
  if (nodes.empty()) return {true, "no elements"};
  return {true, every ? "every element" : describe(resolver.read(nodes.front()))};
}

}  // namespace vx::driver
