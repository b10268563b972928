#include "platform/content/scene_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>

#include "platform/content/asset_library.h"
#include "platform/core/class_info.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace vx {

using nlohmann::json;

namespace {

bool only_keys(const json& object, std::initializer_list<std::string_view> allowed,
               std::string& unknown) {
  for (const auto& [key, value] : object.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
      unknown = key;
      return false;
    }
  }
  return true;
}

// Numbers that do not fit a float are refused rather than turned into infinities.
bool read_float(const json& v, float& out) {
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(d);
  return true;
}

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// "Name" or "Name[2]": the third of the siblings called Name.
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
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  name = seg.substr(0, open);
  return true;
}

std::map<std::string, std::vector<RecordCheck>, std::less<>>& checks() {
  static std::map<std::string, std::vector<RecordCheck>, std::less<>> c;
  return c;
}

}  // namespace

void add_content_check(std::string type_name, RecordCheck check) {
  checks()[std::move(type_name)].push_back(std::move(check));
}

// One file being read: pass one makes the objects and components, pass two sets the fields, once
// every object a path may name exists.
class SceneFileReader {
 public:
  SceneFileReader(ContentLoader& loader, std::string file, SceneId scene, ContentErrors& errors)
      : loader_(loader),
        world_(loader.world_),
        file_(std::move(file)),
        scene_(scene),
        errors_(errors) {}

  void set_template_root(SceneObject* root) { template_root_ = root; }
  std::size_t object_count() const { return objects_; }
  std::size_t max_objects() const { return loader_.limits_.max_objects; }

  SceneObject* build(const json& obj, Transform* parent, const std::string& parent_path,
                    std::string_view slot, std::string_view default_name);
  void apply_fields();

 private:
  struct Pending {
    Component* component;
    const json* fields;
    std::string path;
  };

  void error(const std::string& object, const std::string& field, std::string reason) {
    // A file that is wrong everywhere would otherwise list a million lines.
    if (++error_count_ > loader_.limits_.max_errors) {
      if (error_count_ == loader_.limits_.max_errors + 1)
        errors_.push_back({file_, "", "", "too many errors; the rest are not listed"});
      return;
    }
    errors_.push_back({file_, object, field, std::move(reason)});
  }
  void wrong_type(const std::string& path, const std::string& label, const char* want,
                  const json& got) {
    error(path, label, std::string("expected ") + want + ", got " + json_kind(got));
  }
  SceneObject* make_object(const json& obj, Transform* parent, const std::string& name,
                          const std::string& path);
  void read_properties(SceneObject& o, const json& obj, const std::string& path);
  void read_components(SceneObject& o, const json& list, const std::string& path, bool merge);
  bool read_vec(const json& v, float* out, std::size_t min, std::size_t max);
  bool read_value(const TypeDesc& type, const json& v, void* dst, const std::string& path,
                  const std::string& label);
  bool read_ref(const TypeDesc& type, const json& v, void* dst, const std::string& path,
                const std::string& label);
  // Scene paths from the scene root; template paths, and those of a copy's overrides, from the
  // root given.
  SceneObject* resolve_path(std::string_view path, std::string& why,
                           SceneObject* relative_to = nullptr);
  void read_overrides(SceneObject& copy, const json& overrides, const std::string& path);
  Transform* nth_named(const std::vector<Transform*>& siblings, std::string_view name,
                       std::size_t n);
  void check_required(const TypeDesc& type, void* value, const std::string& path,
                      const std::string& label, bool optional);
  void check_parallel(const Pending& p);
  void run_checks(const std::string& type, const void* value, const std::string& path,
                  const std::string& label) {
    auto it = checks().find(type);
    if (it == checks().end()) return;
    for (const auto& check : it->second)
      if (std::string why = check(value); !why.empty()) error(path, label, std::move(why));
  }

  ContentLoader& loader_;
  World& world_;
  std::string file_;
  SceneId scene_;
  ContentErrors& errors_;
  SceneObject* template_root_ = nullptr;
  std::vector<Pending> pending_;
  // Siblings by name, built on first use per sibling list, so that a file full of paths into
  // large flat lists reads in linear time. The hierarchy does not change while fields are set.
  using NameIndex = std::unordered_map<std::string_view, std::vector<Transform*>>;
  std::unordered_map<const std::vector<Transform*>*, NameIndex> names_;
  std::size_t objects_ = 0;
  std::size_t error_count_ = 0;
  bool too_many_ = false;
};

