#pragma once

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/audio.h"
#include "platform/scene/component.h"

namespace vx {

class World;

// The root of an interface tree: its rectangle is the whole screen. Authored sizes are in
// reference pixels of a 1280×720 screen, scaled with the smaller side. Canvases draw in
// ascending draw_order (scene order among equals), so the highest is on top. A canvas inside
// another canvas is laid out and drawn as part of its parent's tree.
class Canvas : public Component {
  VX_CLASS(Canvas, Component)

 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  int draw_order = 0;
  // Played when the pointer clicks a button of this canvas's tree (a root canvas only).
  Ref<AudioSource> click_sound;

  static float scale_for(glm::vec2 screen) {
    return std::min(screen.x / kReferenceWidth, screen.y / kReferenceHeight);
  }
  float scale_factor() const;
  bool is_root() const;

  // The enabled root canvases of the world on objects active in the tree, in drawing order.
  static std::vector<Canvas*> root_canvases(const World& world);

  void on_enable() override;
  void on_disable() override;
};

}  // namespace vx
