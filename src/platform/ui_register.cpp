#include "platform/ui_register.h"

#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/canvas.h"
#include "platform/drag_area.h"
#include "platform/image.h"
#include "platform/mesh_renderer.h"
#include "platform/rect_transform.h"
#include "platform/slider.h"
#include "platform/text.h"
#include "platform/timeline.h"

namespace vx {

void register_ui_render_audio_classes() {
  for (const ClassInfo* c :
       {&RectTransform::static_class(), &Canvas::static_class(), &Graphic::static_class(),
        &Text::static_class(), &Image::static_class(), &Button::static_class(),
        &Slider::static_class(), &DragArea::static_class(), &Animator::static_class(),
        &MeshFilter::static_class(), &MeshRenderer::static_class(), &AudioSource::static_class(),
        &TimelinePlayer::static_class()})
    ClassRegistry::add(*c);
}

}  // namespace vx
