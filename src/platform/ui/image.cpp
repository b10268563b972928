/*
 * Describes an image's authored fields to the class system; only the sprite is optional.
 */
#include "platform/ui/image.h"

namespace vx {

VX_DEFINE_CLASS(Image)
void Image::describe(ClassBuilder<Image>& b) {
  b.field(VX_MEMBER(sprite), kSerialized | kOptional)
      .field(VX_MEMBER(type))
      .field(VX_MEMBER(fill_amount))
      .field(VX_MEMBER(fill_method));
}

}  // namespace vx
