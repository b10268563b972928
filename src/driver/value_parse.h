#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "driver/script_lexer.h"
#include "platform/core/reflection.h"
#include "platform/core/value.h"

namespace vx::driver {

// A value read through a path or written in a script. Null is std::monostate (or a null Object*).
struct Observed {
  Observed() = default;
  explicit Observed(Value v, const TypeDesc* enumeration = nullptr)
      : value(std::move(v)), enum_type(enumeration) {}

  Value value;
  const TypeDesc* enum_type = nullptr;  // value is an int of this enumeration
  std::string missing;                  // why nothing could be read (a null on the way...)
  // Euler degrees of a rotation: equal to another rotation however its angles were reached.
  bool rotation = false;

  bool is_missing() const { return !missing.empty(); }
  bool is_null() const;
};

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };
std::optional<CompareOp> compare_op(std::string_view word);
const char* op_text(CompareOp op);

inline constexpr float kFloatTolerance = 1e-4f;
inline constexpr float kVectorTolerance = 1e-3f;

// The value a literal token stands for, read against the kind of `like` (the actual value): an
// enumeration name becomes its int, a 3-tuple a colour when `like` is a colour. Empty for a word
// that is no literal (a path, then). Throws ScriptError for an unknown enumeration name.
std::optional<Observed> literal_value(const Token& token, const Observed& like);

// Whether `actual OP expected` holds. A rotation (a 3-vector either side reads as one) equals
// another when the turn from one to the other is within kVectorTolerance degrees. Missing values
// never hold. Values that cannot be compared (a string with an int, an ordering of vectors) throw
// ScriptError.
bool compare(const Observed& actual, CompareOp op, const Observed& expected);

// How a value reads in messages and on `print`: 3, 1.5, "text", (1, 2, 3), Screw, null, ...
std::string describe(const Observed& value);
std::string format_number(double v);

// Reads or writes a described slot. Content reads as its name; a reference as its target.
// Writing converts the value to the slot's kind (an int to a float, a name to an enumerator,
// an object to the wanted component on it); anything else throws ScriptError.
Observed read_slot(const TypeDesc& type, void* slot);
using ContentLookup =
    std::function<std::shared_ptr<Asset>(std::string_view kind, std::string_view name)>;
void write_slot(const TypeDesc& type, void* slot, const Observed& value,
                const ContentLookup& find_content);

// Converts a value for an operation's parameter of the given type.
Value argument_value(const TypeDesc& type, const Observed& value);

}  // namespace vx::driver
