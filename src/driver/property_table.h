#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/class_info.h"
#include "platform/core/value.h"

namespace vx::driver {

// A property a script can read (and maybe write) that is no described field: an object's
// `active`, a label's `text`. The owner is the SceneObject or the component.
struct Property {
  std::function<Value(Object& owner)> get;
  std::function<void(Object& owner, const Value& value)> set;  // empty: read-only
  const TypeDesc* enum_type = nullptr;  // the getter's int is of this enumeration
  bool rotation = false;                // the getter's vector is Euler degrees
};

// Properties by class name ("SceneObject" for scene objects); a class inherits its bases'.
// Registering a name again replaces it.
void register_property(std::string class_name, std::string name, std::function<Value(Object&)> get,
                       std::function<void(Object&, const Value&)> set = {});
// Properties whose names come from content (an animator's parameters, a mixer's exposed
// values): asked for any name the fixed table lacks.
using PropertyLookup = std::function<std::optional<Property>(Object& owner, std::string_view name)>;
void register_property_lookup(std::string class_name, PropertyLookup lookup);

// Finds `name` for an owner of class `class_name` or, for components, of `cls` and its bases.
std::optional<Property> find_property(Object& owner, const ClassInfo* cls, std::string_view name);
// The fixed property names, for messages.
std::vector<std::string> property_names(const ClassInfo* cls);

// The engine core's own properties: scene objects' and a behaviour's `enabled`. Idempotent.
void register_core_properties();

}  // namespace vx::driver
