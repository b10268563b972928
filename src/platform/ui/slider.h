#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ui_binding.h"
#include "platform/ui/ui_rect.h"

namespace vx {

// A value in [min_value, max_value], set by code or by pressing and dragging along the slider
// (left to right). The fill rectangle's right anchor and the handle's anchors follow the value,
// so the renderer draws the slider from plain rectangles.
class Slider : public Component {
  VX_CLASS(Slider, Component)

 public:
  float value = 0;
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  std::vector<Binding> on_value_changed;
  bool interactable = true;
  Ref<UiRect> fill_rect;
  Ref<UiRect> handle_rect;

  // Clamps (and rounds for whole numbers); notifies bindings and listeners only on a change.
  void set_value(float v);
  void set_value_quietly(float v);
  float normalized_value() const;
  void set_normalized_value(float t);
  // Where the pointer is along the slider's rectangle decides the value.
  void set_from_pointer(glm::vec2 screen_position);

  void add_listener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
  }
  void remove_all_listeners() { listeners_.clear(); }

  void on_create() override;

 private:
  float constrain(float v) const;
  void update_visuals();
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace vx
