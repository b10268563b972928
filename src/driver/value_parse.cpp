/*
 * Carries values between script tokens, the Observed variant and typed storage described by a
 * TypeDesc, and compares and prints them. literal_value reads a token in the light of the value it
 * stands against; read_slot and write_slot move values out of and into fields, and argument_value
 * shapes one for an operation's parameter. compare and describe then work on the variant alone. A
 * missing value carries its reason as text: it fails comparisons and stops writes and calls.
 * Mismatches throw ScriptErrors that name the wanted type and the value given, without a file or
 * line.
 */
#include "driver/value_parse.h"

#include <charconv>
#include <cmath>

#include "driver/script_error.h"
#include "platform/core/number_text.h"
#include "platform/scene/scene_object.h"

namespace vx::driver {
namespace {

// The table is indexed by the variant's alternative, so its order has to follow that of Value. An
// enum is held as an int and goes by its type's name instead.
const char* kind_name(const Observed& v) {
  if (v.enum_type) return v.enum_type->name.c_str();
  static const char* names[] = {"null", "bool", "int",   "float", "string",
                                "vec2", "vec3", "Color", "object"};
  return names[v.value.index()];
}

// Both int and float fit a double exactly, so nothing is lost before comparing. A bool is not a
// number here.
std::optional<double> number_of(const Value& v) {
  if (auto p = std::get_if<int>(&v)) return *p;
  if (auto p = std::get_if<float>(&v)) return *p;
  return std::nullopt;
}

std::optional<int> enumerator(const TypeDesc& type, std::string_view name) {
  for (const auto& [n, i] : type.enumerators)
    if (n == name) return i;
  return std::nullopt;
}

bool near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

// Both values must hold the same alternative, which compare checks first, or std::get throws. What
// is neither vec2 nor vec3 is taken for a Color, so the other kinds have to be dealt with before
// the call. The tolerance applies to each component, not to the distance.
bool vectors_equal(const Value& a, const Value& b) {
  const float t = kVectorTolerance;
  if (auto x = std::get_if<glm::vec2>(&a)) {
    auto y = std::get<glm::vec2>(b);
    return near(x->x, y.x, t) && near(x->y, y.y, t);
  }
  if (auto x = std::get_if<glm::vec3>(&a)) {
    auto y = std::get<glm::vec3>(b);
    return near(x->x, y.x, t) && near(x->y, y.y, t) && near(x->z, y.z, t);
  }
  auto x = std::get<Color>(a);
  auto y = std::get<Color>(b);
  return near(x.r, y.r, t) && near(x.g, y.g, t) && near(x.b, y.b, t) && near(x.a, y.a, t);
}

// A component and a scene object name the same thing when it is that object's component:
// `expect LevelSceneController.currentPrefab == object "Phone"` holds for the Phone's device
// component.
bool same_object(Object* a, Object* b) {
  // Two different components of one object are not the same thing: the looser match needs a scene
  // object on one side and a component on the other.
  if (a == b) return true;
  auto* ga = dynamic_cast<SceneObject*>(a);
  auto* gb = dynamic_cast<SceneObject*>(b);
  if (ga && !gb)
    if (auto* cb = dynamic_cast<Component*>(b)) return &cb->object() == ga;
  if (gb && !ga)
    if (auto* ca = dynamic_cast<Component*>(a)) return &ca->object() == gb;
  return false;
}

[[noreturn]] void incomparable(const Observed& a, CompareOp op, const Observed& e) {
  throw ScriptError(std::string("cannot compare ") + kind_name(a) + " " + op_text(op) + " " +
                    kind_name(e));
}

// Both flags can be true at once, since equality may allow a tolerance. For a value just below
// another and within it, == , <= and >= hold while < and > do not.
bool ordered(CompareOp op, bool less, bool equal) {
  switch (op) {
    case CompareOp::Eq:
      return equal;
    case CompareOp::Ne:
      return !equal;
    case CompareOp::Lt:
      return less && !equal;
    case CompareOp::Le:
      return less || equal;
    case CompareOp::Gt:
      return !less && !equal;
    case CompareOp::Ge:
      return !less || equal;
  }
  return false;
}

bool equality_only(CompareOp op) { return op == CompareOp::Eq || op == CompareOp::Ne; }

std::string vector_text(std::initializer_list<float> parts) {
  std::string out = "(";
  for (float p : parts) out += (out.size() > 1 ? ", " : "") + format_number(p);
  return out + ")";
}

// Finds what a reference of the target class can hold, starting from the object given. For a
// SceneObject a component yields its owner. For a component class, a component of that class
// passes as it is, and otherwise the owner is searched, so a script may name an object or a
// sibling component. Null passes through; an unknown class or a fruitless search throws.
Object* retarget(Object* o, const std::string& target_class) {
  if (!o) return nullptr;
  if (target_class == "SceneObject") {
    if (auto* c = dynamic_cast<Component*>(o)) return &c->object();
    return o;
  }
  const ClassInfo* wanted = ClassRegistry::find(target_class);
  SceneObject* owner = dynamic_cast<SceneObject*>(o);
  if (auto* c = dynamic_cast<Component*>(o)) {
    if (wanted && c->class_info().is_a(*wanted)) return c;
    owner = &c->object();
  }
  if (owner && wanted)
    if (Component* c = owner->component(*wanted)) return c;
  throw ScriptError("wants a " + target_class + ", given " + describe(Observed(o)));
}

}  // namespace

// Null has two forms, an empty variant and a null object pointer, and callers should not tell them
// apart.
bool Observed::is_null() const {
  if (std::holds_alternative<std::monostate>(value)) return true;
  if (auto p = std::get_if<Object*>(&value)) return *p == nullptr;
  return false;
}

std::optional<CompareOp> compare_op(std::string_view w) {
  if (w == "==") return CompareOp::Eq;
  if (w == "!=") return CompareOp::Ne;
  if (w == "<") return CompareOp::Lt;
  if (w == "<=") return CompareOp::Le;
  if (w == ">") return CompareOp::Gt;
  if (w == ">=") return CompareOp::Ge;
  return std::nullopt;
}

const char* op_text(CompareOp op) {
  static const char* texts[] = {"==", "!=", "<", "<=", ">", ">="};
  // Indexed by the enumerator's number, so the texts have to keep the order of CompareOp.
  return texts[static_cast<int>(op)];
}

// The second argument gives only context: its enum type lets names be read as enumerators, and a
// Color lets three numbers be one. An empty result means the word is no literal, which leaves the
// caller to read it another way.
std::optional<Observed> literal_value(const Token& token, const Observed& like) {
  Observed out;
  switch (token.kind) {
    case TokenKind::Number:
      if (is_int(token)) {
        out.value = static_cast<int>(token.number);
        // Keeping the enum type lets messages show the enumerator's name instead of its number.
        out.enum_type = like.enum_type;
      } else {
        // Whole numbers beyond an int come here too: 3000000000 becomes a float.
        out.value = static_cast<float>(token.number);
      }
      return out;
    case TokenKind::String:
      if (like.enum_type)
        if (auto i = enumerator(*like.enum_type, token.text)) {
          out.value = *i;
          out.enum_type = like.enum_type;
          return out;
        }
      // A string that names no enumerator stays text.
      out.value = token.text;
      return out;
    case TokenKind::Tuple: {
      const auto& n = token.numbers;
      auto f = [&](std::size_t i) { return static_cast<float>(n[i]); };
      // The last branch reads four numbers, so it relies on the lexer giving tuples of two to
      // four. Against a Color, (1, 0, 0) gets an alpha of 1 and becomes (1, 0, 0, 1); against
      // other values it is a vec3.
      if (n.size() == 2)
        out.value = glm::vec2(f(0), f(1));
      else if (n.size() == 3 && std::holds_alternative<Color>(like.value))
        out.value = Color{f(0), f(1), f(2), 1};
      else if (n.size() == 3)
        out.value = glm::vec3(f(0), f(1), f(2));
      else
        out.value = Color{f(0), f(1), f(2), f(3)};
      return out;
    }
    case TokenKind::Word:
      // The words true, false and null are taken before enumerators, so an enumerator with such a
      // name has to be written as a quoted string.
      if (token.text == "true" || token.text == "false") {
        out.value = token.text == "true";
        return out;
      }
      if (token.text == "null") return out;
      if (like.enum_type)
        if (auto i = enumerator(*like.enum_type, token.text)) {
          out.value = *i;
          out.enum_type = like.enum_type;
          return out;
        }
      return std::nullopt;
  }
  return std::nullopt;
}

bool compare(const Observed& a, CompareOp op, const Observed& e) {
  // A missing value fails under != as well, so an expectation about something absent does not pass
  // by accident of its operator. This has to come before the null test.
  if (a.is_missing() || e.is_missing()) return false;
  if (a.is_null() || e.is_null()) {
    if (!equality_only(op)) incomparable(a, op, e);
    bool both = a.is_null() && e.is_null();
    // With one side null, == is false and != is true whatever the other side holds.
    return op == CompareOp::Eq ? both : !both;
  }
  auto x = number_of(a.value), y = number_of(e.value);
  if (x && y) {
    bool ints = std::holds_alternative<int>(a.value) && std::holds_alternative<int>(e.value);
    // Two ints, enums included, compare exactly; once a float takes part the tolerance applies, so
    // 3 equals 3.0.
    bool equal = ints ? *x == *y : std::fabs(*x - *y) <= kFloatTolerance;
    return ordered(op, *x < *y, equal);
  }
  // Past this point both sides hold the same alternative, which the std::get calls below depend
  // on. A bool against an int ends here with an error.
  if (a.value.index() != e.value.index()) incomparable(a, op, e);
  if (auto s = std::get_if<std::string>(&a.value)) {
    const auto& t = std::get<std::string>(e.value);
    // Strings order character by character, not by numeric value: "10" is less than "9".
    return ordered(op, *s < t, *s == t);
  }
  // Bools, objects, vectors and colours have no order, so < and its kin throw.
  if (!equality_only(op)) incomparable(a, op, e);
  bool equal = false;
  if (auto b = std::get_if<bool>(&a.value))
    equal = *b == std::get<bool>(e.value);
  else if (auto o = std::get_if<Object*>(&a.value))
    equal = same_object(*o, std::get<Object*>(e.value));
  else
    equal = vectors_equal(a.value, e.value);
  return op == CompareOp::Eq ? equal : !equal;
}

std::string format_number(double v) {
  char buf[64];
  float f = static_cast<float>(v);
  // A value that survives the trip through float is printed as a float. Otherwise 0.1f, widened to
  // a double, would show the double's digits, 0.10000000149 and on. A double such as 0.1 does not
  // survive the trip and is printed as a double.
  auto [end, ec] = static_cast<double>(f) == v ? vx::float_to_chars(buf, buf + sizeof buf, f)
                                               : vx::float_to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

std::string describe(const Observed& v) {
  if (v.is_missing()) return "nothing (" + v.missing + ")";
  // std::visit needs an overload for each alternative of Value, so a new one has to be added here
  // too. The visitor keeps the whole Observed because the enum type lies outside the variant.
  struct Visitor {
    const Observed& v;
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(int i) const {
      // A number without an enumerator falls through and prints as a plain int.
      if (v.enum_type)
        if (const char* n = v.enum_type->enum_name(i)) return n;
      return std::to_string(i);
    }
    std::string operator()(float f) const { return format_number(f); }
    std::string operator()(const std::string& s) const { return quote(s); }
    std::string operator()(glm::vec2 p) const { return vector_text({p.x, p.y}); }
    std::string operator()(glm::vec3 p) const { return vector_text({p.x, p.y, p.z}); }
    std::string operator()(Color c) const { return vector_text({c.r, c.g, c.b, c.a}); }
    std::string operator()(Object* o) const {
      if (!o) return "null";
      if (auto* g = dynamic_cast<SceneObject*>(o)) return "object " + quote(g->name());
      if (auto* c = dynamic_cast<Component*>(o))
        return c->class_info().name + " on object " + quote(c->object().name());
      return "an object";
    }
  };
  return std::visit(Visitor{v}, v.value);
}

// The slot must point to storage of the kind the type describes, as the casts rely on it. Enums,
// references and assets go through the type's own accessors.
Observed read_slot(const TypeDesc& type, void* slot) {
  Observed out;
  switch (type.kind) {
    case TypeKind::Bool:
      out.value = *static_cast<bool*>(slot);
      break;
    case TypeKind::Int:
      out.value = *static_cast<int*>(slot);
      break;
    case TypeKind::Float:
      out.value = *static_cast<float*>(slot);
      break;
    case TypeKind::String:
      out.value = *static_cast<std::string*>(slot);
      break;
    case TypeKind::Vec2:
      out.value = *static_cast<glm::vec2*>(slot);
      break;
    case TypeKind::Vec3:
      out.value = *static_cast<glm::vec3*>(slot);
      break;
    case TypeKind::Color:
      out.value = *static_cast<Color*>(slot);
      break;
    case TypeKind::Enum:
      out.value = type.enum_get(slot);
      out.enum_type = &type;
      break;
    case TypeKind::Ref:
      out.value = type.ref_get(slot);
      break;
    case TypeKind::Asset:
      // An asset reads as its name, so scripts compare it with a string; an empty slot leaves the
      // result null.
      if (auto asset = type.asset_get(slot)) out.value = asset->name;
      break;
    case TypeKind::List:
      throw ScriptError("is a list of " + std::to_string(type.list_size(slot)) +
                        ": use [i], [*] or .count");
    case TypeKind::Record:
      throw ScriptError("is a " + type.name + " record: name one of its fields");
  }
  return out;
}

// Kinds that accept more than their own form are handled in the switch; the rest need an exact
// match and are copied at the end. A value that does not fit throws before the slot is changed.
void write_slot(const TypeDesc& type, void* slot, const Observed& v,
                const ContentLookup& find_content) {
  if (v.is_missing()) throw ScriptError("no value to write: " + v.missing);
  auto wrong = [&]() -> ScriptError {
    return ScriptError("wants a " + type.name + ", given " + describe(v));
  };
  const Value& x = v.value;
  switch (type.kind) {
    case TypeKind::Float:
      // An int is accepted for a float slot; the reverse is refused by the match further down.
      if (auto n = number_of(x)) {
        *static_cast<float*>(slot) = static_cast<float>(*n);
        return;
      }
      throw wrong();
    case TypeKind::Enum:
      if (auto i = std::get_if<int>(&x)) return type.enum_set(slot, *i);
      if (auto s = std::get_if<std::string>(&x))
        if (auto i = enumerator(type, *s)) return type.enum_set(slot, *i);
      throw wrong();
    case TypeKind::Ref: {
      // The pointer is null both for a null value and for something that is no object; the next
      // line tells them apart and refuses the second.
      Object* o = v.is_null() ? nullptr : std::get_if<Object*>(&x) ? std::get<Object*>(x) : nullptr;
      if (!v.is_null() && !o) throw wrong();
      if (!type.ref_set(slot, retarget(o, type.target_class))) throw wrong();
      return;
    }
    case TypeKind::Asset: {
      std::shared_ptr<Asset> asset;
      if (auto s = std::get_if<std::string>(&x)) {
        // An empty lookup function is legal as long as no asset is set by name. Null skips the
        // lookup and passes an empty pointer on.
        if (!find_content) throw ScriptError("content by name is not available");
        asset = find_content(type.name, *s);
        if (!asset) throw ScriptError("no " + type.name + " named " + quote(*s));
      } else if (!v.is_null()) {
        throw wrong();
      }
      if (!type.asset_set(slot, asset)) throw wrong();
      return;
    }
    case TypeKind::List:
    case TypeKind::Record:
      throw ScriptError("a " + type.name + " cannot be set whole: set its elements or fields");
    default:
      break;
  }
  // Reading the slot shows which alternative it holds, and comparing indexes is then the type
  // check for bool, int, string, vectors and Color.
  Observed current = read_slot(type, slot);
  if (current.value.index() != x.index()) throw wrong();
  // copy takes untyped pointers, so the visit hands it the address of the value inside the
  // variant. The check above is what makes both ends the same type.
  type.copy(std::visit([](const auto& held) -> const void* { return &held; }, x), slot);
}

// Follows write_slot's conversions for the most part, but returns the value for a call instead of
// storing it.
Value argument_value(const TypeDesc& type, const Observed& v) {
  if (v.is_missing()) throw ScriptError("no value for an argument: " + v.missing);
  const Value& x = v.value;
  auto wrong = [&]() -> ScriptError {
    return ScriptError("argument wants a " + type.name + ", given " + describe(v));
  };
  switch (type.kind) {
    case TypeKind::Float:
      if (auto n = number_of(x)) return static_cast<float>(*n);
      throw wrong();
    case TypeKind::Int:
    case TypeKind::Enum:
      if (std::holds_alternative<int>(x)) return x;
      // Names work for enums alone; an int parameter takes neither text nor a float.
      if (auto s = std::get_if<std::string>(&x); s && type.kind == TypeKind::Enum)
        if (auto i = enumerator(type, *s)) return *i;
      throw wrong();
    case TypeKind::Ref:
      // Null goes on as the empty alternative, not as a null object pointer, so whoever makes the
      // call sees one form.
      if (v.is_null()) return std::monostate{};
      if (auto o = std::get_if<Object*>(&x)) return retarget(*o, type.target_class);
      throw wrong();
    case TypeKind::Bool:
      if (std::holds_alternative<bool>(x)) return x;
      throw wrong();
    case TypeKind::String:
      if (std::holds_alternative<std::string>(x)) return x;
      throw wrong();
    case TypeKind::Vec2:
      if (std::holds_alternative<glm::vec2>(x)) return x;
      throw wrong();
    case TypeKind::Vec3:
      if (std::holds_alternative<glm::vec3>(x)) return x;
      throw wrong();
    case TypeKind::Color:
      if (std::holds_alternative<Color>(x)) return x;
      // Three numbers read without a Color to compare with are a vec3, so they are accepted here
      // with an alpha of 1. write_slot has no such step and wants a real Color.
      if (auto p = std::get_if<glm::vec3>(&x)) return Color{p->x, p->y, p->z, 1};
      throw wrong();
    default:
      // Assets, lists and records end up here.
      throw ScriptError("operations taking a " + type.name + " cannot be called from a script");
  }
}

}  // namespace vx::driver
