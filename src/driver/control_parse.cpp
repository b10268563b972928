/*
 * Turns one script word into a Control and checks it against the class registry, so that a
 * misspelt class or operation fails here and not as a button that is never found. The word is cut
 * into head, argument and tail first, then #N is stripped from whichever piece carries it.
 */
#include "driver/control_parse.h"

#include "driver/script_error.h"
#include "driver/value_parse.h"
#include "platform/core/class_info.h"

namespace vx::driver {
namespace {

// Cuts `#N` off the end of `part` and returns N, or -1 when there is none.
int parse_hash_index(std::string& part, const std::string& text) {
  std::size_t hash = part.find('#');
  if (hash == std::string::npos) return -1;
  std::string digits = part.substr(hash + 1);
  part.resize(hash);
  // Six digits at most (999999) keep std::stoi within int.
  if (digits.empty() || digits.size() > 6 ||
      digits.find_first_not_of("0123456789") != std::string::npos)
    throw ScriptError("bad control " + text + ": #N wants a number");
  return std::stoi(digits);
}

}  // namespace

Control parse_control(const std::vector<Token>& args, std::size_t at) {
  if (at >= args.size() || args[at].kind != TokenKind::Word)
    throw ScriptError("a control is missing: Class.Operation or Class.Operation(ARG)");
  const std::string& w = args[at].text;
  Control c;
  c.text = w;
  std::string head = w, tail;
  if (std::size_t lp = w.find('('); lp != std::string::npos) {
    std::size_t rp = w.rfind(')');
    head = w.substr(0, lp);
    // Without a ')' rp + 1 wraps to 0, so tail becomes the whole word and is refused below, if the
    // argument is not refused first.
    tail = w.substr(rp + 1);
    std::vector<Token> inner = lex_line(w.substr(lp + 1, rp - lp - 1));
    if (inner.size() != 1) throw ScriptError("bad control " + w + ": one argument in (...)");
    if (auto v = literal_value(inner.front(), Observed{}))
      c.argument = v->value;
    else
      c.argument = inner.front().text;
  }
  std::size_t dot = head.find('.');
  if (dot == std::string::npos || head.find('.', dot + 1) != std::string::npos)
    throw ScriptError("bad control " + w + ": Class.Operation");
  c.class_name = head.substr(0, dot);
  c.operation = head.substr(dot + 1);
  // `A.Op(3)#2` leaves "#2" in tail, which gives index 2 and an empty tail; anything still left
  // there is an error.
  for (std::string* part : {&c.class_name, &c.operation, &tail}) {
    int n = parse_hash_index(*part, w);
    if (n >= 0) {
      if (c.index >= 0) throw ScriptError("bad control " + w + ": one #N");
      c.index = n;
    }
  }
  if (!tail.empty()) throw ScriptError("bad control " + w);
  const ClassInfo* cls = ClassRegistry::find(c.class_name);
  if (!cls) throw ScriptError("bad control " + w + ": unknown class " + c.class_name);
  if (!cls->find_op(c.operation))
    throw ScriptError("bad control " + w + ": " + c.class_name + " has no operation " +
                      c.operation);
  return c;
}

}  // namespace vx::driver
