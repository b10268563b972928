#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/random.h"
#include "platform/ui/ui_rect.h"

// Paper pieces that burst up from the middle of its rectangle and flutter down while it is
// shown, for a moment of celebration. The pieces are made once and thrown again at each enable;
// they take no press. They draw from a sequence of their own, so that the game's random draws
// stay as they were.
class ConfettiBurst : public vx::Component {
  VX_CLASS(ConfettiBurst, vx::Component)

 public:
  int pieces = 40;
  float seconds = 3;

  void on_enable() override;
  void on_frame() override;

 private:
  struct Piece {
    vx::Ref<vx::UiRect> rect;
    glm::vec2 at{0.0f}, velocity{0.0f};
    float sway = 0, phase = 0;
  };
  float next() { return random_.between(0.0f, 1.0f); }
  void make_pieces();

  std::vector<Piece> pieces_;
  vx::RandomSource random_{0x9e3779b9u};  // the same pieces in every run
  float time_ = 0;
};
