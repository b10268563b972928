/*
 * Searches the labels below this object in each late frame and switches the backing image to
 * match. The image is switched and not the object, since the labels are its children.
 */
#include "game/misc/text_plate.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

using namespace vx;

VX_DEFINE_CLASS(TextPlate)
void TextPlate::describe(ClassBuilder<TextPlate>&) {}

namespace {

// Goes down through all levels and stops at the first live label with text.
bool says_something(const Transform& t) {
  for (const Transform* child : t.children()) {
    const Label* l = child->object().component<Label>();
    if ((l && l->is_live() && !l->text.empty()) || says_something(*child)) return true;
  }
  return false;
}

}  // namespace

void TextPlate::on_late_frame() {
  Image* backing = component<Image>();
  if (!backing) return;
  const bool show = says_something(transform());
  if (backing->enabled() != show) backing->set_enabled(show);
}
