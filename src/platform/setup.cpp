#include "platform/setup.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/content/asset_library.h"
#include "platform/content/scene_loader.h"
#include "platform/content/settings.h"
#include "platform/content/sprite_resources.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/render.h"
#include "platform/scene/engine.h"
#include "platform/services/application.h"
#include "platform/services/prefs_retry.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_module.h"

namespace vx {

void register_engine_classes() {
  register_animation_classes();
  register_audio_classes();
  register_render_classes();
  register_physics_classes();
  register_ui_classes();
}

void register_engine_assets(AssetLibrary& library) {
  register_audio_assets(library);
  register_render_assets(library);
}

// Physics before the camera rig: modules act in the order they were added within a phase.
void install_world_services(Engine& engine) {
  install_input(engine);
  install_physics(engine);
  install_render(engine);
}

ContentErrors install_engine_services(Engine& engine, bool headless) {
  register_engine_classes();
  ContentErrors errors = load_settings();
  const Settings& settings = Settings::current();
  Application::configure(settings.product_name, settings.version, settings.package_id);
  Application::set_page_scheme(settings.maker_page_scheme);
  // The mixer belongs to the process; a game set up afresh starts at 0 dB, as a new process does.
  Mixer::instance().reset();
  SpriteResources::set_root(content_root() / "resources");
  install_world_services(engine);
  install_ui(engine, [](PointerRouter* router) { Input::set_router(router); });
  install_services(engine, headless);
  AssetLibrary& assets = AssetLibrary::current();
  register_engine_assets(assets);
  install_scene_loader(engine, assets, settings.scenes);
  install_prefs_retry(engine);
  return errors;
}

}  // namespace vx
