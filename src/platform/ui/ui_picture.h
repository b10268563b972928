#pragma once

#include <memory>

#include "platform/core/value.h"
#include "platform/ui/image.h"

namespace vx {

class Sprite;
class World;

// The interface drawn in software into a picture of the given size, rows from the top, over an
// opaque background: images as their sprites (or plain rectangles) tinted as the draw list says,
// filled images cut to their fill, and each label's letters as blocks of its colour. It stands in
// for the renderer where there is none (headless), so that a screen capture shows the layout a
// player would see. The 3D scene is not drawn.
std::shared_ptr<Sprite> draw_ui_picture(const World& world, int width, int height,
                                        Color background = {0.08f, 0.09f, 0.11f, 1});

// What the software drawing reads of a picture, shared with the layout audit: the colour at
// (u, v) of the rectangle (v = 0 at the bottom; white without a usable sprite), and whether a
// filled image shows that point.
Color sprite_color_at(const Sprite* sprite, float u, float v);
bool fill_shows(ImageType type, FillMethod method, float fill, float u, float v);

}  // namespace vx
