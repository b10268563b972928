#include "platform/engine_setup.h"

#include "platform/application.h"
#include "platform/asset_library.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/material.h"
#include "platform/mesh.h"
#include "platform/physics.h"
#include "platform/resources.h"
#include "platform/scene_loader.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/sprite.h"
#include "platform/tween_component.h"
#include "platform/ui_module.h"
#include "platform/ui_register.h"

namespace vx {

void register_engine_classes() {
  register_physics_classes();
  register_ui_render_audio_classes();
  register_tween_classes();
}

void register_asset_loaders(AssetLibrary& assets) {
  assets.add_loader("Sprite", "sprites", ".png",
                    [](const std::filesystem::path& file, const std::string& name) {
                      return std::shared_ptr<Asset>(load_sprite_png(file.string(), name));
                    });
  assets.add_loader("Material", "materials", ".json",
                    [&assets](const std::filesystem::path& file, const std::string& name) {
                      auto lookup = [&assets](const std::string& sprite) {
                        return assets.get<Sprite>(sprite);
                      };
                      return std::shared_ptr<Asset>(load_material_json(file.string(), name, lookup));
                    });
  assets.add_loader("Mesh", "meshes", ".json",
                    [](const std::filesystem::path& file, const std::string& name) {
                      return std::shared_ptr<Asset>(load_mesh_json(file.string(), name));
                    });
  for (const char* primitive : {"Cube", "Cylinder", "Sphere", "Plane", "Capsule"})
    assets.add_builtin("Mesh", primitive, builtin_mesh(primitive));
  assets.add_loader("AudioClip", "sounds", ".wav",
                    [](const std::filesystem::path& file, const std::string& name) {
                      return std::shared_ptr<Asset>(load_audio_clip_wav(file.string(), name));
                    });
}

ContentErrors install_engine_services(Engine& engine, bool headless) {
  register_engine_classes();
  ContentErrors errors = load_settings();
  const Settings& settings = Settings::current();
  Application::configure(settings.product_name, settings.version, settings.package_id);
  Resources::set_root(content_root() / "resources");
  Resources::set_sprite_loader(
      [](const std::string& path, const std::string& name) { return load_sprite_png(path, name); });
  install_physics_input(engine);
  install_ui(engine, [](PointerRouter* router) { Input::set_router(router); });
  install_services(engine, headless);
  AssetLibrary& assets = AssetLibrary::current();
  register_asset_loaders(assets);
  install_scene_loader(engine, assets, settings.scenes);
  return errors;
}

}  // namespace vx
