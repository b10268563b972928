#pragma once

// The reader of one scene or template file, shared by the files that make up the content loader:
// scene_file_reader.cpp (objects, components and field values), scene_file_refs.cpp (paths and
// references), scene_file_checks.cpp (required references, list lengths, record checks) and
// scene_file_templates.cpp (the template cache). Not for use outside them.

#include <cstddef>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/content/scene_file.h"
#include "platform/core/class_info.h"
#include "platform/scene/world.h"

namespace vx {
namespace scene_file {

using nlohmann::json;

bool only_keys(const json& object, std::initializer_list<std::string_view> allowed,
               std::string& unknown);
// Numbers that do not fit a float are refused rather than turned into infinities.
bool read_float(const json& v, float& out);
std::string in_quotes(std::string_view s);
// "Name" or "Name[2]": the third of the siblings called Name.
bool split_segment(std::string_view seg, std::string_view& name, std::size_t& index);
std::map<std::string, std::vector<RecordCheck>, std::less<>>& checks();

}  // namespace scene_file

// One file being read: pass one makes the objects and components, pass two sets the fields, once
// every object a path may name exists.
class SceneFileReader {
  using json = nlohmann::json;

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
  // Required references are set and ints lie in their field's range.
  void check_value(const TypeDesc& type, void* value, const std::string& path,
                   const std::string& label, bool optional, const std::optional<IntRange>& range);
  void check_entries(const FieldDesc& f, void* owner, const std::string& path,
                     const std::string& label);
  void check_parallel(const Pending& p);
  // Adds a component of `cls` to `o`, or says why a second one of its kind is not allowed.
  Component* add_component(SceneObject& o, const ClassInfo& cls, const std::string& path);
  void run_checks(const std::string& type, const void* value, const std::string& path,
                  const std::string& label);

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

}  // namespace vx
