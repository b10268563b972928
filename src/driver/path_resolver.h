#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "driver/property_table.h"
#include "driver/script_lexer.h"
#include "driver/value_parse.h"
#include "platform/scene/world.h"

namespace vx::driver {

// A path as written: a root, then fields, indices and names.
struct Path {
  enum class Root { Class, Static, Object, Tag, Scene };
  struct Step {
    enum class Kind { Name, Index, Every };
    Kind kind = Kind::Name;
    std::string name;
    int index = 0;      // Index
    int instance = -1;  // Name#N: the N-th component of that class
  };
  Root root = Root::Class;
  std::string root_name;   // class, object name or tag
  int root_instance = -1;  // Class#N
  std::vector<Step> steps;
  std::string text;  // as written, for messages
};

// Reads a path from tokens[pos] on (`static X.y`, `object "N".active`, `A#1.b[2].c`) and moves
// pos past it. Throws ScriptError.
Path parse_path(const std::vector<Token>& tokens, std::size_t& pos);
// The path formed by all of `tokens`.
Path parse_whole_path(const std::vector<Token>& tokens);

// Where a path leads: a scene object, a component, a described slot, a property, a computed
// value, or nothing (a null reference or an index out of range on the way: state, not an error).
struct Node {
  enum class Kind { Object, Component, Slot, Statics, Property, Value, Children, Missing };
  Kind kind = Kind::Missing;
  Object* owner = nullptr;         // Object, Component, Property, Children
  const ClassInfo* cls = nullptr;  // Component, Statics
  const TypeDesc* type = nullptr;  // Slot
  void* slot = nullptr;            // Slot
  Property property;               // Property
  Observed value;                  // Value; Missing (its reason)
  std::string text;                // the path up to here
};

// Resolves paths through the class descriptions and the property table. Names the descriptions
// do not know, a root that matches none or several components, and the like are ScriptErrors
// (several: the message lists the candidates).
class PathResolver {
 public:
  explicit PathResolver(World& world) : world_(world) {}

  // One node, or one per element where the path has [*].
  std::vector<Node> resolve(const Path& path) const;
  // The path without its last step, which must be a name (an operation, say): for `call`.
  std::vector<Node> resolve_parent(const Path& path, std::string& last) const;

  Observed read(const Node& node) const;
  void write(const Node& node, const Observed& value, const ContentLookup& find_content) const;
  // A node that holds a reference (a slot, a property, a value) as the object or component.
  Node lead_on(const Node& node) const;
  // The scene object a node stands for (itself, or a component's or reference's object).
  SceneObject* object_of(const Node& node) const;

 private:
  std::vector<Node> root(const Path& path) const;
  void step(const Node& node, const Path::Step& step, std::vector<Node>& out) const;
  void name_step(const Node& node, const Path::Step& step, std::vector<Node>& out) const;
  Node component_on(SceneObject& object, const Path::Step& step, const std::string& text) const;

  World& world_;
};

// "Root/Arm/Tip", for messages.
std::string object_path(const SceneObject& object);

}  // namespace vx::driver
