#pragma once

#include <functional>
#include <vector>

#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_binding.h"

namespace vx {

// A value in [minValue, maxValue], set by code or by pressing and dragging along the slider
// (left to right). The fill rectangle's right anchor and the handle's anchors follow the value,
// so the renderer draws the slider from plain rectangles.
class Slider : public Component {
  VX_CLASS(Slider, Component)

 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  std::vector<Binding> onValueChanged;
  bool interactable = true;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  // Clamps (and rounds for whole numbers); notifies bindings and listeners only on a change.
  void set_value(float v);
  void set_value_without_notify(float v);
  float normalized_value() const;
  void set_normalized_value(float t);
  // Where the pointer is along the slider's rectangle decides the value.
  void set_from_pointer(glm::vec2 screen_position);

  void add_listener(std::function<void(float)> listener) {
    listeners_.push_back(std::move(listener));
  }
  void remove_all_listeners() { listeners_.clear(); }

  void Awake() override;

 private:
  float constrain(float v) const;
  void update_visuals();
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace vx
