#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/asset.h"
#include "platform/core/enum_names.h"
#include "platform/core/object.h"
#include "platform/core/value.h"

namespace vx {

// One description per type serves scene files, template copies, validation, bindings by name and
// the scenario runner's paths.
enum class TypeKind { Bool, Int, Float, String, Vec2, Vec3, Color, Enum, Ref, Asset, List, Record };

struct TypeDesc;

enum FieldFlags : unsigned {
  kSerialized = 1,  // set from scene files and copied with templates
  kOptional = 2,    // a reference that may be left empty in content
  kRuntime = 0,     // readable by scripts only; starts at its initial value in every copy
};

// The values content may give an int field (or each int of a list field), both ends included.
struct IntRange {
  long long min;
  long long max;
};

struct FieldDesc {
  std::string name;
  const TypeDesc* type = nullptr;
  // owner is the record itself, or for a component class the Component* of the component.
  std::function<void*(void*)> access;
  unsigned flags = kSerialized;
  std::optional<IntRange> range = std::nullopt;
  // For a list field: how many entries content may give it, both ends included.
  std::optional<IntRange> entries = std::nullopt;

  bool serialized() const { return flags & kSerialized; }
  bool optional() const { return flags & kOptional; }
  void* get(void* owner) const { return access(owner); }
};

struct TypeDesc {
  TypeKind kind = TypeKind::Int;
  std::string name;

  // Value kinds, enums, references and assets: copy one value (references are remapped by the
  // caller through ref_get/ref_set, so copy is plain assignment).
  void (*copy)(const void* src, void* dst) = nullptr;

  // Enum: named values over an int.
  std::vector<std::pair<std::string, int>> enumerators;
  int (*enum_get)(const void*) = nullptr;
  void (*enum_set)(void*, int) = nullptr;

  // List (std::vector).
  const TypeDesc* element = nullptr;
  std::size_t (*list_size)(const void*) = nullptr;
  void* (*list_at)(void*, std::size_t) = nullptr;
  void (*list_resize)(void*, std::size_t) = nullptr;

  // Ref: target_class is "SceneObject" or a component class name. ref_set refuses (returns
  // false) an object of the wrong type.
  std::string target_class;
  Object* (*ref_get)(const void*) = nullptr;
  bool (*ref_set)(void*, Object*) = nullptr;

  // Asset: std::shared_ptr to an Asset kind named by `name`.
  std::shared_ptr<Asset> (*asset_get)(const void*) = nullptr;
  bool (*asset_set)(void*, std::shared_ptr<Asset>) = nullptr;

  // Record.
  std::vector<FieldDesc> fields;

  const FieldDesc* find_field(std::string_view field_name) const {
    for (const auto& f : fields)
      if (f.name == field_name) return &f;
    return nullptr;
  }
  const char* enum_name(int v) const {
    for (const auto& [n, i] : enumerators)
      if (i == v) return n.c_str();
    return nullptr;
  }
};

template <class T>
struct TypeOf;

template <class T>
const TypeDesc& type_of() {
  return TypeOf<T>::get();
}

// Copies a value of any described type; references to objects found in remap are redirected
// to their copies, others are kept.
using RemapFn = std::function<Object*(Object*)>;
void copy_value(const TypeDesc& type, const void* src, void* dst, const RemapFn& remap);
// Copies the serialized fields of a record or class description.
void copy_fields(const TypeDesc& record, void* src_owner, void* dst_owner, const RemapFn& remap);
// Calls fn for every reference slot reachable from the serialized fields (for validation).
void for_each_ref(const TypeDesc& record, void* owner,
                  const std::function<void(const FieldDesc&, const TypeDesc&, void*)>& fn);

// Describes a plain record (a struct used as a field), in declaration order.
template <class T>
class RecordBuilder {
 public:
  explicit RecordBuilder(TypeDesc& desc) : desc_(desc) {}
  template <class F>
  RecordBuilder& field(const char* name, F T::*member, unsigned flags = kSerialized) {
    desc_.fields.push_back({name, &type_of<F>(),
                            [member](void* o) -> void* { return &(static_cast<T*>(o)->*member); },
                            flags});
    return *this;
  }
  // Content validation refuses values of the field just described outside [min, max].
  RecordBuilder& within(long long min, long long max) {
    desc_.fields.back().range = IntRange{min, max};
    return *this;
  }

