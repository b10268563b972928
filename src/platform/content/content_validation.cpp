#include "platform/content/content_validation.h"

#include <algorithm>
#include <thread>

#include "platform/content/asset_library.h"
#include "platform/content/scene_file.h"
#include "platform/content/settings.h"
#include "platform/scene/world.h"

namespace vx {
namespace {

// A WebAssembly build without threads can start none: it decodes on its one.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr unsigned kMaxDecoders = 1;
#else
constexpr unsigned kMaxDecoders = 4;
#endif

}  // namespace

ContentErrors validate_content(const std::filesystem::path& root, AssetLibrary& assets) {
  ContentErrors errors;
  const Settings settings = read_settings(root / "settings.json", errors);
  World scratch;
  ContentLoader loader(scratch, assets, root);
  // The scene and template files are parsed while the pictures and models are read, all on
  // their own threads: most of the check's work runs side by side (where threads can start).
  if (kMaxDecoders > 1) loader.prefetch(settings.scenes);
  assets.preload({"Sprite", "Mesh"},
                 std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDecoders));
  {
    // Held open until the objects are dropped, so no game code runs for a mere check.
    World::LoadBatch batch(scratch);
    for (std::size_t i = 0; i < settings.scenes.size(); ++i) {
      const SceneId id = scratch.create_scene(settings.scenes[i], static_cast<int>(i));
      for (auto& e : loader.load(settings.scenes[i], id)) errors.push_back(std::move(e));
    }
    for (const std::string& name : loader.template_names()) loader.find_template(name, &errors);
    scratch.discard_all();
  }
  return errors;
}

ContentErrors validate_content(const std::filesystem::path& root) {
  return validate_content(root, AssetLibrary::current());
}

}  // namespace vx
