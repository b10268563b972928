#include "platform/ui/image.h"

namespace vx {

std::vector<std::pair<std::string, int>> enum_values(ImageType) {
  return {{"Plain", 0}, {"Filled", 1}};
}

std::vector<std::pair<std::string, int>> enum_values(FillMethod) {
  return {{"Horizontal", 0}, {"Vertical", 1}, {"Radial", 2}};
}

VX_DEFINE_CLASS(Image)
void Image::describe(ClassBuilder<Image>& b) {
  b.field("sprite", &Image::sprite, kSerialized | kOptional)
      .field("type", &Image::type)
      .field("fill_amount", &Image::fill_amount)
      .field("fill_method", &Image::fill_method);
}

}  // namespace vx
