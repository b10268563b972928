#pragma once

#include <string>

namespace vx {
class SceneObject;
class World;
}  // namespace vx

namespace vx::driver {

// Beside a shot's picture, what a program can check it against without guessing from pixels:
// the screen's size, the rectangle of every interface graphic drawn (an image, a label with
// text; nothing wholly see-through) and, when the script names one, where what is drawn of a
// target is seen through the main camera (the screen box of its meshes' bounds). Screen pixels,
// origin at the bottom left:
//
//   screen W H
//   element X0 Y0 X1 Y1 "Canvas/Panel/Label"
//   target X0 Y0 X1 Y1 "Device"          (or `target none "Device"` when it is not in view)
//
// False when the file cannot be written.
bool write_shot_layout(const std::string& path, const World& world, const SceneObject* target);

}  // namespace vx::driver
