#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/content_error.h"
#include "platform/content/content_json.h"
#include "platform/core/ref.h"
#include "platform/scene/scene_object.h"

namespace vx {

class AssetLibrary;
class World;

// A check the reflection cannot express (a binding's operation exists on its target, say), run on
// every record or component of the named type read from content once its fields are set. A
// non-empty result is the reason of an error at that value.
using RecordCheck = std::function<std::string(const void* value)>;
void add_content_check(std::string type_name, RecordCheck check);

struct ContentLimits : JsonLimits {
  std::size_t max_objects = 20000;  // per file, template copies included
  std::size_t max_errors = 100;     // listed per file
};

// Reads scene files (ROOT/scenes/NAME.json) and template files (ROOT/templates/NAME.json) into a
// world; docs/content.md describes both. Templates are read once into the world's template scene
// and stay there, cached by name, across scene loads.
class ContentLoader {
 public:
  ContentLoader(World& world, AssetLibrary& assets, std::filesystem::path root = {});

  std::filesystem::path root() const;  // content_root() unless given one
  void set_root(std::filesystem::path root) { root_ = std::move(root); }
  const ContentLimits& limits() const { return limits_; }
  void set_limits(const ContentLimits& limits) { limits_ = limits; }

  // Builds the scene file's objects into `scene`; they wake in scene order at the end unless the
  // caller holds a load batch open. Returns the errors of the file and of the templates it read
  // for the first time; what could be built is built regardless.
  ContentErrors load(std::string_view name, SceneId scene);
  ContentErrors load_scene_text(std::string_view file_label, std::string_view text, SceneId scene,
                                std::string_view expected_name = {});

  // Starts reading and parsing the files of these scenes and of every template on threads of
  // their own, so that the loads after it find the documents ready (each is taken once).
  void prefetch(const std::vector<std::string>& scenes);

  // The template's root object (in the template scene: never woken, only copied), read on first
  // use; null when it has no file or its file is not a template. Errors of that first read are
  // appended to *errors.
  SceneObject* find_template(std::string_view name, ContentErrors* errors = nullptr);
  // The names of every file in ROOT/templates, sorted.
  std::vector<std::string> template_names() const;

 private:
  friend class SceneFileReader;
  struct Template {
    Ref<SceneObject> root;
    std::size_t objects = 0;
    bool loading = false;
    bool failed = false;
  };
  // The file's document: the prefetched one if there is one, else read now.
  std::optional<nlohmann::json> read_document(const std::string& label, std::string& why,
                                              JsonPlace* place = nullptr);
  ContentErrors load_document(std::string_view file_label, const nlohmann::json& doc, SceneId scene,
                              std::string_view expected_name);
  SceneObject* load_template(std::string_view name, ContentErrors& errors, std::string& why);
  std::size_t template_objects(std::string_view name) const;
  Transform& template_holder();

  World& world_;
  AssetLibrary& assets_;
  std::filesystem::path root_;
  ContentLimits limits_;
  std::map<std::string, Template, std::less<>> templates_;
  struct Parsed {
    std::optional<nlohmann::json> doc;
    std::string why;
    JsonPlace place;  // where in a scene object the failure stands
  };
  std::map<std::string, std::future<Parsed>, std::less<>> prefetched_;
  Ref<SceneObject> holder_;
};

}  // namespace vx
