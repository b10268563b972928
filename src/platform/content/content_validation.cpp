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
  // Decoding pictures is most of what is left of the check: spread it over a few cores.
  assets.preload("Sprite", std::clamp(std::thread::hardware_concurrency(), 1u, kMaxDecoders));
  World scratch;
  ContentLoader loader(scratch, assets, root);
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