SceneObject* SceneFileReader::build(const json& obj, Transform* parent,
                                   const std::string& parent_path, std::string_view slot,
                                   std::string_view default_name) {
  if (!obj.is_object()) {
    wrong_type(parent_path, std::string(slot), "object", obj);
    return nullptr;
  }
  std::string unknown;
  if (!only_keys(obj,
                 {"name", "tag", "layer", "active", "transform", "components", "children",
                  "template", "overrides"},
                 unknown)) {
    error(parent_path, std::string(slot), "unknown key " + in_quotes(unknown));
  }
  std::string name(default_name);
  if (auto it = obj.find("name"); it != obj.end()) {
    if (it->is_string())
      name = it->get<std::string>();
    else
      wrong_type(parent_path, std::string(slot) + ".name", "string", *it);
  }
  const std::string path = parent_path + "/" + name;
  if (objects_ >= max_objects()) {
    if (!too_many_) error(path, "", "more than " + std::to_string(max_objects()) + " objects");
    too_many_ = true;
    return nullptr;
  }
  SceneObject* o = make_object(obj, parent, name, path);
  if (!o) return nullptr;
  read_properties(*o, obj, path);
  if (auto it = obj.find("components"); it != obj.end())
    read_components(*o, *it, path, obj.contains("template"));
  if (auto it = obj.find("children"); it != obj.end()) {
    if (!it->is_array()) {
      wrong_type(path, "children", "array", *it);
    } else {
      for (std::size_t i = 0; i < it->size(); ++i)
        build((*it)[i], &o->transform(), path, "children[" + std::to_string(i) + "]", "SceneObject");
    }
  }
  if (auto it = obj.find("overrides"); it != obj.end()) {
    if (obj.contains("template"))
      read_overrides(*o, *it, path);
    else
      error(path, "overrides", "only a template copy has overrides");
  }
  return o;
}

void SceneFileReader::read_overrides(SceneObject& copy, const json& overrides,
                                     const std::string& path) {
  if (!overrides.is_object()) {
    wrong_type(path, "overrides", "object", overrides);
    return;
  }
  for (const auto& [rel, body] : overrides.items()) {
    std::string why;
    SceneObject* target = resolve_path(rel, why, &copy);
    if (!target) {
      error(path, "overrides", "bad path " + in_quotes(rel) + ": " + why);
      continue;
    }
    const std::string target_path = rel == "." ? path : path + rel.substr(1);
    if (!body.is_object()) {
      wrong_type(target_path, "", "object", body);
      continue;
    }
    std::string unknown;
    if (!only_keys(body, {"tag", "layer", "active", "transform", "components"}, unknown))
      error(target_path, "", "unknown key " + in_quotes(unknown));
    read_properties(*target, body, target_path);
    if (auto it = body.find("components"); it != body.end())
      read_components(*target, *it, target_path, true);
  }
}

SceneObject* SceneFileReader::make_object(const json& obj, Transform* parent,
                                         const std::string& name, const std::string& path) {
  auto t = obj.find("template");
  if (t == obj.end()) {
    ++objects_;
    SceneObject& o = world_.create_object(name, scene_);
    if (parent) o.transform().set_parent(parent, false);
    return &o;
  }
  if (!t->is_string()) {
    wrong_type(path, "template", "string", *t);
    return nullptr;
  }
  const std::string tname = t->get<std::string>();
  std::string why;
  SceneObject* original = loader_.load_template(tname, errors_, why);
  if (!original) {
    error(path, "template", why);
    return nullptr;
  }
  const std::size_t copies = loader_.template_objects(tname);
  if (objects_ + copies > max_objects()) {
    if (!too_many_) error(path, "", "more than " + std::to_string(max_objects()) + " objects");
    too_many_ = true;
    return nullptr;
  }
  objects_ += copies;
  SceneObject& o = world_.copy(*original, parent);
  o.set_name(obj.contains("name") ? name : original->name());
  return &o;
}