 private:
  TypeDesc& desc_;
};

// A member as a description lists it: its name, written once, and the member itself. Inside a
// class's describe function: b.field(VX_MEMBER(speed)).op(VX_MEMBER(Stop)).
#define VX_MEMBER(member) #member, &Self::member

// Inside a record (a struct listed as a field of components): its name and its description.
#define VX_RECORD(Type)                            \
  using Self = Type;                               \
  static const char* type_name() { return #Type; } \
  static void describe(::vx::RecordBuilder<Type>& b)

namespace detail {
template <class T>
void plain_copy(const void* s, void* d) {
  *static_cast<T*>(d) = *static_cast<const T*>(s);
}
template <class T>
TypeDesc leaf(TypeKind kind, const char* name) {
  TypeDesc d;
  d.kind = kind;
  d.name = name;
  d.copy = &plain_copy<T>;
  return d;
}
}  // namespace detail

#define VX_LEAF_TYPE(T, KIND, NAME)                                    \
  template <>                                                          \
  struct TypeOf<T> {                                                   \
    static const TypeDesc& get() {                                     \
      static const TypeDesc d = detail::leaf<T>(TypeKind::KIND, NAME); \
      return d;                                                        \
    }                                                                  \
  };
VX_LEAF_TYPE(bool, Bool, "bool")
VX_LEAF_TYPE(int, Int, "int")
VX_LEAF_TYPE(float, Float, "float")
VX_LEAF_TYPE(std::string, String, "string")
VX_LEAF_TYPE(glm::vec2, Vec2, "vec2")
VX_LEAF_TYPE(glm::vec3, Vec3, "vec3")
VX_LEAF_TYPE(Color, Color, "Color")
VX_LEAF_TYPE(Flag, Bool, "bool")
#undef VX_LEAF_TYPE

template <class T>
struct TypeOf<std::vector<T>> {
  static const TypeDesc& get() {
    static const TypeDesc d = [] {
      TypeDesc t;
      t.kind = TypeKind::List;
      t.element = &type_of<T>();
      t.name = "List<" + t.element->name + ">";
      t.list_size = [](const void* v) { return static_cast<const std::vector<T>*>(v)->size(); };
      t.list_at = [](void* v, std::size_t i) -> void* {
        return &(*static_cast<std::vector<T>*>(v))[i];
      };
      t.list_resize = [](void* v, std::size_t n) { static_cast<std::vector<T>*>(v)->resize(n); };
      return t;
    }();
    return d;
  }
};

// Enumerations name their values in their one table (enum_names.h).
template <class E>
requires std::is_enum_v<E>
struct TypeOf<E> {
  static const TypeDesc& get() {
    static const TypeDesc d = [] {
      TypeDesc t = detail::leaf<E>(TypeKind::Enum, enum_type_name(E{}));
      for (const auto& e : enum_names(E{}))
        t.enumerators.emplace_back(e.name, static_cast<int>(e.value));
      t.enum_get = [](const void* v) { return static_cast<int>(*static_cast<const E*>(v)); };
      t.enum_set = [](void* v, int i) { *static_cast<E*>(v) = static_cast<E>(i); };
      return t;
    }();
    return d;
  }
};

// Records describe themselves with `static void describe(RecordBuilder<T>&)` and name themselves
// with `static const char* type_name()`.
template <class T>
requires requires(RecordBuilder<T>& b) { T::describe(b); }
struct TypeOf<T> {
  static const TypeDesc& get() {
    static const TypeDesc d = [] {
      TypeDesc t;
      t.kind = TypeKind::Record;
      t.name = T::type_name();
      RecordBuilder<T> b(t);
      T::describe(b);
      return t;
    }();
    return d;
  }
};

template <class A>
requires std::is_base_of_v<Asset, A>
struct TypeOf<std::shared_ptr<A>> {
  static const TypeDesc& get() {
    static const TypeDesc d = [] {
      TypeDesc t = detail::leaf<std::shared_ptr<A>>(TypeKind::Asset, A::asset_kind());
      t.asset_get = [](const void* v) -> std::shared_ptr<Asset> {
        return *static_cast<const std::shared_ptr<A>*>(v);
      };
      t.asset_set = [](void* v, std::shared_ptr<Asset> a) {
        auto typed = std::dynamic_pointer_cast<A>(a);
        if (a && !typed) return false;
        *static_cast<std::shared_ptr<A>*>(v) = std::move(typed);
        return true;
      };
      return t;
    }();
    return d;
  }
};

}  // namespace vx
