/*
 * Keeps the properties a script can reach by name, as pairs of getter and setter filed under class
 * names. Registration fills one table for the whole process; find_property then walks from a
 * component's own class to its bases and asks find_in at each step, where fixed entries come
 * before lookups. The setters for core properties pass the script's value through want, which
 * turns a value of the wrong type into a ScriptError. Registrations have to come before the
 * searches that need them, and nothing here locks the table.
 */
#include "driver/property_table.h"

#include <map>
#include <vector>

#include "driver/script_error.h"
#include "platform/scene/scene_object.h"

namespace vx::driver {
namespace {

struct Table {
  // The transparent std::less<> lets both levels be searched with a string_view without building a
  // string.
  std::map<std::string, std::map<std::string, Property, std::less<>>, std::less<>> fixed;
  std::map<std::string, std::vector<PropertyLookup>, std::less<>> lookups;
};

// A function-local static is built on first use, so a registration may come as early as static
// initialisation.
Table& table() {
  static Table t;
  return t;
}

// A fixed property hides a lookup's property of the same name. Among a class's lookups the
// earliest registered one that answers wins.
std::optional<Property> find_in(Object& owner, std::string_view class_name, std::string_view name) {
  Table& t = table();
  if (auto c = t.fixed.find(class_name); c != t.fixed.end())
    if (auto p = c->second.find(name); p != c->second.end()) return p->second;
  if (auto c = t.lookups.find(class_name); c != t.lookups.end())
    for (const auto& lookup : c->second)
      if (auto p = lookup(owner, name)) return p;
  return std::nullopt;
}

// An int passes where a float is wanted, so 3 becomes 3.0f; there is no conversion the other way.
template <class T>
T want(const Value& v, const char* what) {
  if (auto p = std::get_if<T>(&v)) return *p;
  if constexpr (std::is_same_v<T, float>)
    if (auto p = std::get_if<int>(&v)) return static_cast<float>(*p);
  throw ScriptError(std::string("wants ") + what);
}

// The cast is unchecked: it relies on these properties being filed under "SceneObject" and so
// found for scene objects.
SceneObject& object_of(Object& o) { return static_cast<SceneObject&>(o); }
Transform& transform_of(Object& o) { return object_of(o).transform(); }

void vector_property(const char* name, glm::vec3 (Transform::*get)() const,
                     void (Transform::*set)(const glm::vec3&), bool rotation = false) {
  register_property(
      "SceneObject", name, [get](Object& o) -> Value { return (transform_of(o).*get)(); },
      [set](Object& o, const Value& v) { (transform_of(o).*set)(want<glm::vec3>(v, "a vector")); });
  // Set after registering, because registering replaces the whole Property and would put the flag
  // back to false.
  if (rotation) table().fixed["SceneObject"][name].rotation = true;
}

}  // namespace

void register_property(std::string class_name, std::string name, std::function<Value(Object&)> get,
                       std::function<void(Object&, const Value&)> set) {
  table().fixed[std::move(class_name)][std::move(name)] = Property{std::move(get), std::move(set)};
}

void register_property_lookup(std::string class_name, PropertyLookup lookup) {
  table().lookups[std::move(class_name)].push_back(std::move(lookup));
}

std::optional<Property> find_property(Object& owner, const ClassInfo* cls, std::string_view name) {
  if (!cls) return find_in(owner, "SceneObject", name);
  // Starting at the most derived class lets it override a property of its base.
  for (const ClassInfo* c = cls; c; c = c->base)
    if (auto p = find_in(owner, c->name, name)) return p;
  return std::nullopt;
}

std::vector<std::string> property_names(const ClassInfo* cls) {
  std::vector<std::string> out;
  auto add = [&](std::string_view class_name) {
    auto& fixed = table().fixed;
    if (auto c = fixed.find(class_name); c != fixed.end())
      for (const auto& [n, p] : c->second) out.push_back(n);
  };
  if (!cls) add("SceneObject");
  // A name registered for both a class and its base is listed twice.
  for (const ClassInfo* c = cls; c; c = c->base) add(c->name);
  return out;
}

void register_core_properties() {
  // Initialising the static runs the registrations once per process, so later calls do not
  // overwrite properties replaced since.
  static const bool done = [] {
    register_property(
        "SceneObject", "active", [](Object& o) -> Value { return object_of(o).active_flag(); },
        [](Object& o, const Value& v) { object_of(o).set_active(want<bool>(v, "true or false")); });
    register_property("SceneObject", "active_in_tree",
                      [](Object& o) -> Value { return object_of(o).active_in_tree(); });
    register_property(
        "SceneObject", "name", [](Object& o) -> Value { return object_of(o).name(); },
        [](Object& o, const Value& v) { object_of(o).set_name(want<std::string>(v, "a string")); });
    register_property(
        "SceneObject", "tag", [](Object& o) -> Value { return object_of(o).tag(); },
        [](Object& o, const Value& v) { object_of(o).set_tag(want<std::string>(v, "a string")); });
    register_property("SceneObject", "child_count", [](Object& o) -> Value {
      return static_cast<int>(transform_of(o).child_count());
    });
    // Both arms are cast to Object*, so a root object's parent reads as a null object.
    register_property("SceneObject", "parent", [](Object& o) -> Value {
      Transform* p = transform_of(o).parent();
      return p ? static_cast<Object*>(&p->object()) : static_cast<Object*>(nullptr);
    });
    vector_property("position", &Transform::position, &Transform::set_position);
    vector_property("local_position", &Transform::local_position, &Transform::set_local_position);
    vector_property("euler", &Transform::euler, &Transform::set_euler, true);
    vector_property("local_euler", &Transform::local_euler, &Transform::set_local_euler, true);
    vector_property("local_scale", &Transform::local_scale, &Transform::set_local_scale);
    register_property(
        "Component", "enabled",
        [](Object& o) -> Value { return static_cast<Component&>(o).enabled(); },
        [](Object& o, const Value& v) {
          static_cast<Component&>(o).set_enabled(want<bool>(v, "true or false"));
        });
    return true;
  }();
  (void)done;
}

}  // namespace vx::driver
