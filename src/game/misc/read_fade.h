#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_graphic.h"

// A bar of instructions over the scene that steps out of the way once it has been read: it
// shows at full strength when it appears or its text changes, then fades to `faded_alpha`, so
// that nothing in the room stays hidden behind it.
class ReadFade : public vx::Component {
  VX_CLASS(ReadFade, vx::Component)

 public:
  float read_seconds = 4;
  float fade_seconds = 0.6f;
  float faded_alpha = 0;

  void on_create() override;
  void on_enable() override;
  void on_late_frame() override;

  float alpha() const { return alpha_; }

 private:
  struct Shade {
    vx::Ref<vx::UiGraphic> graphic;
    float alpha = 1;
  };
  void gather(vx::Transform& t);
  const std::string* first_text() const;  // of the first label gathered, or null
  void apply(float alpha);

  std::vector<Shade> shades_;
  // Found once, when the graphics are gathered: the frame reads its text without a search.
  vx::Ref<vx::Label> label_;
  std::string text_;
  float shown_for_ = 0;
  float alpha_ = 1;
};
