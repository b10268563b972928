#pragma once

namespace vx {

class AssetLibrary;

// Registers the interface, rendering, audio and timeline components with the ClassRegistry, and
// the content check of button, slider and drag bindings (the operation exists on its target and
// takes the authored argument). Calling it again changes nothing.
void register_ui_render_audio_classes();

// The readers of the asset kinds: "Sprite" (sprites/NAME.png), "Material"
// (materials/NAME.json), "Mesh" (meshes/NAME.json, and the built-in primitives by name) and
// "SoundClip" (sounds/NAME.wav); also the pictures SpriteResources loads by path.
void register_ui_render_audio_assets(AssetLibrary& library);

}  // namespace vx
