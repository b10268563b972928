/*
 * Brings the engine up: registers the component classes, loads the settings, then installs input,
 * interface, services and the scene loader. The order matters, because later steps read the loaded
 * settings and use what earlier ones installed.
 */
#include "platform/engine_setup.h"

#include "platform/application.h"
#include "platform/asset_library.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/resources.h"
#include "platform/scene_loader.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/tween_component.h"
#include "platform/ui_module.h"
#include "platform/ui_register.h"

namespace vx {

void register_engine_classes() {
  register_physics_classes();
  register_ui_render_audio_classes();
  register_tween_classes();
}

ContentErrors install_engine_services(Engine& engine, bool headless) {
  register_engine_classes();
  // Errors do not stop the setup; they are returned once everything is installed.
  ContentErrors errors = load_settings();
  const Settings& settings = Settings::current();
  Application::configure(settings.product_name, settings.version, settings.package_id);
  Resources::set_root(content_root() / "resources");
  install_physics_input(engine);
  // Input::set_router drops the router with a warning if no InputState is installed, so input goes
  // in first.
  install_ui(engine, [](PointerRouter* router) { Input::set_router(router); });
  install_services(engine, headless);
  AssetLibrary& assets = AssetLibrary::current();
  register_ui_render_audio_assets(assets);
  install_scene_loader(engine, assets, settings.scenes);
  return errors;
}

}  // namespace vx
