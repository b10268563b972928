/*
 * Turns the references in a file into pointers. read_ref works out which object is meant, through
 * resolve_path or the template cache, then picks the object or one of its components and stores it
 * through the field's type. resolve_path walks one name at a time, using split_segment to read
 * each name and nth_named to find it among its siblings. The sibling index in names_ is kept
 * between lookups, so it must be cleared after the hierarchy changes.
 */
#include <charconv>

#include "platform/content/scene_file_reader.h"
#include "platform/scene/transform.h"

namespace vx {

namespace scene_file {

// "Lamp" gives index 0 and "Lamp[2]" gives index 2. The last bracket counts, so an object really
// named "Box[0]" is reached as "Box[0][0]". "Lamp[]" and "Lamp[x]" are malformed, while "Lamp]"
// without an opening bracket is taken as a plain name.
bool split_segment(std::string_view seg, std::string_view& name, std::size_t& index) {
  index = 0;
  name = seg;
  if (seg.empty()) return false;
  if (seg.back() != ']') return true;
  const std::size_t open = seg.rfind('[');
  if (open == std::string_view::npos) return true;
  const std::string_view digits = seg.substr(open + 1, seg.size() - open - 2);
  if (digits.empty() || digits.size() > 6) return false;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  // from_chars stops quietly at the first character that is not a digit, so "1x" is caught only by
  // checking that it reached the end.
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  name = seg.substr(0, open);
  return true;
}

}  // namespace scene_file

using namespace scene_file;

bool SceneFileReader::read_ref(const TypeDesc& type, const json& v, void* dst,
                               const std::string& path, const std::string& label) {
  if (v.is_null()) {
    type.ref_set(dst, nullptr);
    return true;
  }
  // "/A/B", {"path": "/A/B", "component": "Shop"}, {"template": "Radio"} (with "component" too).
  const json* where = &v;
  // The short form names no component, so the field's own target class decides what is taken from
  // the object.
  std::string component = type.target_class;
  bool from_template = false;
  if (v.is_object()) {
    std::string unknown;
    const auto p = v.find("path");
    const auto t = v.find("template");
    const auto c = v.find("component");
    // The two "is missing" tests are equal when both keys are there or neither is; exactly one of
    // them must be given.
    if (!only_keys(v, {"path", "template", "component"}, unknown) ||
        (p == v.end()) == (t == v.end()) || (c != v.end() && !c->is_string())) {
      wrong_type(path, label, "a path, {\"path\": P, \"component\": C} or {\"template\": NAME}", v);
      return false;
    }
    from_template = t != v.end();
    where = from_template ? &*t : &*p;
    if (c != v.end()) component = c->get<std::string>();
  }
  if (!where->is_string()) {
    wrong_type(path, label, "a path, {\"path\": P, \"component\": C} or {\"template\": NAME}", v);
    return false;
  }
  const std::string name = where->get<std::string>();
  std::string what = from_template ? "template " + in_quotes(name) : in_quotes(name);
  std::string why;
  // A template reference points at the cached original and not at a copy of it.
  SceneObject* target =
      from_template ? loader_.load_template(name, errors_, why) : resolve_path(name, why);
  if (!target) {
    error(path, label, from_template ? why : "bad path " + what + ": " + why);
    return false;
  }
  Object* object = target;
  if (component == "Transform") {
    object = &target->transform();
  } else if (component == "Component") {
    // "Component" alone does not say which one is meant. A field of that type therefore needs the
    // object form with a class.
    error(path, label, "name the component: {\"path\": P, \"component\": CLASS}");
    return false;
  } else if (component != "SceneObject") {
    const ClassInfo* cls = ClassRegistry::find(component);
    Component* found = cls ? target->component(*cls) : nullptr;
    if (!cls && component == type.target_class) {
      // A base class that is not registered (abstract): the first component that fits.
      for (const auto& c : target->components()) {
        // ref_set doubles as the type test here: it returns false for a component that does not
        // fit, and the loop goes on to the next.
        if (!c->is_destroying() && type.ref_set(dst, c.get())) {
          found = c.get();
          break;
        }
      }
    } else if (!cls) {
      error(path, label, "unknown component class " + in_quotes(component));
      return false;
    }
    if (!found) {
      error(path, label, what + " has no " + component);
      return false;
    }
    object = found;
  }
  // Catches a component that exists on the object but is not of the class the field holds.
  if (!type.ref_set(dst, object)) {
    error(path, label, component + " is not a " + type.target_class);
    return false;
  }
  return true;
}

// Finds the n-th sibling called `name`, counting from 0 in list order: among Lamp, Door, Lamp,
// number 1 is the third entry. The index is keyed by the address of the list, so pass the
// hierarchy's own vector, not a temporary copy.
Transform* SceneFileReader::nth_named(const std::vector<Transform*>& siblings,
                                      std::string_view name, std::size_t n) {
  auto [entry, made] = names_.try_emplace(&siblings);
  if (made)
    for (Transform* t : siblings) entry->second[t->name()].push_back(t);
  auto it = entry->second.find(name);
  return it != entry->second.end() && n < it->second.size() ? it->second[n] : nullptr;
}

SceneObject* SceneFileReader::resolve_path(std::string_view path, std::string& why,
                                           SceneObject* relative_to) {
  std::string_view rest;
  Transform* at = nullptr;
  const std::vector<Transform*>* level = nullptr;
  std::string where;
  // A root passed in wins over the template's, so overrides start at the copy they belong to.
  if (!relative_to) relative_to = template_root_;
  if (relative_to) {
    if (path == ".") return relative_to;
    if (path.substr(0, 2) != "./") {
      why = template_root_ ? "paths inside a template start with \"./\""
                           : "paths inside a copy start with \"./\"";
      return nullptr;
    }
    rest = path.substr(2);
    at = &relative_to->transform();
    level = &at->children();
    where = ".";
  } else {
    if (path.size() < 2 || path.front() != '/') {
      why = "paths start with \"/\" and the name of a root object";
      return nullptr;
    }
    const SceneInfo* scene = world_.scene(scene_);
    static const std::vector<Transform*> none;
    level = scene ? &scene->roots : &none;
    rest = path.substr(1);
  }
  // "/Hall/Lamp[1]" takes "Hall" from the roots, then "Lamp[1]" from its children, and returns
  // there as no slash is left. A trailing slash leaves an empty last name, which is refused.
  while (true) {
    const std::size_t slash = rest.find('/');
    const std::string_view seg = rest.substr(0, slash);
    std::string_view name;
    std::size_t index = 0;
    if (!split_segment(seg, name, index)) {
      why = "empty or malformed name " + in_quotes(seg);
      return nullptr;
    }
    Transform* next = nth_named(*level, name, index);
    if (!next) {
      // `at` is still null only while looking among the scene's roots.
      why = at ? "no object " + in_quotes(seg) + " under " + where
               : "no root object " + in_quotes(seg);
      return nullptr;
    }
    at = next;
    level = &at->children();
    where += "/" + std::string(seg);
    if (slash == std::string_view::npos) return &at->object();
    rest = rest.substr(slash + 1);
  }
}

}  // namespace vx
