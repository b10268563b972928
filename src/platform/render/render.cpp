/*
 * Connects the rendering code to the engine at start-up, through three separate steps: component
 * classes go to the class registry, file readers and built-in meshes to the asset library, and
 * per-frame modules to the engine. The asset loaders are thin wrappers that pass the file, the
 * asset's name and a place for the error text on to the reader of that format.
 */
#include "platform/render/render.h"

#include "platform/content/asset_library.h"
#include "platform/content/sprite_resources.h"
#include "platform/core/class_info.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_gltf.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/render/virtual_camera.h"
#include "platform/scene/engine.h"

namespace vx {

// A render component left out of this list is not registered here, so a new one needs its entry.
void register_render_classes() {
  for (const ClassInfo* c :
       {&Camera::class_desc(), &VirtualCamera::class_desc(), &MainCameraDriver::class_desc(),
        &MeshRenderer::class_desc(), &Light::class_desc(), &AmbientLight::class_desc()})
    ClassRegistry::add(*c);
}

void register_render_assets(AssetLibrary& library) {
  library.add_loader("Sprite", "sprites", ".png",
                     AssetLibrary::reporting([](const std::string& file, const std::string& name,
                                                std::string* why) -> std::shared_ptr<Asset> {
                       return load_sprite_png(file, name, why);
                     }));
  // The preloader calls the read_ form instead of the load_ form. For meshes that is the variant
  // which leaves the log alone and may run on any thread.
  library.set_preloader(
      "Sprite",
      [](const std::string& file, const std::string& name,
         std::string* why) -> std::shared_ptr<Asset> { return read_sprite_png(file, name, why); });
  // A material names its sprite, so loading one can load another asset through the same library.
  // The library is captured by reference and must therefore stay in place for as long as this
  // loader can be called.
  library.add_loader(
      "Material", "materials", ".json",
      AssetLibrary::reporting([&library](const std::string& file, const std::string& name,
                                         std::string* why) -> std::shared_ptr<Asset> {
        return load_material_json(
            file, name,
            [&library](const std::string& sprite) { return library.get<Sprite>(sprite); }, why);
      }));
  library.add_loader("Mesh", "meshes", ".glb",
                     AssetLibrary::reporting([](const std::string& file, const std::string& name,
                                                std::string* why) -> std::shared_ptr<Asset> {
                       return load_mesh_glb(file, name, why);
                     }));
  library.set_preloader("Mesh",
                        [](const std::string& file, const std::string& name,
                           std::string* why) -> std::shared_ptr<Asset> {
                          return read_mesh_glb_file(file, name, why);
                        });
  // A second reader for the same type and folder, told apart by its extension. Only the .glb form
  // has a preloader set here.
  library.add_loader("Mesh", "meshes", ".json",
                     AssetLibrary::reporting([](const std::string& file, const std::string& name,
                                                std::string* why) -> std::shared_ptr<Asset> {
                       return load_mesh_json(file, name, why);
                     }));
  for (const char* primitive : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane"})
    library.add_builtin("Mesh", primitive, builtin_mesh(primitive));
  // For pictures loaded by path, outside the library's named assets. No place for an error text is
  // passed on.
  SpriteResources::set_sprite_loader(
      [](const std::filesystem::path& file, const std::string& name) {
        return std::shared_ptr<const Sprite>(load_sprite_png(file.string(), name));
      });
}

namespace {

// The game's screen captures are taken once the frame's picture is final.
class ScreenCaptures final : public Module {
 public:
  // The queue of captures is static and outlives this module, so names still waiting are dropped
  // here rather than being written by an engine created later.
  ~ScreenCaptures() override { Screen::drop_pending_captures(); }
  void on_phase(Phase phase) override {
    if (phase == Phase::Render) Screen::take_pending_captures();
  }
};

}  // namespace

// The rig is given the engine's world as soon as it is added, so the world must exist by then.
void install_render(Engine& engine) {
  engine.add_module(std::make_unique<CameraRig>()).adopt(engine.world());
  engine.add_module(std::make_unique<ScreenCaptures>());
}

}  // namespace vx