void SceneFileReader::read_properties(SceneObject& o, const json& obj, const std::string& path) {
  if (auto it = obj.find("tag"); it != obj.end()) {
    if (it->is_string())
      o.set_tag(it->get<std::string>());
    else
      wrong_type(path, "tag", "string", *it);
  }
  if (auto it = obj.find("layer"); it != obj.end()) {
    if (it->is_number_integer() && *it >= 0 && *it <= 31)
      o.set_layer(it->get<int>());
    else
      error(path, "layer", std::string("expected an integer 0..31, got ") + json_kind(*it));
  }
  if (auto it = obj.find("active"); it != obj.end()) {
    if (it->is_boolean())
      o.set_active(it->get<bool>());
    else
      wrong_type(path, "active", "bool", *it);
  }
  auto tr = obj.find("transform");
  if (tr == obj.end()) return;
  if (!tr->is_object()) {
    wrong_type(path, "transform", "object", *tr);
    return;
  }
  std::string unknown;
  if (!only_keys(*tr, {"position", "rotation", "scale"}, unknown))
    error(path, "transform", "unknown key " + in_quotes(unknown));
  Transform& t = o.transform();
  for (const char* key : {"position", "rotation", "scale"}) {
    auto it = tr->find(key);
    if (it == tr->end()) continue;
    float v[3];
    if (!read_vec(*it, v, 3, 3)) {
      error(path, std::string("transform.") + key,
            std::string("expected [x, y, z], got ") + json_kind(*it));
      continue;
    }
    const glm::vec3 vec(v[0], v[1], v[2]);
    if (key[0] == 'p')
      t.set_local_position(vec);
    else if (key[0] == 'r')
      t.set_local_euler(vec);
    else
      t.set_local_scale(vec);
  }
}

void SceneFileReader::read_components(SceneObject& o, const json& list, const std::string& path,
                                      bool merge) {
  if (!list.is_array()) {
    wrong_type(path, "components", "array", list);
    return;
  }
  for (std::size_t i = 0; i < list.size(); ++i) {
    const json& entry = list[i];
    const std::string slot = "components[" + std::to_string(i) + "]";
    if (!entry.is_object()) {
      wrong_type(path, slot, "object", entry);
      continue;
    }
    std::string unknown;
    if (!only_keys(entry, {"type", "enabled", "fields"}, unknown))
      error(path, slot, "unknown key " + in_quotes(unknown));
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) {
      error(path, slot, "a component needs a \"type\" naming its class");
      continue;
    }
    const std::string cls_name = type->get<std::string>();
    const ClassInfo* cls = ClassRegistry::find(cls_name);
    if (!cls) {
      error(path, cls_name, "unknown component class");
      continue;
    }
    if (cls == &Transform::class_desc()) {
      error(path, cls_name, "the transform is set through \"transform\"");
      continue;
    }
    if (!cls->create) {
      error(path, cls_name, "abstract class");
      continue;
    }
    Component* c = merge ? o.component(*cls) : nullptr;
    if (!c) c = &o.add_component(*cls);
    if (auto en = entry.find("enabled"); en != entry.end()) {
      if (en->is_boolean())
        c->set_enabled(en->get<bool>());
      else
        wrong_type(path, cls_name + ".enabled", "bool", *en);
    }
    auto fields = entry.find("fields");
    pending_.push_back({c, fields == entry.end() ? nullptr : &*fields, path});
  }
}

bool SceneFileReader::read_vec(const json& v, float* out, std::size_t min, std::size_t max) {
  if (!v.is_array() || v.size() < min || v.size() > max) return false;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!read_float(v[i], out[i])) return false;
  return true;
}

