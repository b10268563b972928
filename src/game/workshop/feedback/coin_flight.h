#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/audio.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/ui_rect.h"

// Coins that fly across the interface, from where coins are paid to where they go (into the
// counter when a job pays, out of it into the repair when a repair is paid), each landing with
// a clink. The flying coins are copies of `coin` made under this object, which should cover the
// screen and be drawn over what the coins cross.
class CoinFlight : public vx::Component {
  VX_CLASS(CoinFlight, vx::Component)

 public:
  vx::Ref<vx::UiRect> source;
  vx::Ref<vx::UiRect> target;
  vx::Ref<vx::SceneObject> coin;
  vx::Ref<vx::AudioSource> sound;
  int coins = 5;
  float seconds = 0.6f;   // each coin's flight
  float spacing = 0.09f;  // between two coins' starts

  // From source to target.
  void Play();
  // landed(n) when the n-th coin (from 1) arrives.
  void fly(const vx::UiRect& from, const vx::UiRect& to, int count,
           std::function<void(int)> landed = {});
  int flying() const { return static_cast<int>(flights_.size()); }

  void on_frame() override;
  void on_disable() override;

 private:
  struct Flight {
    vx::Ref<vx::SceneObject> coin;
    glm::vec2 from{0.0f}, to{0.0f};
    float delay = 0, time = 0;
    int number = 0;
    std::function<void(int)> landed;
  };
  glm::vec2 local_point(const vx::UiRect& r) const;
  std::vector<Flight> flights_;
};
