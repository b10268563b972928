/*
 * Reads each template file on first use and keeps the result in templates_, so that later requests
 * get the same root object. An entry is marked loading while its file is being built, then holds
 * either a root or the failed mark, which stops further reads of that file. The objects live under
 * one inactive holder in the template scene. Errors inside a file go to the caller's list, while
 * `why` tells the requester why it got null.
 */
#include <algorithm>
#include <filesystem>

#include "platform/content/file_kind.h"
#include "platform/content/scene_file_reader.h"

namespace vx {

using namespace scene_file;

Transform& ContentLoader::template_holder() {
  if (SceneObject* h = holder_.get()) return h->transform();
  // Templates hang under one inactive object, so nothing in them ever wakes, while their own
  // active flags (copied with them) stay as authored.
  World::LoadBatch batch(world_);
  SceneObject& h = world_.create_object("Templates", kTemplateScene);
  // Must happen before the batch closes, or the holder would wake as an active object.
  h.set_active(false);
  holder_ = Ref<SceneObject>(&h);
  return h.transform();
}

SceneObject* ContentLoader::load_template(std::string_view name, ContentErrors& errors,
                                          std::string& why) {
  auto it = templates_.find(name);
  if (it != templates_.end()) {
    Template& t = it->second;
    // Reached when a build asks for a template still being built: A holds B, B holds A, and the
    // second request for A finds its entry loading. Without this the reads would recurse without
    // end.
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
  if (!safe_content_name(name)) {
    why = "no template " + in_quotes(name);
    return nullptr;
  }
  // Checked before an entry is made, so a missing file is not remembered as failed and a later
  // request looks again.
  if (std::string problem = file_kind_problem(root() / label); !problem.empty()) {
    why = problem == "no such file" ? "no template " + in_quotes(name)
                                    : "template " + in_quotes(name) + ": '" +
                                          (root() / label).string() + "' is " + problem;
    return nullptr;
  }
  Template& t = templates_[std::string(name)];
  std::string read_error;
  JsonPlace place;
  auto doc = read_document(label, read_error, &place);
  if (!doc) {
    errors.push_back({label, place.object, place.field, read_error});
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
    // Paths in a template resolve from its root, so the root must be known before the fields are
    // set.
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
  // With the error code given, a missing folder yields an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(root() / "templates", ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vx
