#pragma once

// What the scene looks like: cameras and virtual cameras, mesh renderers with their meshes and
// materials, lights, sprites, and the screen with its capture. It needs the scene, content (the
// asset library reads its files) and input (the screen size); drawing pixels is the backend's.

namespace vx {

class AssetLibrary;
class Engine;

// Registers the camera, mesh renderer and light classes.
void register_render_classes();

// The readers of "Sprite" (sprites/NAME.png), "Material" (materials/NAME.json) and "Mesh"
// (meshes/NAME.glb or NAME.json, and the built-in primitives by name), and of the pictures
// loaded by path.
void register_render_assets(AssetLibrary& library);

// The camera rig: after on_late_frame the main camera follows its virtual cameras.
void install_render(Engine& engine);

}  // namespace vx
