/*
 * Makes the interface's component classes known to the class registry and hooks binding validation
 * into the content checks.
 */
#include "platform/ui/ui.h"

#include "platform/content/scene_file.h"
#include "platform/core/class_info.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_binding.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/vertical_layout.h"

namespace vx {

void register_ui_classes() {
  for (const ClassInfo* c :
       {&UiRect::class_desc(), &Canvas::class_desc(), &UiGraphic::class_desc(),
        &Label::class_desc(), &Image::class_desc(), &Button::class_desc(), &Slider::class_desc(),
        &DragArea::class_desc(), &VerticalLayout::class_desc()})
    ClassRegistry::add(*c);
  // The static's initialiser runs once, so repeated calls add the content check a single time.
  static const bool checked = [] {
    // The check is registered under Binding's own type name, which is what makes the cast from
    // void valid.
    add_content_check(Binding::type_name(), [](const void* value) {
      return binding_problem(*static_cast<const Binding*>(value));
    });
    return true;
  }();
  (void)checked;
}

}  // namespace vx
