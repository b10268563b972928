#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/const_asset_type.h"
#include "platform/core/enum_names.h"
#include "platform/render/sprite.h"
#include "platform/scene/tween.h"
#include "platform/ui/ui_graphic.h"

namespace vx {

enum class ImageType { Plain, Filled };
VX_ENUM_NAMES(ImageType, {ImageType::Plain, "Plain"}, {ImageType::Filled, "Filled"})

// Filled images show fill_amount of the picture from the left: the one way the game's bars fill.
// The field stays in content so that a file says how its bar fills.
enum class FillMethod { Horizontal };
VX_ENUM_NAMES(FillMethod, {FillMethod::Horizontal, "Horizontal"})

// A picture (or, without a sprite, a plain rectangle) tinted by colour. Tweens fade its alpha
// and drive its fill amount.
class Image : public UiGraphic, public AlphaTarget, public FillTarget {
  VX_CLASS(Image, UiGraphic)

 public:
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Plain;
  float fill_amount = 1;
  FillMethod fill_method = FillMethod::Horizontal;

  // Scene files may store any number; what is shown is clamped to 0..1.
  float shown_fill() const { return std::clamp(fill_amount, 0.0f, 1.0f); }
  void set_fill_amount(float amount) { fill_amount = std::clamp(amount, 0.0f, 1.0f); }
  float alpha() const { return color.a; }
  void set_alpha(float a) { color.a = a; }

  float tween_alpha() const override { return alpha(); }
  void set_tween_alpha(float a) override { set_alpha(a); }
  float tween_fill() const override { return shown_fill(); }
  void set_tween_fill(float fill) override { set_fill_amount(fill); }
};

}  // namespace vx
