/*
 * Fills the class registry and an asset library, so that components and asset files can be found
 * by name. One function adds the class descriptions and a check for Binding values; the other adds
 * the file loaders, the built-in meshes and the sprite loader of SpriteResources. Library loaders
 * signal failure by a null asset and a reason, which reporting turns into an exception.
 */
#include "platform/ui/ui_register.h"
#include "platform/ui/vertical_layout.h"

#include <stdexcept>

#include "platform/animation/animator.h"
#include "platform/content/asset_library.h"
#include "platform/audio/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/image.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/ui_rect.h"
#include "platform/content/sprite_resources.h"
#include "platform/content/scene_file.h"
#include "platform/ui/slider.h"
#include "platform/ui/label.h"
#include "platform/animation/timeline.h"

namespace vx {
namespace {

// Wraps a loader that reports its reason, so that the library's error names it.
template <class Load>
AssetLibrary::Loader reporting(Load load) {
  return [load](const std::filesystem::path& file, const std::string& name) {
    std::string why;
    std::shared_ptr<Asset> asset = load(file.string(), name, &why);
    // A load that returns null must have filled why, or the exception carries an empty message.
    if (!asset) throw std::runtime_error(why);
    return asset;
  };
}

}  // namespace

void register_ui_render_audio_classes() {
  for (const ClassInfo* c :
       {&UiRect::class_desc(), &Canvas::class_desc(), &UiGraphic::class_desc(),
        &Label::class_desc(), &Image::class_desc(), &Button::class_desc(),
        &Slider::class_desc(), &DragArea::class_desc(), &Animator::class_desc(),
        &MeshRenderer::class_desc(), &AudioSource::class_desc(),
        &TimelinePlayer::class_desc(), &VerticalLayout::class_desc()})
    ClassRegistry::add(*c);
  // The static's initialiser runs once per process, so a repeated call does not add the check
  // twice, while the loop above runs each time.
  static const bool checked = [] {
    add_content_check(Binding::type_name(), [](const void* value) {
      return binding_problem(*static_cast<const Binding*>(value));
    });
    return true;
  }();
  (void)checked;
}

void register_ui_render_audio_assets(AssetLibrary& library) {
  library.add_loader("Sprite", "sprites", ".png",
                     reporting([](const std::string& file, const std::string& name,
                                  std::string* why) -> std::shared_ptr<Asset> {
                       auto sprite = load_sprite_png(file, name);
                       // load_sprite_png gives no reason of its own, so one is supplied here for
                       // reporting to throw.
                       if (!sprite) *why = "not a readable PNG";
                       return sprite;
                     }));
  library.add_loader(
      "Material", "materials", ".json",
      reporting([&library](const std::string& file, const std::string& name,
                           std::string* why) -> std::shared_ptr<Asset> {
        // A material names its sprites, and they are fetched from this same library. The loader
        // holds the library by reference, so the library must stay at its address for as long as
        // the loader can run.
        return load_material_json(
            file, name,
            [&library](const std::string& sprite) { return library.get<Sprite>(sprite); }, why);
      }));
  library.add_loader("Mesh", "meshes", ".json",
                     reporting([](const std::string& file, const std::string& name,
                                  std::string* why) -> std::shared_ptr<Asset> {
                       return load_mesh_json(file, name, why);
                     }));
  library.add_loader("SoundClip", "sounds", ".wav",
                     reporting([](const std::string& file, const std::string& name,
                                  std::string* why) -> std::shared_ptr<Asset> {
                       return load_sound_clip_wav(file, name, why);
                     }));
  // These meshes are made during registration and have no file behind them.
  for (const char* primitive : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane"})
    library.add_builtin("Mesh", primitive, builtin_mesh(primitive));
  // Bypasses reporting: an unreadable picture reaches SpriteResources as a null pointer, not as an
  // exception.
  SpriteResources::set_sprite_loader([](const std::filesystem::path& file, const std::string& name) {
    return std::shared_ptr<const Sprite>(load_sprite_png(file.string(), name));
  });
}

}  // namespace vx
