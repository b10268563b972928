#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fault.h"

namespace vx {

VX_DEFINE_CLASS(Slider)
void Slider::describe(ClassBuilder<Slider>& b) {
  b.field("value", &Slider::value)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("onValueChanged", &Slider::onValueChanged)
      .field("interactable", &Slider::interactable)
      .field("fillRect", &Slider::fillRect, kSerialized | kOptional)
      .field("handleRect", &Slider::handleRect, kSerialized | kOptional)
      .op("set_value", &Slider::set_value);
}

float Slider::constrain(float v) const {
  // A reversed range (max below min) is authored by mistake now and then; it pins to min.
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(std::isnan(v) ? minValue : v, minValue, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::set_value_without_notify(float v) {
  value = constrain(v);
  update_visuals();
}

void Slider::set_value(float v) {
  const float next = constrain(v);
  if (next == value) return;
  value = next;
  update_visuals();
  const Value arg = value;
  invoke_bindings(onValueChanged, "slider " + name(), &arg);
  const auto listeners = listeners_;
  for (const auto& listener : listeners)
    guarded([&] { return "slider " + name(); }, [&] { listener(next); });
}

float Slider::normalized_value() const {
  if (maxValue <= minValue) return 0;
  return (value - minValue) / (maxValue - minValue);
}

void Slider::set_normalized_value(float t) {
  set_value(minValue + std::clamp(t, 0.0f, 1.0f) * (maxValue - minValue));
}

void Slider::set_from_pointer(glm::vec2 screen_position) {
  // The fill's parent is the track the value runs along when there is one.
  const RectTransform* track = get_component<RectTransform>();
  if (RectTransform* fill = fillRect.get())
    if (Transform* p = fill->transform().parent())
      if (auto* r = p->game_object().get_component<RectTransform>()) track = r;
  if (!track) return;
  const ScreenRect rect = track->screen_rect();
  const float width = rect.size().x;
  if (width <= 0) return;
  set_normalized_value((screen_position.x - rect.min.x) / width);
}

void Slider::Awake() { set_value_without_notify(value); }

void Slider::update_visuals() {
  const float t = std::clamp(normalized_value(), 0.0f, 1.0f);
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = t;
  }
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = t;
}

}  // namespace vx
