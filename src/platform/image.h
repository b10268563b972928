#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sprite.h"
#include "platform/ui_graphic.h"

namespace vx {

enum class ImageType { Simple, Filled };
inline const char* enum_type_name(ImageType) { return "ImageType"; }
std::vector<std::pair<std::string, int>> enum_values(ImageType);

// Filled images show fillAmount of the picture: from the left, from the bottom, or clockwise
// from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };
inline const char* enum_type_name(FillMethod) { return "FillMethod"; }
std::vector<std::pair<std::string, int>> enum_values(FillMethod);

// A picture (or, without a sprite, a plain rectangle) tinted by colour.
// TODO(lead): derive from AlphaTarget and FillTarget (platform/tween.h) once tweens are on
// main: tween_alpha/set_tween_alpha map to alpha()/set_alpha(), tween_fill/set_tween_fill to
// fill_amount()/set_fill_amount().
class Image : public Graphic {
  VX_CLASS(Image, Graphic)

 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  float fillAmount = 1;
  FillMethod fillMethod = FillMethod::Horizontal;

  // Scene files may store any number; what is shown is clamped to 0..1.
  float fill_amount() const { return std::clamp(fillAmount, 0.0f, 1.0f); }
  void set_fill_amount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }
  float alpha() const { return color.a; }
  void set_alpha(float a) { color.a = a; }
};

}  // namespace vx
