/*
 * Turns scene text into objects of the world and a list of errors. A load by name checks the name,
 * takes the document from the prefetched ones or from disk, checks its outer shape and hands the
 * entries of "objects" to a SceneFileReader, which builds them all before it sets fields. Text
 * already in memory joins the same path once parsed. Prefetched documents are keyed by label, such
 * as "scenes/Name.json", so prefetching and loading must form that label the same way.
 */
#include "platform/content/scene_file_reader.h"

namespace vx {

using namespace scene_file;

ContentLoader::ContentLoader(World& world, AssetLibrary& assets, std::filesystem::path root)
    : world_(world), assets_(assets), root_(std::move(root)) {}

std::filesystem::path ContentLoader::root() const { return root_.empty() ? content_root() : root_; }

ContentErrors ContentLoader::load(std::string_view name, SceneId scene) {
  const std::string label = "scenes/" + std::string(name) + ".json";
  if (!safe_content_name(name)) return {{label, "", "", "bad scene name"}};
  std::string why;
  JsonPlace place;
  auto doc = read_document(label, why, &place);
  if (!doc) return {{label, place.object, place.field, why}};
  return load_document(label, *doc, scene, name);
}

void ContentLoader::prefetch(const std::vector<std::string>& scenes) {
  std::vector<std::string> labels;
  for (const std::string& name : scenes)
    if (safe_content_name(name)) labels.push_back("scenes/" + name + ".json");
  std::vector<std::string> templates;
  for (const std::string& name : template_names())
    templates.push_back("templates/" + name + ".json");
  const std::filesystem::path base = root();
  const JsonLimits limits = limits_;
  // Captures copies rather than `this`: the parse runs on other threads, and a later set_root or
  // set_limits neither races with it nor changes what it reads.
  auto parse = [base, limits](const std::string& label) {
    Parsed p;
    p.doc = read_json_file(base / label, limits, p.why, &p.place);
    return p;
  };
  // A scene on a thread each (the workshop's is most of the text), the templates on one more.
  for (const std::string& label : labels)
    prefetched_.insert_or_assign(label, std::async(std::launch::async, parse, label));
  auto all_templates = std::async(std::launch::async, [parse, templates] {
                         std::map<std::string, Parsed> out;
                         for (const std::string& label : templates)
                           out.emplace(label, parse(label));
                         return out;
                       }).share();
  // One thread parses all the templates, yet each label needs a future of its own. These deferred
  // ones start no thread: get() waits on the calling thread until the whole set is parsed, then
  // copies out one entry. at() finds it because the map was filled from the same list.
  for (const std::string& label : templates)
    prefetched_.insert_or_assign(label, std::async(std::launch::deferred, [all_templates, label] {
                                   return all_templates.get().at(label);
                                 }));
}

std::optional<nlohmann::json> ContentLoader::read_document(const std::string& label,
                                                           std::string& why, JsonPlace* place) {
  // The entry is erased once taken, so a second read of the same label goes to disk.
  if (auto it = prefetched_.find(label); it != prefetched_.end()) {
    Parsed p = it->second.get();  // moved out: the workshop's document is large
    prefetched_.erase(it);
    why = p.why;
    if (place) *place = p.place;
    return std::move(p.doc);
  }
  return read_json_file(root() / label, limits_, why, place);
}

ContentErrors ContentLoader::load_scene_text(std::string_view file_label, std::string_view text,
                                             SceneId scene, std::string_view expected_name) {
  std::string why;
  JsonPlace place;
  auto doc = parse_json(text, limits_, why, &place);
  if (!doc) return {{std::string(file_label), place.object, place.field, why}};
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
  // The name is optional, and a wrong one is only reported: the objects are still built.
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
    // Declared before the reader, so it closes after the fields are set and the reader is gone,
    // but before the previous scene is made active again. Unless an outer batch is open, the
    // objects wake at that point, with `scene` still active.
    World::LoadBatch batch(world_);
    // The reader's pending entries point into `doc`, so the document has to outlive it.
    SceneFileReader reader(*this, file, scene, errors);
    for (std::size_t i = 0; i < objects->size(); ++i)
      reader.build((*objects)[i], nullptr, "", "objects[" + std::to_string(i) + "]", "SceneObject");
    reader.apply_fields();
  }
  if (world_.scene(previous)) world_.set_active_scene(previous);
  return errors;
}

}  // namespace vx
