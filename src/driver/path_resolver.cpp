/*
 * Parses script paths and walks them through the live world to the objects, components and storage
 * they name. Parsing yields a root and a list of steps; resolving starts with the root's node and
 * replaces the node list once per step, and `[*]` can widen it. Nodes borrow pointers into the
 * world, so they hold only while what they point to exists. A null reference or an index out of
 * range becomes a Missing node that carries its reason to the end, while a name that does not
 * exist throws at once.
 */
#include "driver/path_resolver.h"

#include <cctype>
#include <charconv>

#include "driver/script_error.h"
#include "platform/scene/scene_object.h"

namespace vx::driver {
namespace {

using Step = Path::Step;

[[noreturn]] void bad_path(const std::string& text, const std::string& why) {
  throw ScriptError("bad path " + text + ": " + why);
}

// Reads digits from i and leaves i just past them. No sign is accepted, so `[-1]` is an error and
// callers can rely on a result of zero or more; a number too big for int is refused through ec.
int parse_count(std::string_view w, std::size_t& i, const std::string& text) {
  std::size_t start = i;
  while (i < w.size() && std::isdigit(static_cast<unsigned char>(w[i]))) ++i;
  int n = 0;
  auto [end, ec] = std::from_chars(w.data() + start, w.data() + i, n);
  if (start == i || ec != std::errc()) bad_path(text, "expected a number at " + std::string(w));
  (void)end;
  return n;
}

// name, then #N when present.
std::string parse_name(std::string_view w, std::size_t& i, int& instance, const std::string& text) {
  // The name runs up to the next character that has a meaning in a path, so spaces or other
  // symbols inside it are kept.
  std::size_t start = i;
  while (i < w.size() && std::string_view(".[]#()").find(w[i]) == std::string_view::npos) ++i;
  if (start == i) bad_path(text, "a name is missing");
  std::string name(w.substr(start, i - start));
  // -1 stands for "no #N given", which keeps `#0` distinct from a bare name.
  instance = -1;
  if (i < w.size() && w[i] == '#') {
    ++i;
    instance = parse_count(w, i, text);
  }
  return name;
}

// Splits the rest of a word into steps: `.items[2].name` becomes Name items, Index 2, Name name.
// Each round either consumes characters or throws, so the loop ends.
void parse_steps(std::string_view w, std::size_t i, Path& path) {
  while (i < w.size()) {
    Step s;
    if (w[i] == '.') {
      ++i;
      s.name = parse_name(w, i, s.instance, path.text);
    } else if (w[i] == '[') {
      ++i;
      if (i < w.size() && w[i] == '*') {
        s.kind = Step::Kind::Every;
        ++i;
      } else {
        s.kind = Step::Kind::Index;
        s.index = parse_count(w, i, path.text);
      }
      // The word may end right after the index, so the length is tested before the bracket is
      // read.
      if (i >= w.size() || w[i] != ']') bad_path(path.text, "']' expected");
      ++i;
    } else {
      bad_path(path.text, std::string("unexpected '") + w[i] + "'");
    }
    path.steps.push_back(std::move(s));
  }
}

std::string field_names(const TypeDesc& record) {
  std::string out;
  for (const auto& f : record.fields) out += (out.empty() ? "" : ", ") + f.name;
  return out.empty() ? "none" : out;
}

// Builds a node for something that is absent but not an error yet; the reason is stored in the
// value, so reading the node hands it on.
Node missing(std::string text, std::string why) {
  Node n;
  n.kind = Node::Kind::Missing;
  n.value.missing = std::move(why);
  n.text = std::move(text);
  return n;
}

Node object_node(SceneObject& o, std::string text) {
  Node n;
  n.kind = Node::Kind::Object;
  n.owner = &o;
  n.text = std::move(text);
  return n;
}

Node component_node(Component& c, std::string text) {
  Node n;
  n.kind = Node::Kind::Component;
  n.owner = &c;
  // The class comes from the component itself, not from the class the script asked for, so a later
  // step looks up names on the component's own class.
  n.cls = &c.class_info();
  n.text = std::move(text);
  return n;
}

// The node points straight at the storage, which lets a write change it in place; the type must
// describe that same storage.
Node slot_node(const TypeDesc& type, void* slot, std::string text) {
  Node n;
  n.kind = Node::Kind::Slot;
  n.type = &type;
  n.slot = slot;
  n.text = std::move(text);
  return n;
}

std::string step_text(const std::string& base, const Step& s) {
  switch (s.kind) {
    case Step::Kind::Name:
      return base + "." + s.name + (s.instance >= 0 ? "#" + std::to_string(s.instance) : "");
    case Step::Kind::Index:
      return base + "[" + std::to_string(s.index) + "]";
    case Step::Kind::Every:
      return base + "[*]";
  }
  return base;
}

// Matches derived classes too and leaves out components being destroyed. The order of this list is
// what `#N` counts on one object.
std::vector<Component*> components_of(const SceneObject& o, const ClassInfo& cls) {
  std::vector<Component*> out;
  for (const auto& c : o.components())
    if (c->class_info().is_a(cls) && !c->is_destroying()) out.push_back(c.get());
  return out;
}

}  // namespace

// Walks up the parents and puts each name in front, giving ROOT/PARENT/NAME for error messages.
std::string object_path(const SceneObject& object) {
  std::string out = object.name();
  for (Transform* p = object.transform().parent(); p; p = p->parent())
    out = p->object().name() + "/" + out;
  return out;
}

// Reads one path starting at pos and leaves pos at the first token after it, so a caller can go on
// with the rest of the command.
Path parse_path(const std::vector<Token>& tokens, std::size_t& pos) {
  Path path;
  if (pos >= tokens.size()) throw ScriptError("a path is missing");
  std::size_t first = pos;
  const Token& head = tokens[pos];
  if (head.kind != TokenKind::Word) throw ScriptError("expected a path, got " + token_text(head));
  // Rebuilds the path as written, with a space only where tokens were apart. It must run once pos
  // is past the path and before the steps are parsed, since their errors quote this text.
  auto finish_text = [&] {
    for (std::size_t k = first; k < pos; ++k)
      path.text += (k > first && !tokens[k].glued ? " " : "") + token_text(tokens[k]);
  };
  const std::string& w = head.text;
  if (w == "object" || w == "tag") {
    path.root = w == "object" ? Path::Root::Object : Path::Root::Tag;
    if (pos + 1 >= tokens.size() || tokens[pos + 1].kind != TokenKind::String)
      throw ScriptError(w + " takes a quoted name: " + w + " \"NAME\"");
    path.root_name = tokens[pos + 1].text;
    pos += 2;
    // Steps continue a quoted name only when glued to it: `object "Door".child[0]` takes the
    // second word, while a word after a space is left to the caller.
    bool more = pos < tokens.size() && tokens[pos].glued && tokens[pos].kind == TokenKind::Word;
    if (more) ++pos;
    finish_text();
    if (more) parse_steps(tokens[pos - 1].text, 0, path);
    return path;
  }
  if (w == "scene") {
    path.root = Path::Root::Scene;
    ++pos;
    finish_text();
    return path;
  }
  // For a class path the first word holds both the root and the steps; after `static` it is the
  // next word instead.
  std::string_view word = w;
  if (w == "static") {
    path.root = Path::Root::Static;
    if (pos + 1 >= tokens.size() || tokens[pos + 1].kind != TokenKind::Word)
      throw ScriptError("static takes a class: static Class.field");
    word = tokens[++pos].text;
  }
  ++pos;
  finish_text();
  std::size_t i = 0;
  path.root_name = parse_name(word, i, path.root_instance, path.text);
  if (path.root == Path::Root::Static && path.root_instance >= 0)
    bad_path(path.text, "static fields belong to no instance");
  parse_steps(word, i, path);
  return path;
}

// For places where the path must be the whole input: leftover tokens are an error instead of being
// ignored.
Path parse_whole_path(const std::vector<Token>& tokens) {
  std::size_t pos = 0;
  Path p = parse_path(tokens, pos);
  if (pos != tokens.size())
    throw ScriptError("unexpected " + token_text(tokens[pos]) + " after the path " + p.text);
  return p;
}

// Applies each step to all nodes reached so far, in order. A list of 3 lists with 2 elements each
// gives 6 nodes for `[*][*]`; an empty list gives none, so callers must expect an empty result.
std::vector<Node> PathResolver::resolve(const Path& path) const {
  std::vector<Node> nodes = root(path);
  for (const Step& s : path.steps) {
    std::vector<Node> next;
    for (const Node& n : nodes) step(n, s, next);
    nodes = std::move(next);
  }
  return nodes;
}

// Splits off the last name as an operation and resolves what stands before it. The last step must
// be a plain name, since an index or `#N` cannot name an operation.
std::vector<Node> PathResolver::resolve_parent(const Path& path, std::string& last) const {
  if (path.steps.empty() || path.steps.back().kind != Step::Kind::Name ||
      path.steps.back().instance >= 0)
    throw ScriptError(path.text + ": expected PATH.OPERATION");
  Path parent = path;
  last = parent.steps.back().name;
  parent.steps.pop_back();
  // Cuts the name and its dot off the text: `Door.open` has 9 characters, less 4 and 1 leaves
  // `Door`.
  parent.text = path.text.substr(0, path.text.size() - last.size() - 1);
  return resolve(parent);
}

// Gives exactly one node or throws; a path grows to several nodes only through its steps.
std::vector<Node> PathResolver::root(const Path& path) const {
  switch (path.root) {
    case Path::Root::Scene: {
      Node n;
      n.kind = Node::Kind::Value;
      n.text = path.text;
      // The scene root stands for the active scene's name as a value. With no scene loaded it is
      // Missing rather than an exception, so a read can still report the reason.
      if (SceneInfo* s = world_.scene(world_.active_scene()))
        n.value.value = s->name;
      else
        n = missing(path.text, "no scene is loaded");
      return {n};
    }
    case Path::Root::Object:
    case Path::Root::Tag: {
      SceneObject* found = nullptr;
      if (path.root == Path::Root::Tag) {
        found = world_.find_by_tag(path.root_name);
      } else {
        // The first match in scene order wins; the visit goes on after it, so the `found` test
        // keeps later objects of the same name from replacing it.
        world_.for_each_in_scene_order([&](SceneObject& o) {
          if (!found && !o.is_destroying() && o.name() == path.root_name) found = &o;
        });
      }
      if (!found)
        throw NotFound(path.root == Path::Root::Tag
                           ? "no active object tagged " + quote(path.root_name)
                           : "no object named " + quote(path.root_name));
      std::string text =
          (path.root == Path::Root::Tag ? "tag " : "object ") + quote(path.root_name);
      return {object_node(*found, text)};
    }
    case Path::Root::Static:
    case Path::Root::Class:
      break;
  }
  // Both class roots need the class itself, so an unknown one is a ScriptError here, whereas a
  // known class with nothing live raises NotFound below.
  const ClassInfo* cls = ClassRegistry::find(path.root_name);
  if (!cls) throw ScriptError(path.text + ": unknown class " + path.root_name);
  if (path.root == Path::Root::Static) {
    Node n;
    n.kind = Node::Kind::Statics;
    n.cls = cls;
    n.text = "static " + cls->name;
    return {n};
  }
  std::vector<Component*> live;
  // Numbers the live components by scene order, then by their order on each object. The numbers
  // hold for this call: once one is destroyed, those behind it move down.
  world_.for_each_in_scene_order([&](SceneObject& o) {
    for (Component* c : components_of(o, *cls)) live.push_back(c);
  });
  if (path.root_instance >= 0) {
    // With two live, `#0` and `#1` are valid and `#2` is refused.
    if (static_cast<std::size_t>(path.root_instance) >= live.size())
      throw NotFound(path.text + ": there are " + std::to_string(live.size()) + " live " +
                     cls->name);
    return {component_node(*live[path.root_instance],
                           cls->name + "#" + std::to_string(path.root_instance))};
  }
  if (live.empty()) throw NotFound(path.text + ": no live " + cls->name);
  // A bare class name must mean one component. Rather than pick the first, the error lists each
  // with its `#N` and object, so the script can be made exact.
  if (live.size() > 1) {
    std::string list;
    for (std::size_t k = 0; k < live.size(); ++k)
      list += "\n  " + cls->name + "#" + std::to_string(k) + " on object " +
              quote(object_path(live[k]->object()));
    throw ScriptError(path.text + " is ambiguous: " + std::to_string(live.size()) + " live " +
                      cls->name + ":" + list);
  }
  return {component_node(*live.front(), cls->name)};
}

void PathResolver::step(const Node& node, const Step& s, std::vector<Node>& out) const {
  const std::string text = step_text(node.text, s);
  // Keeps the first reason while the text grows, so the final message names the full path and
  // still tells where it broke off.
  if (node.kind == Node::Kind::Missing) {
    out.push_back(missing(text, node.value.missing));
    return;
  }
  if (s.kind == Step::Kind::Name) return name_step(node, s, out);
  if (node.kind == Node::Kind::Children) {
    // The cast relies on Children nodes being made with a scene object as their owner, as
    // name_step does.
    Transform& t = static_cast<SceneObject*>(node.owner)->transform();
    if (s.kind == Step::Kind::Every) {
      // Each node's text carries its real index instead of `[*]`, so a message about one child
      // points at that child.
      for (std::size_t k = 0; k < t.child_count(); ++k)
        out.push_back(object_node(t.child(k)->object(), node.text + "[" + std::to_string(k) + "]"));
    } else if (Transform* c = t.child(static_cast<std::size_t>(s.index))) {
      out.push_back(object_node(c->object(), text));
    } else {
      out.push_back(missing(text, node.text + " has " + std::to_string(t.child_count()) +
                                      " children, no [" + std::to_string(s.index) + "]"));
    }
    return;
  }
  // Index steps do not follow references; besides children, only stored lists can be indexed.
  if (node.kind != Node::Kind::Slot || node.type->kind != TypeKind::List)
    throw ScriptError(text + ": " + node.text + " is not a list");
  const TypeDesc& list = *node.type;
  std::size_t size = list.list_size(node.slot);
  if (s.kind == Step::Kind::Every) {
    for (std::size_t k = 0; k < size; ++k)
      out.push_back(slot_node(*list.element, list.list_at(node.slot, k),
                              node.text + "[" + std::to_string(k) + "]"));
  } else if (static_cast<std::size_t>(s.index) < size) {
    out.push_back(slot_node(*list.element, list.list_at(node.slot, s.index), text));
  } else {
    // A list may be shorter than the script expects at this moment, so a bad index is Missing, not
    // an exception: `[3]` on 3 elements ends here.
    out.push_back(missing(text, "index " + std::to_string(s.index) + " out of range, " + node.text +
                                    ".count is " + std::to_string(size)));
  }
}

// Takes one `.name` step. A reference is followed first, so a field that holds a component or
// object can be stepped through as if it were that thing.
void PathResolver::name_step(const Node& in, const Step& s, std::vector<Node>& out) const {
  const std::string text = step_text(in.text, s);
  Node node = lead_on(in);
  if (node.kind == Node::Kind::Missing) {
    out.push_back(missing(text, node.value.missing));
    return;
  }
  // Checked after following the reference, so `#N` also works behind a field that refers to an
  // object or component.
  if (s.instance >= 0 && node.kind != Node::Kind::Object && node.kind != Node::Kind::Component)
    throw ScriptError(text + ": #N picks a component on a scene object");
  switch (node.kind) {
    case Node::Kind::Statics: {
      if (const FieldDesc* f = node.cls->find_static(s.name))
        return out.push_back(slot_node(*f->type, f->get(nullptr), text));
      std::string names;
      for (const auto& f : node.cls->statics) names += (names.empty() ? "" : ", ") + f.name;
      throw ScriptError(text + ": " + node.cls->name + " has no static field " + s.name +
                        " (static fields: " + (names.empty() ? "none" : names) + ")");
    }
    case Node::Kind::Slot: {
      const TypeDesc& t = *node.type;
      // The count is worked out on the spot and has no storage behind it, so the node is a Value,
      // which write refuses.
      if (t.kind == TypeKind::List && s.name == "count") {
        Node n;
        n.kind = Node::Kind::Value;
        n.value.value = static_cast<int>(t.list_size(node.slot));
        n.text = text;
        return out.push_back(n);
      }
      if (t.kind == TypeKind::Record) {
        // The record's own address is the base from which its field is found.
        if (const FieldDesc* f = t.find_field(s.name))
          return out.push_back(slot_node(*f->type, f->get(node.slot), text));
        throw ScriptError(text + ": " + t.name + " has no field " + s.name +
                          " (fields: " + field_names(t) + ")");
      }
      throw ScriptError(text + ": " + node.text + " is a " + t.name + ", it has no " + s.name);
    }
    // References have already been followed, so what is left here is a plain value or a `child`
    // still lacking its index.
    case Node::Kind::Property:
    case Node::Kind::Value:
    case Node::Kind::Children:
      throw ScriptError(text + ": " + node.text + " is a value, it has no " + s.name);
    // Names are tried in a fixed order: the component's field, its property, then its scene
    // object's names, then a component class on the same object. An earlier match hides a later
    // one, so a new field can change what an existing script reaches.
    case Node::Kind::Component: {
      auto& c = static_cast<Component&>(*node.owner);
      // A name with `#N` can mean only a component, so fields and properties are skipped.
      if (s.instance < 0) {
        if (const FieldDesc* f = node.cls->find_field(s.name))
          return out.push_back(slot_node(*f->type, f->get(&c), text));
        if (auto p = find_property(c, node.cls, s.name)) {
          Node n;
          n.kind = Node::Kind::Property;
          n.owner = &c;
          n.property = std::move(*p);
          n.text = text;
          return out.push_back(std::move(n));
        }
      }
      SceneObject& o = c.object();
      Node as_object = object_node(o, node.text);
      // Hands the step to the object the component sits on. This recurses once at most, since an
      // Object node never comes back to this case.
      if (s.instance < 0 && (s.name == "child" || find_property(o, nullptr, s.name)))
        return name_step(as_object, s, out);
      // Reaches a sibling component, so a script can go from one component to another on the same
      // object.
      if (ClassRegistry::find(s.name)) return out.push_back(component_on(o, s, text));
      std::string names = field_names(node.cls->record);
      for (const auto& p : property_names(node.cls)) names += ", " + p;
      throw ScriptError(text + ": " + node.cls->name + " has no field or property " + s.name +
                        " (fields: " + names + "), and there is no class " + s.name);
    }
    case Node::Kind::Object: {
      auto& o = static_cast<SceneObject&>(*node.owner);
      // Comes before the property lookup, so `child` always means the list of children here.
      if (s.instance < 0 && s.name == "child") {
        Node n;
        n.kind = Node::Kind::Children;
        n.owner = &o;
        n.text = text;
        return out.push_back(n);
      }
      if (s.instance < 0)
        if (auto p = find_property(o, nullptr, s.name)) {
          Node n;
          n.kind = Node::Kind::Property;
          n.owner = &o;
          n.property = std::move(*p);
          n.text = text;
          return out.push_back(std::move(n));
        }
      if (ClassRegistry::find(s.name)) return out.push_back(component_on(o, s, text));
      std::string names;
      for (const auto& p : property_names(nullptr)) names += (names.empty() ? "" : ", ") + p;
      throw ScriptError(text + ": a scene object has no property " + s.name + " (" + names +
                        ", child[i]), and there is no class " + s.name);
    }
    // Dealt with before the switch; the case is here so that the switch names each kind.
    case Node::Kind::Missing:
      break;
  }
}

// The class must be registered, because the lookup is dereferenced without a test; both callers
// check it first.
Node PathResolver::component_on(SceneObject& o, const Step& s, const std::string& text) const {
  const ClassInfo& cls = *ClassRegistry::find(s.name);
  std::vector<Component*> found = components_of(o, cls);
  const std::string where = "object " + quote(object_path(o));
  if (found.empty()) throw ScriptError(text + ": " + where + " has no " + cls.name);
  if (s.instance >= 0) {
    if (static_cast<std::size_t>(s.instance) >= found.size())
      throw ScriptError(text + ": " + where + " has " + std::to_string(found.size()) + " " +
                        cls.name);
    return component_node(*found[s.instance], text);
  }
  // Shows each candidate's own class beside its number, since a base class name may match
  // components of different derived classes.
  if (found.size() > 1) {
    std::string list;
    for (std::size_t k = 0; k < found.size(); ++k)
      list +=
          "\n  ." + cls.name + "#" + std::to_string(k) + " (" + found[k]->class_info().name + ")";
    throw ScriptError(text + " is ambiguous: " + where + " has " + std::to_string(found.size()) +
                      " " + cls.name + ":" + list);
  }
  return component_node(*found.front(), text);
}

// Replaces a node that holds a reference by the object or component referred to, and returns other
// nodes unchanged. The text stays that of the original path, so messages show what the script
// wrote.
Node PathResolver::lead_on(const Node& node) const {
  Object* target = nullptr;
  bool reference = false;
  if (node.kind == Node::Kind::Slot && node.type->kind == TypeKind::Ref) {
    reference = true;
    target = node.type->ref_get(node.slot);
  } else if (node.kind == Node::Kind::Property || node.kind == Node::Kind::Value) {
    // Whether a property holds an object shows only in its value, so the getter runs here.
    Observed v = read(node);
    if (auto p = std::get_if<Object*>(&v.value)) {
      reference = true;
      target = *p;
    }
  }
  // The flag tells a null reference from a value that is no reference at all; the target is null
  // in both cases.
  if (!reference) return node;
  if (!target) return missing(node.text, node.text + " is null");
  // A target that is not a scene object is taken to be a component.
  if (auto* o = dynamic_cast<SceneObject*>(target)) return object_node(*o, node.text);
  return component_node(static_cast<Component&>(*target), node.text);
}

// Gives the scene object a node belongs to, following a reference first. Null means there is none,
// which covers plain values and null references alike.
SceneObject* PathResolver::object_of(const Node& in) const {
  Node node = lead_on(in);
  if (node.kind == Node::Kind::Object) return static_cast<SceneObject*>(node.owner);
  if (node.kind == Node::Kind::Component) return &static_cast<Component*>(node.owner)->object();
  return nullptr;
}

Observed PathResolver::read(const Node& node) const {
  switch (node.kind) {
    case Node::Kind::Object:
    case Node::Kind::Component:
      return Observed(node.owner);
    case Node::Kind::Slot:
      try {
        return read_slot(*node.type, node.slot);
      } catch (const ScriptError& e) {
        // The slot reader does not know the path, so its error is thrown again with the path in
        // front.
        throw ScriptError(node.text + " " + e.what());
      }
    case Node::Kind::Property: {
      // The enum type and the rotation mark travel with the value, so whoever formats it can tell
      // an enum from a plain number.
      Observed v(node.property.get(*node.owner), node.property.enum_type);
      v.rotation = node.property.rotation;
      return v;
    }
    // Reading a Missing node does not throw: the caller gets a value that holds the reason and
    // decides what to do with it.
    case Node::Kind::Value:
    case Node::Kind::Missing:
      return node.value;
    case Node::Kind::Statics:
      throw ScriptError(node.text + " names a class: add one of its static fields");
    case Node::Kind::Children:
      throw ScriptError(node.text + " wants an index: child[i]");
  }
  return {};
}

void PathResolver::write(const Node& node, const Observed& value,
                         const ContentLookup& find_content) const {
  try {
    if (node.kind == Node::Kind::Slot)
      return write_slot(*node.type, node.slot, value, find_content);
    // A property without a setter skips this branch and ends at the last throw.
    if (node.kind == Node::Kind::Property && node.property.set) {
      if (value.is_missing()) throw ScriptError("no value to write: " + value.missing);
      return node.property.set(*node.owner, value.value);
    }
    // Thrown inside the try so that the handler puts the path in front, as for the other errors
    // here.
    if (node.kind == Node::Kind::Missing) throw ScriptError("cannot be set: " + node.value.missing);
  } catch (const ScriptError& e) {
    throw ScriptError(node.text + " " + e.what());
  }
  // Reached by what has no way to be written, such as a list's count. It stands outside the try
  // because it already names the path.
  throw ScriptError(node.text + " cannot be set");
}

}  // namespace vx::driver