void SceneFileReader::apply_fields() {
  names_.clear();  // overrides looked names up while the hierarchy still grew
  for (const Pending& p : pending_) {
    const ClassInfo& cls = p.component->class_info();
    void* owner = static_cast<void*>(p.component);
    std::set<std::string> failed;
    if (p.fields && !p.fields->is_object()) {
      wrong_type(p.path, cls.name + ".fields", "object", *p.fields);
    } else if (p.fields) {
      for (const auto& [key, value] : p.fields->items()) {
        const std::string label = cls.name + "." + key;
        const FieldDesc* f = cls.find_field(key);
        if (!f || !f->serialized()) {
          error(p.path, label, "unknown field");
          continue;
        }
        if (!read_value(*f->type, value, f->get(owner), p.path, label)) failed.insert(key);
      }
    }
    for (const FieldDesc& f : cls.record.fields)
      if (f.serialized() && !failed.count(f.name))
        check_required(*f.type, f.get(owner), p.path, cls.name + "." + f.name, f.optional());
    check_parallel(p);
    run_checks(cls.name, owner, p.path, cls.name);
  }
}

bool SceneFileReader::read_value(const TypeDesc& type, const json& v, void* dst,
                                 const std::string& path, const std::string& label) {
  switch (type.kind) {
    case TypeKind::Bool:
      if (!v.is_boolean()) break;
      *static_cast<bool*>(dst) = v.get<bool>();
      return true;
    case TypeKind::Int:
      if (!v.is_number_integer()) break;
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        error(path, label, "integer out of range");
        return false;
      }
      *static_cast<int*>(dst) = v.get<int>();
      return true;
    case TypeKind::Float:
      if (!read_float(v, *static_cast<float*>(dst))) break;
      return true;
    case TypeKind::String:
      if (!v.is_string()) break;
      *static_cast<std::string*>(dst) = v.get<std::string>();
      return true;
    case TypeKind::Vec2: {
      float f[2];
      if (!read_vec(v, f, 2, 2)) {
        wrong_type(path, label, "[x, y]", v);
        return false;
      }
      *static_cast<glm::vec2*>(dst) = {f[0], f[1]};
      return true;
    }
    case TypeKind::Vec3: {
      float f[3];
      if (!read_vec(v, f, 3, 3)) {
        wrong_type(path, label, "[x, y, z]", v);
        return false;
      }
      *static_cast<glm::vec3*>(dst) = {f[0], f[1], f[2]};
      return true;
    }
    case TypeKind::Color: {
      float f[4] = {1, 1, 1, 1};
      if (!read_vec(v, f, 3, 4)) {
        wrong_type(path, label, "[r, g, b, a]", v);
        return false;
      }
      *static_cast<Color*>(dst) = {f[0], f[1], f[2], f[3]};
      return true;
    }
    case TypeKind::Enum: {
      if (v.is_string()) {
        for (const auto& [n, i] : type.enumerators) {
          if (n == v.get_ref<const std::string&>()) {
            type.enum_set(dst, i);
            return true;
          }
        }
        error(path, label, "unknown value " + in_quotes(v.get<std::string>()) + " of " + type.name);
        return false;
      }
      if (!v.is_number_integer()) break;
      for (const auto& [n, i] : type.enumerators) {
        if (v == i) {
          type.enum_set(dst, i);
          return true;
        }
      }
      error(path, label, "no value " + v.dump() + " in " + type.name);
      return false;
    }
    case TypeKind::Ref:
      return read_ref(type, v, dst, path, label);
    case TypeKind::Asset: {
      if (v.is_null()) {
        type.asset_set(dst, nullptr);
        return true;
      }
      if (!v.is_string()) break;
      std::string why;
      auto asset = loader_.assets_.get(type.name, v.get<std::string>(), &why);
      if (!asset) {
        error(path, label, why);
        return false;
      }
      if (!type.asset_set(dst, asset)) {
        error(path, label, in_quotes(asset->name) + " is not a " + type.name);
        return false;
      }
      return true;
    }
    case TypeKind::List: {
      if (!v.is_array()) break;
      type.list_resize(dst, v.size());
      bool ok = true;
      for (std::size_t i = 0; i < v.size(); ++i)
        ok &= read_value(*type.element, v[i], type.list_at(dst, i), path,
                         label + "[" + std::to_string(i) + "]");
      return ok;
    }
    case TypeKind::Record: {
      if (!v.is_object()) break;
      bool ok = true;
      for (const auto& [key, value] : v.items()) {
        const FieldDesc* f = type.find_field(key);
        if (!f || !f->serialized()) {
          error(path, label + "." + key, "unknown field");
          ok = false;
          continue;
        }
        ok &= read_value(*f->type, value, f->get(dst), path, label + "." + key);
      }
      return ok;
    }
  }
  wrong_type(path, label, type.name.c_str(), v);
  return false;
}

