#include "platform/setup.h"

#include "platform/services/application.h"
#include "platform/content/asset_library.h"
#include "platform/scene/engine.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/content/sprite_resources.h"
#include "platform/content/scene_loader.h"
#include "platform/services/services.h"
#include "platform/content/settings.h"
#include "platform/animation/tween_component.h"
#include "platform/ui/ui_module.h"
#include "platform/ui/ui_register.h"

namespace vx {

void register_engine_classes() {
  register_physics_classes();
  register_ui_render_audio_classes();
  register_tween_classes();
}

ContentErrors install_engine_services(Engine& engine, bool headless) {
  register_engine_classes();
  ContentErrors errors = load_settings();
  const Settings& settings = Settings::current();
  Application::configure(settings.product_name, settings.version, settings.package_id);
  SpriteResources::set_root(content_root() / "resources");
  install_physics_input(engine);
  install_ui(engine, [](PointerRouter* router) { Input::set_router(router); });
  install_services(engine, headless);
  AssetLibrary& assets = AssetLibrary::current();
  register_ui_render_audio_assets(assets);
  install_scene_loader(engine, assets, settings.scenes);
  return errors;
}

}  // namespace vx
