/*
 * Turns parsed JSON into objects in two passes. build walks the object tree recursively, making
 * objects and components and queuing a pending_ entry for each accepted component; apply_fields
 * then writes the field values and checks them. The passes can't be merged, since a reference may
 * name an object that stands later in the file. The queue points into the JSON document, so the
 * document must outlive apply_fields. A bad value is reported and skipped while reading goes on,
 * so one run can list many mistakes.
 */
#include "platform/content/scene_file_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "platform/content/asset_library.h"
#include "platform/scene/transform.h"

namespace vx {

namespace scene_file {

// Stops at the first key not allowed, so an object with several unknown keys gets one report. On
// success `unknown` is left as it was.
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

bool read_float(const json& v, float& out) { return json_float(v, out); }

std::string in_quotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

}  // namespace scene_file

using namespace scene_file;

// Returns null, after reading nothing below this object, when the entry is not an object, the
// limit is reached or its template fails. A null parent makes a root object. `slot` names the
// entry within its parent for messages, because its own name may not be known yet.
SceneObject* SceneFileReader::build(const json& obj, Transform* parent,
                                    const std::string& parent_path, std::string_view slot,
                                    std::string_view default_name) {
  if (!obj.is_object()) {
    wrong_type(parent_path, std::string(slot), "object", obj);
    return nullptr;
  }
  std::string name(default_name);
  if (auto it = obj.find("name"); it != obj.end()) {
    if (it->is_string())
      name = it->get<std::string>();
    else
      wrong_type(parent_path, std::string(slot) + ".name", "string", *it);
  }
  // The path serves messages only. Siblings with the same name share it, as no index is added.
  const std::string path = parent_path + "/" + name;
  std::string unknown;
  if (!only_keys(obj,
                 {"name", "tag", "layer", "active", "transform", "components", "children",
                  "template", "overrides"},
                 unknown)) {
    error(path, "", "unknown key " + in_quotes(unknown));
  }
  // Tested before creating: with a limit of 3, the fourth object is refused. too_many_ keeps the
  // message to one, though the callers' loops still come here for each remaining sibling.
  if (objects_ >= max_objects()) {
    if (!too_many_) error(path, "", "more than " + std::to_string(max_objects()) + " objects");
    too_many_ = true;
    return nullptr;
  }
  SceneObject* o = make_object(obj, parent, name, path);
  if (!o) return nullptr;
  // The order matters. Overrides come last so that their paths can also reach children added by
  // this entry, and so that their fields are queued after the entry's own and win where both set
  // the same field.
  read_properties(*o, obj, path);
  // For a template copy the last argument is true, so an entry changes the component that came
  // with the copy instead of adding a second.
  if (auto it = obj.find("components"); it != obj.end())
    read_components(*o, *it, path, obj.contains("template"));
  if (auto it = obj.find("children"); it != obj.end()) {
    if (!it->is_array()) {
      wrong_type(path, "children", "array", *it);
    } else {
      // A child that fails is left out and its siblings are still read. The result is not needed,
      // since the child is already attached to its parent.
      for (std::size_t i = 0; i < it->size(); ++i)
        build((*it)[i], &o->transform(), path, "children[" + std::to_string(i) + "]",
              "SceneObject");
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

// Each key is a path from the copy's root: "." for the root itself, or "./A/B" for an object below
// it. Each body may change properties and components but not names or children. A bad entry is
// skipped without affecting the others.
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
    // resolve_path accepted `rel`, so it is "." or starts with "./". For a copy at "/Hall/Radio",
    // "./Knob" loses its dot and gives "/Hall/Radio/Knob".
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

// Makes either one empty object or a copy of a whole template, and adds to objects_ what it made.
// Null means that nothing was created and the reason has been reported.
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
  // Mistakes inside the template file go straight into errors_ from a reader of its own, with its
  // own error count. Only the reason for having no template is reported against this object.
  SceneObject* original = loader_.load_template(tname, errors_, why);
  if (!original) {
    error(path, "template", why);
    return nullptr;
  }
  // Must follow load_template, which fills in the count; a name that was never loaded gives 0. The
  // whole copy is weighed before it is made: with a limit of 100 and 98 objects so far, a template
  // of 2 fits and one of 3 does not.
  const std::size_t copies = loader_.template_objects(tname);
  if (objects_ + copies > max_objects()) {
    if (!too_many_) error(path, "", "more than " + std::to_string(max_objects()) + " objects");
    too_many_ = true;
    return nullptr;
  }
  objects_ += copies;
  SceneObject& o = world_.copy(*original, parent);
  // `name` holds the default when the file gives none, so the key itself is tested to let an
  // unnamed copy keep its template's name.
  o.set_name(obj.contains("name") ? name : original->name());
  return &o;
}

// Touches only what the JSON mentions, which lets the same code serve new objects, template copies
// and overrides: an absent key keeps the value already there. A refused value also leaves the old
// one.
void SceneFileReader::read_properties(SceneObject& o, const json& obj, const std::string& path) {
  if (auto it = obj.find("tag"); it != obj.end()) {
    if (it->is_string())
      o.set_tag(it->get<std::string>());
    else
      wrong_type(path, "tag", "string", *it);
  }
  if (auto it = obj.find("layer"); it != obj.end()) {
    // The range is tested on the JSON number before it is converted, so a huge value can't wrap
    // into 0..31. A number written as 3.0 is refused, as it is not an integer in JSON.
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
    // The first letter is enough to tell the three keys apart; a further key in the loop would
    // need a letter of its own, or it would set the scale.
    if (key[0] == 'p')
      t.set_local_position(vec);
    else if (key[0] == 'r')
      t.set_local_euler(vec);
    else
      t.set_local_scale(vec);
  }
}

// With `merge`, an entry whose class the object already has changes that component; otherwise it
// adds one. Entries that name no usable class are reported and skipped, and the rest are still
// read.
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
    if (!c) c = add_component(o, *cls, path);
    if (!c) continue;
    if (auto en = entry.find("enabled"); en != entry.end()) {
      if (en->is_boolean())
        c->set_enabled(en->get<bool>());
      else
        wrong_type(path, cls_name + ".enabled", "bool", *en);
    }
    auto fields = entry.find("fields");
    // Queued even without "fields", so that apply_fields also checks a component left at its
    // defaults, for instance for a required reference that nobody set.
    pending_.push_back({c, fields == entry.end() ? nullptr : &*fields, path});
  }
}

// The search is by the unique base and not by `cls`, so two different classes that share such a
// base also exclude each other.
Component* SceneFileReader::add_component(SceneObject& o, const ClassInfo& cls,
                                          const std::string& path) {
  if (const ClassInfo* base = cls.unique_base()) {
    if (const Component* there = o.component(*base)) {
      error(path, cls.name,
            "only one " + base->name + " per object; it already has a " + there->class_info().name);
      return nullptr;
    }
  }
  return &o.add_component(cls);
}

// Accepts min to max numbers and leaves the places after the last one given untouched, which is
// how callers supply defaults. `out` needs room for max floats and may be partly written on
// failure.
bool SceneFileReader::read_vec(const json& v, float* out, std::size_t min, std::size_t max) {
  if (!v.is_array() || v.size() < min || v.size() > max) return false;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!read_float(v[i], out[i])) return false;
  return true;
}

