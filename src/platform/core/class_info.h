#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/ref_type.h"
#include "platform/core/reflection.h"
#include "platform/core/routine.h"
#include "platform/core/value.h"

namespace vx {

class Component;

[[noreturn]] void fault_argument_type(const char* want, const Value& got);

template <class A>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class A>
struct IsAssetPtr : std::false_type {};
template <class T>
struct IsAssetPtr<std::shared_ptr<const T>> : std::is_base_of<Asset, T> {};

// Converts an argument given by name (a button binding, a script) to a parameter type; a value of
// the wrong kind raises a fault.
template <class A>
A value_as(const Value& v) {
  if constexpr (std::is_same_v<A, float>) {
    if (auto p = std::get_if<float>(&v)) return *p;
    if (auto p = std::get_if<int>(&v)) return static_cast<float>(*p);
    fault_argument_type("float", v);
  } else if constexpr (std::is_same_v<A, int> || std::is_enum_v<A>) {
    if (auto p = std::get_if<int>(&v)) return static_cast<A>(*p);
    fault_argument_type("int", v);
  } else if constexpr (IsRef<A>::value) {
    if (std::holds_alternative<std::monostate>(v)) return A();
    if (auto p = std::get_if<Object*>(&v)) {
      if (!*p) return A();
      if (auto* t = dynamic_cast<typename A::element_type*>(*p)) return A(t);
    }
    fault_argument_type(A::element_type::type_name(), v);
  } else if constexpr (IsAssetPtr<A>::value) {
    // Content does not travel as a Value: such a parameter can only be given none.
    if (std::holds_alternative<std::monostate>(v)) return A();
    if (auto p = std::get_if<Object*>(&v); p && !*p) return A();
    fault_argument_type(A::element_type::asset_kind(), v);
  } else {
    if (auto p = std::get_if<A>(&v)) return *p;
    fault_argument_type(type_of<A>().name.c_str(), v);
  }
}

struct OpDesc {
  std::string name;
  std::vector<const TypeDesc*> params;
  bool returns_routine = false;
  // Runs the operation; an operation that returns a routine hands it back unstarted.
  std::function<std::optional<Routine>(Component&, std::span<const Value>)> run;
};

// Which per-frame callbacks a class overrides, so that only those are called every frame, and
// whether it answers presses on its object's collider (for those who look for what a tap does).
enum CallbackFlags : unsigned {
  kHasFrame = 1,
  kHasPhysicsStep = 2,
  kHasLateFrame = 4,
  kHasPointer = 8
};

class ClassInfo {
 public:
  std::string name;
  const ClassInfo* base = nullptr;
  TypeDesc record;                 // fields: the base class's first, in declaration order
  std::vector<OpDesc> ops;         // the base class's first
  std::vector<FieldDesc> statics;  // static fields: access ignores its argument
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract classes
  unsigned callbacks = 0;
  // List fields the game indexes together, so they must have as many entries: {list, other}.
  std::vector<std::pair<std::string, std::string>> parallel;
  // At most one component of this class (or of any class derived from it) on one object. Said
  // by the class itself; derived classes fall under it through unique_base().
  bool unique = false;

  bool is_a(const ClassInfo& other) const {
    for (const ClassInfo* c = this; c; c = c->base)
      if (c == &other) return true;
    return false;
  }
  const OpDesc* find_op(std::string_view op_name) const {
    for (auto it = ops.rbegin(); it != ops.rend(); ++it)
      if (it->name == op_name) return &*it;
    return nullptr;
  }
  const FieldDesc* find_field(std::string_view f) const { return record.find_field(f); }
  // The most basic class of this one's line that is unique on its object; null when none is.
  const ClassInfo* unique_base() const {
    const ClassInfo* found = nullptr;
    for (const ClassInfo* c = this; c; c = c->base)
      if (c->unique) found = c;
    return found;
  }
  const FieldDesc* find_static(std::string_view f) const {
    for (const auto& s : statics)
      if (s.name == f) return &s;
    return nullptr;
  }
};

// Classes are registered explicitly (a static library would drop self-registering objects).
class ClassRegistry {
 public:
  static void add(const ClassInfo& info);
  static const ClassInfo* find(std::string_view name);
  static const std::vector<const ClassInfo*>& all();
};

// A static field: its access ignores the owner it is given.
template <class F>
FieldDesc static_field_desc(const char* name, F* ptr) {
  return {name, &type_of<F>(), [ptr](void*) -> void* { return ptr; }, kRuntime};
}
// A static whose value is kept per run (scene/run_static.h): access finds the run's value.
template <class F>
requires requires(F& f) {
  typename F::held_type;
  f.value();
}
FieldDesc static_field_desc(const char* name, F* ptr) {
  return {name, &type_of<typename F::held_type>(), [ptr](void*) -> void* { return &ptr->value(); },
          kRuntime};
}

// The description of a holder of static members only (no instances, no callbacks).
ClassInfo make_static_holder(const char* name, std::vector<FieldDesc> statics);

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  template <class F, class C>
  requires std::is_base_of_v<C, T> ClassBuilder& field(const char* name, F C::*member,
                                                       unsigned flags = kSerialized) {
    info_.record.fields.push_back({name, &type_of<F>(),
                                   [member](void* o) -> void* {
                                     return &(static_cast<T*>(static_cast<Component*>(o))->*member);
                                   },
                                   flags});
    return *this;
  }

