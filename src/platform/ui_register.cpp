/*
 * Makes component classes and asset kinds known by name. The first registration function fills the
 * class registry and installs a check for Binding values; the second gives a library its file
 * loaders and primitive meshes, and gives Resources a sprite loader. The library's loaders all
 * pass through reporting, so a failed read surfaces as an exception with its reason.
 */
#include "platform/ui_register.h"
#include "platform/vertical_layout.h"

#include <stdexcept>

#include "platform/animator.h"
#include "platform/asset_library.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/drag_area.h"
#include "platform/image.h"
#include "platform/mesh_renderer.h"
#include "platform/rect_transform.h"
#include "platform/resources.h"
#include "platform/scene_file.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "platform/timeline.h"

namespace vx {
namespace {

// Wraps a loader that reports its reason, so that the library's error names it.
template <class Load>
AssetLibrary::Loader reporting(Load load) {
  // The wrapped function is copied into the returned loader, so the temporary lambdas passed in
  // below may end with their statement. References they captured must still outlive it.
  return [load](const std::filesystem::path& file, const std::string& name) {
    std::string why;
    std::shared_ptr<Asset> asset = load(file.string(), name, &why);
    // The reason travels only through why; a load that fails without setting it throws an empty
    // message.
    if (!asset) throw std::runtime_error(why);
    return asset;
  };
}

}  // namespace

void register_ui_render_audio_classes() {
  for (const ClassInfo* c :
       {&RectTransform::static_class(), &Canvas::static_class(), &Graphic::static_class(),
        &Text::static_class(), &Image::static_class(), &Button::static_class(),
        &Slider::static_class(), &DragArea::static_class(), &Animator::static_class(),
        &MeshFilter::static_class(), &MeshRenderer::static_class(), &AudioSource::static_class(),
        &TimelinePlayer::static_class(), &VerticalLayout::static_class()})
    ClassRegistry::add(*c);
  // Initialising a local static happens once, which keeps a second call from installing the check
  // again. The class loop above has no such guard here.
  static const bool checked = [] {
    add_content_check(Binding::type_name(), [](const void* value) {
      // The cast is unchecked and holds because the check is registered under Binding's own type
      // name.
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
                       // The PNG reader yields just null on failure, so the reason has to be
                       // written here.
                       if (!sprite) *why = "not a readable PNG";
                       return sprite;
                     }));
  library.add_loader(
      "Material", "materials", ".json",
      reporting([&library](const std::string& file, const std::string& name,
                           std::string* why) -> std::shared_ptr<Asset> {
        // Sprites named in a material come from the library being filled, through a captured
        // reference, so the library must not move or die while this loader is in use.
        return load_material_json(
            file, name,
            [&library](const std::string& sprite) { return library.get<Sprite>(sprite); }, why);
      }));
  library.add_loader("Mesh", "meshes", ".json",
                     reporting([](const std::string& file, const std::string& name,
                                  std::string* why) -> std::shared_ptr<Asset> {
                       return load_mesh_json(file, name, why);
                     }));
  library.add_loader("AudioClip", "sounds", ".wav",
                     reporting([](const std::string& file, const std::string& name,
                                  std::string* why) -> std::shared_ptr<Asset> {
                       return load_audio_clip_wav(file, name, why);
                     }));
  // Primitives share the "Mesh" kind with the files above, so both are requested in the same way.
  for (const char* primitive : {"Cube", "Sphere", "Cylinder", "Capsule", "Plane"})
    library.add_builtin("Mesh", primitive, builtin_mesh(primitive));
  // No reporting wrapper here: a failed read is handed to Resources as null.
  Resources::set_sprite_loader([](const std::filesystem::path& file, const std::string& name) {
    return std::shared_ptr<const Sprite>(load_sprite_png(file.string(), name));
  });
}

}  // namespace vx