// Runs after build has returned for the whole file. Components are handled in queue order, each
// one written first and then checked, so its checks see the values just read.
void SceneFileReader::apply_fields() {
  names_.clear();  // overrides looked names up while the hierarchy still grew
  for (const Pending& p : pending_) {
    const ClassInfo& cls = p.component->class_info();
    void* owner = static_cast<void*>(p.component);
    // Fields whose value was refused. They skip the field checks below, so that one mistake does
    // not also show up as, say, a missing reference.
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
    // Goes over the class's fields and not the JSON keys, because a field the file leaves out may
    // still be required.
    for (const FieldDesc& f : cls.record.fields) {
      if (!f.serialized() || failed.count(f.name)) continue;
      const std::string label = cls.name + "." + f.name;
      check_value(*f.type, f.get(owner), p.path, label, f.optional(), f.range);
      check_entries(f, owner, p.path, label);
    }
    check_parallel(p);
    run_checks(cls.name, owner, p.path, cls.name);
  }
}

// Writes `v` into `dst`, which must point to a value of the kind `type` describes. False means
// that the reason has been reported. Cases that `break` share the plain type message at the end,
// while those with a more exact message return by themselves.
bool SceneFileReader::read_value(const TypeDesc& type, const json& v, void* dst,
                                 const std::string& path, const std::string& label) {
  switch (type.kind) {
    case TypeKind::Bool:
      if (!v.is_boolean()) break;
      *static_cast<bool*>(dst) = v.get<bool>();
      return true;
    case TypeKind::Int:
      if (!v.is_number_integer()) break;
      // JSON integers can be wider than int: 3000000000 passes the integer test but is above
      // 2147483647, and converting it would change its value.
      if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        error(path, label, "integer out of range");
        return false;
      }
      *static_cast<int*>(dst) = v.get<int>();
      return true;
    case TypeKind::Float:
      if (read_float(v, *static_cast<float*>(dst))) return true;
      // read_float fails both for things that are not numbers and for numbers too large, such as
      // 1e39; only the latter get the range message.
      if (!v.is_number()) break;
      error(path, label, "number out of range of float: " + v.dump());
      return false;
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
      // Alpha starts at 1, so [1, 0, 0] is read as opaque red.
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
      // A number must equal a declared enumerator, so no value without a name gets in this way.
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
      // Resized before any element address is taken. The list takes the length of the JSON array,
      // even when some elements turn out bad.
      type.list_resize(dst, v.size());
      bool ok = true;
      // `&=` still reads the elements after a bad one, where && would stop. In a list of ints, [1,
      // "x", "y"] reports both [1] and [2].
      for (std::size_t i = 0; i < v.size(); ++i)
        ok &= read_value(*type.element, v[i], type.list_at(dst, i), path,
                         label + "[" + std::to_string(i) + "]");
      return ok;
    }
    case TypeKind::Record: {
      if (!v.is_object()) break;
      bool ok = true;
      // Members the JSON leaves out keep their values. Labels grow with the nesting, as in
      // "Shop.items[2].price", so a message points at the exact value.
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

}  // namespace vx