  // Content validation refuses values of the field just described outside [min, max].
  ClassBuilder& within(long long min, long long max) {
    info_.record.fields.back().range = IntRange{min, max};
    return *this;
  }

  // Content validation refuses a list field just described with fewer than min or more than max
  // entries.
  ClassBuilder& entries(long long min, long long max) {
    info_.record.fields.back().entries = IntRange{min, max};
    return *this;
  }

  // Content validation refuses list fields `list` and `other` of different lengths: the game
  // indexes one with the positions of the other.
  ClassBuilder& parallel(const char* list, const char* other) {
    info_.parallel.emplace_back(list, other);
    return *this;
  }

  // Content validation refuses a second component of this class (or of a derived one) on an
  // object: the engine and the game look such components up as the one on their object.
  ClassBuilder& unique() {
    info_.unique = true;
    return *this;
  }

  template <class F>
  ClassBuilder& static_field(const char* name, F* ptr) {
    info_.statics.push_back(static_field_desc(name, ptr));
    return *this;
  }

  template <class R, class C, class... A>
  requires std::is_base_of_v<C, T> ClassBuilder& op(const char* name, R (C::*fn)(A...)) {
    static_assert(std::is_void_v<R> || std::is_same_v<R, Routine>,
                  "operations return nothing or a routine");
    OpDesc d;
    d.name = name;
    (d.params.push_back(&type_of<std::decay_t<A>>()), ...);
    d.returns_routine = std::is_same_v<R, Routine>;
    d.run = [fn](Component& c, std::span<const Value> args) -> std::optional<Routine> {
      if (args.size() < sizeof...(A)) fault_argument_count(sizeof...(A), args.size());
      return call(static_cast<T&>(c), fn, args, std::index_sequence_for<A...>{});
    };
    info_.ops.push_back(std::move(d));
    return *this;
  }

 private:
  [[noreturn]] static void fault_argument_count(std::size_t want, std::size_t got);
  template <class R, class C, class... A, std::size_t... I>
  static std::optional<Routine> call(T& self, R (C::*fn)(A...), std::span<const Value> args,
                                     std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      (self.*fn)(value_as<std::decay_t<A>>(args[I])...);
      return std::nullopt;
    } else {
      return (self.*fn)(value_as<std::decay_t<A>>(args[I])...);
    }
  }
  ClassInfo& info_;
};

[[noreturn]] void fault_operation_arguments(std::size_t want, std::size_t got);

template <class T>
void ClassBuilder<T>::fault_argument_count(std::size_t want, std::size_t got) {
  fault_operation_arguments(want, got);
}

// Builds the description of T: its base's fields and operations, then T::describe's.
template <class T, class Base>
ClassInfo make_class_info(const char* name, const ClassInfo* base) {
  ClassInfo info;
  info.name = name;
  info.base = base;
  info.record.kind = TypeKind::Record;
  info.record.name = name;
  if (base) {
    info.record.fields = base->record.fields;
    info.ops = base->ops;
    info.callbacks = base->callbacks;
    info.parallel = base->parallel;
  }
  if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::make_unique<T>(); };
  if constexpr (!std::is_same_v<decltype(&T::on_frame), void (Component::*)()>)
    info.callbacks |= kHasFrame;
  if constexpr (!std::is_same_v<decltype(&T::on_physics_step), void (Component::*)()>)
    info.callbacks |= kHasPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::on_late_frame), void (Component::*)()>)
    info.callbacks |= kHasLateFrame;
  if constexpr (!std::is_same_v<decltype(&T::on_pointer_down), void (Component::*)()> ||
                !std::is_same_v<decltype(&T::on_pointer_up), void (Component::*)()>)
    info.callbacks |= kHasPointer;
  ClassBuilder<T> builder(info);
  T::describe(builder);
  return info;
}

}  // namespace vx

// Inside a component class: its name, its description and its place in the class tree.
#define VX_CLASS(Type, BaseType)                                              \
 public:                                                                      \
  using Self = Type;                                                          \
  using Base = BaseType;                                                      \
  static const char* type_name() { return #Type; }                            \
  static const ::vx::ClassInfo& class_desc();                                 \
  const ::vx::ClassInfo& class_info() const override { return class_desc(); } \
  static void describe(::vx::ClassBuilder<Type>& b);                          \
                                                                              \
 private:

// In the class's .cpp file, next to its describe function.
#define VX_DEFINE_CLASS(Type)                                                      \
  const ::vx::ClassInfo& Type::class_desc() {                                      \
    static const ::vx::ClassInfo info =                                            \
        ::vx::make_class_info<Type, Type::Base>(#Type, &Type::Base::class_desc()); \
    return info;                                                                   \
  }
