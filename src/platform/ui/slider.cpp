/*
 * Keeps a number inside its range and mirrors it onto the anchors of the fill and handle. Setting
 * by code or by pointer ends in set_value, which constrains, compares, stores, moves the visuals
 * and only then notifies; a pointer position first becomes a fraction of the track's width. The
 * quiet path stores and moves the visuals without notifying.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fault.h"

namespace vx {

VX_DEFINE_CLASS(Slider)
void Slider::describe(ClassBuilder<Slider>& b) {
  b.unique();
  b.field(VX_MEMBER(value))
      .field(VX_MEMBER(min_value))
      .field(VX_MEMBER(max_value))
      .field(VX_MEMBER(whole_numbers))
      .field(VX_MEMBER(on_value_changed))
      .field(VX_MEMBER(interactable))
      .field(VX_MEMBER(fill_rect), kSerialized | kOptional)
      .field(VX_MEMBER(handle_rect), kSerialized | kOptional)
      .op(VX_MEMBER(set_value));
}

float Slider::constrain(float v) const {
  // A reversed range (max below min) is authored by mistake now and then; it pins to min.
  const float hi = std::max(min_value, max_value);
  // NaN is replaced first because clamp would let it through: its comparisons with both bounds are
  // false.
  v = std::clamp(std::isnan(v) ? min_value : v, min_value, hi);
  return whole_numbers ? std::round(v) : v;
}

void Slider::set_value_quietly(float v) {
  value = constrain(v);
  update_visuals();
}

void Slider::set_value(float v) {
  const float next = constrain(v);
  // Also ends the recursion when a handler sets the value it was just told about.
  if (next == value) return;
  value = next;
  update_visuals();
  const Value arg = value;
  fire_bindings(on_value_changed, "slider " + name(), &arg);
  // Iterates over a copy, since a listener that adds or removes listeners would invalidate the
  // loop's iterators.
  const auto listeners = listeners_;
  for (const auto& listener : listeners)
    guarded([&] { return "slider " + name(); }, [&] { listener(next); });
}

float Slider::normalized_value() const {
  if (max_value <= min_value) return 0;
  return (value - min_value) / (max_value - min_value);
}

void Slider::set_normalized_value(float t) {
  // For a range of 10 to 20, t = 0.25 gives 12.5, which whole_numbers turns into 13.
  set_value(min_value + std::clamp(t, 0.0f, 1.0f) * (max_value - min_value));
}

void Slider::set_from_pointer(glm::vec2 screen_position) {
  // The fill's parent is the track the value runs along when there is one.
  const UiRect* track = component<UiRect>();
  if (UiRect* fill = fill_rect.get())
    if (Transform* p = fill->transform().parent())
      if (auto* r = p->object().component<UiRect>()) track = r;
  if (!track) return;
  const ScreenRect rect = track->screen_rect();
  const float width = rect.size().x;
  // A track without width would divide by zero below.
  if (width <= 0) return;
  set_normalized_value((screen_position.x - rect.min.x) / width);
}

// Brings the authored value into range and places the anchors without firing change events.
void Slider::on_create() { set_value_quietly(value); }

void Slider::update_visuals() {
  const float t = std::clamp(normalized_value(), 0.0f, 1.0f);
  if (UiRect* fill = fill_rect.get()) {
    fill->anchor_min.x = 0;
    fill->anchor_max.x = t;
  }
  if (UiRect* handle = handle_rect.get()) handle->anchor_min.x = handle->anchor_max.x = t;
}

}  // namespace vx