bool SceneFileReader::read_ref(const TypeDesc& type, const json& v, void* dst,
                               const std::string& path, const std::string& label) {
  if (v.is_null()) {
    type.ref_set(dst, nullptr);
    return true;
  }
  // "/A/B", {"path": "/A/B", "component": "Shop"}, {"template": "Radio"} (with "component" too).
  const json* where = &v;
  std::string component = type.target_class;
  bool from_template = false;
  if (v.is_object()) {
    std::string unknown;
    const auto p = v.find("path");
    const auto t = v.find("template");
    const auto c = v.find("component");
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
    error(path, label, "name the component: {\"path\": P, \"component\": CLASS}");
    return false;
  } else if (component != "SceneObject") {
    const ClassInfo* cls = ClassRegistry::find(component);
    Component* found = cls ? target->component(*cls) : nullptr;
    if (!cls && component == type.target_class) {
      // A base class that is not registered (abstract): the first component that fits.
      for (const auto& c : target->components()) {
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
  if (!type.ref_set(dst, object)) {
    error(path, label, component + " is not a " + type.target_class);
    return false;
  }
  return true;
}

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

void SceneFileReader::check_required(const TypeDesc& type, void* value, const std::string& path,
                                     const std::string& label, bool optional) {
  switch (type.kind) {
    case TypeKind::Ref:
      if (!optional && !type.ref_get(value)) error(path, label, "missing required reference");
      return;
    case TypeKind::List: {
      const std::size_t n = type.list_size(value);
      for (std::size_t i = 0; i < n; ++i)
        check_required(*type.element, type.list_at(value, i), path,
                       label + "[" + std::to_string(i) + "]", optional);
      return;
    }
    case TypeKind::Record:
      for (const FieldDesc& f : type.fields)
        if (f.serialized())
          check_required(*f.type, f.get(value), path, label + "." + f.name,
                         optional || f.optional());
      run_checks(type.name, value, path, label);
      return;
    default:
      return;
  }
}

void SceneFileReader::check_parallel(const Pending& p) {
  const ClassInfo& cls = p.component->class_info();
  void* owner = static_cast<void*>(p.component);
  for (const auto& [longer, shorter] : cls.parallel) {
    const FieldDesc* a = cls.find_field(longer);
    const FieldDesc* b = cls.find_field(shorter);
    if (!a || !b || a->type->kind != TypeKind::List || b->type->kind != TypeKind::List) {
      error(p.path, cls.name + "." + longer,
            "declared parallel to " + shorter + " but they are not both list fields");
      continue;
    }
    const std::size_t na = a->type->list_size(a->get(owner));
    const std::size_t nb = b->type->list_size(b->get(owner));
    if (na < nb)
      error(
          p.path, cls.name + "." + longer,
          std::to_string(na) + " entries, fewer than the " + std::to_string(nb) + " of " + shorter);
  }
}

ContentLoader::ContentLoader(World& world, AssetLibrary& assets, std::filesystem::path root)
    : world_(world), assets_(assets), root_(std::move(root)) {}

std::filesystem::path ContentLoader::root() const { return root_.empty() ? content_root() : root_; }

ContentErrors ContentLoader::load(std::string_view name, SceneId scene) {
  const std::string label = "scenes/" + std::string(name) + ".json";
  if (!safe_content_name(name)) return {{label, "", "", "bad scene name"}};
  std::string why;
  auto doc = read_json_file(root() / label, limits_, why);
  if (!doc) return {{label, "", "", why}};
  return load_document(label, *doc, scene, name);
}

ContentErrors ContentLoader::load_scene_text(std::string_view file_label, std::string_view text,
                                             SceneId scene, std::string_view expected_name) {
  std::string why;
  auto doc = parse_json(text, limits_, why);
  if (!doc) return {{std::string(file_label), "", "", why}};
  return load_document(file_label, *doc, scene, expected_name);
}

ContentErrors ContentLoader::load_document(std::string_view file_label, const json& doc,
                                           SceneId scene, std::string_view expected_name) {
  ContentErrors errors;
  const std::string file(file_label);
  if (!doc.is_object()) {
    errors.push_back({file, "", "", std::string("expected a scene object, got ") + json_kind(doc)});
    return errors;
  }
  std::string unknown;
  if (!only_keys(doc, {"name", "objects"}, unknown))
    errors.push_back({file, "", "", "unknown key " + in_quotes(unknown)});
  if (auto it = doc.find("name"); it != doc.end()) {
    if (!it->is_string())
      errors.push_back({file, "", "name", std::string("expected string, got ") + json_kind(*it)});
    else if (!expected_name.empty() && *it != expected_name)
      errors.push_back({file, "", "name",
                        "scene " + in_quotes(it->get<std::string>()) +
                            " does not match its file name " + in_quotes(expected_name)});
  }
  auto objects = doc.find("objects");
  if (objects == doc.end() || !objects->is_array()) {
    errors.push_back({file, "", "objects", "a scene needs an \"objects\" array"});
    return errors;
  }
  const SceneId previous = world_.active_scene();
  // Template copies without a parent land in the active scene.
  world_.set_active_scene(scene);
  {
    World::LoadBatch batch(world_);
    SceneFileReader reader(*this, file, scene, errors);
    for (std::size_t i = 0; i < objects->size(); ++i)
      reader.build((*objects)[i], nullptr, "", "objects[" + std::to_string(i) + "]", "SceneObject");
    reader.apply_fields();
  }
  if (world_.scene(previous)) world_.set_active_scene(previous);
  return errors;
}

Transform& ContentLoader::template_holder() {
  if (SceneObject* h = holder_.get()) return h->transform();
  // Templates hang under one inactive object, so nothing in them ever wakes, while their own
  // active flags (copied with them) stay as authored.
  World::LoadBatch batch(world_);
  SceneObject& h = world_.create_object("Templates", kTemplateScene);
  h.set_active(false);
  holder_ = Ref<SceneObject>(&h);
  return h.transform();
}

SceneObject* ContentLoader::load_template(std::string_view name, ContentErrors& errors,
                                         std::string& why) {
  auto it = templates_.find(name);
  if (it != templates_.end()) {
    Template& t = it->second;
    if (t.loading) {
      why = "template " + in_quotes(name) + " contains itself";
      return nullptr;
    }
    if (t.failed) {
      why = "template " + in_quotes(name) + " did not load";
      return nullptr;
    }
    if (SceneObject* root = t.root.get()) return root;
    templates_.erase(it);  // the world was cleared: read it again
  }
  const std::string label = "templates/" + std::string(name) + ".json";
  std::error_code ec;
  if (!safe_content_name(name) || !std::filesystem::is_regular_file(root() / label, ec)) {
    why = "no template " + in_quotes(name);
    return nullptr;
  }
  Template& t = templates_[std::string(name)];
  std::string read_error;
  auto doc = read_json_file(root() / label, limits_, read_error);
  if (!doc) {
    errors.push_back({label, "", "", read_error});
    t.failed = true;
    why = "template " + in_quotes(name) + " did not load";
    return nullptr;
  }
  t.loading = true;
  SceneObject* root = nullptr;
  std::size_t count = 0;
  {
    World::LoadBatch batch(world_);
    Transform& holder = template_holder();
    SceneFileReader reader(*this, label, kTemplateScene, errors);
    root = reader.build(*doc, &holder, "", "", name);
    reader.set_template_root(root);
    reader.apply_fields();
    count = reader.object_count();
  }
  t.loading = false;  // std::map: nested reads left the entry where it was
  t.root = Ref<SceneObject>(root);
  t.objects = count;
  if (!root) {
    t.failed = true;
    why = "template " + in_quotes(name) + " did not load";
  }
  return root;
}

std::size_t ContentLoader::template_objects(std::string_view name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? 0 : it->second.objects;
}

SceneObject* ContentLoader::find_template(std::string_view name, ContentErrors* errors) {
  ContentErrors sink;
  std::string why;
  return load_template(name, errors ? *errors : sink, why);
}

std::vector<std::string> ContentLoader::template_names() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root() / "templates", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vx
