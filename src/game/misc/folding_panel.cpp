#include "game/misc/folding_panel.h"

#include "platform/services/prefs.h"
#include "platform/ui/ui_rect.h"

using namespace vx;

VX_DEFINE_CLASS(FoldingPanel)
void FoldingPanel::describe(ClassBuilder<FoldingPanel>& b) {
  b.field(VX_MEMBER(body))
      .field(VX_MEMBER(open_icon))
      .field(VX_MEMBER(folded_icon))
      .field(VX_MEMBER(folded_height))
      .within(0, 4096)
      .field(VX_MEMBER(open))
      .field(VX_MEMBER(remember_as))
      .op(VX_MEMBER(Toggle));
}

void FoldingPanel::on_start() {
  if (remember_as.empty() || Prefs::get_int(remember_as, 0) == 0 || !open) return;
  Toggle();
}

void FoldingPanel::Toggle() {
  if (const UiRect* r = object().component<UiRect>(); r && open && open_height_ <= 0)
    open_height_ = r->size.y;
  open = !open;
  if (!remember_as.empty()) Prefs::set_int(remember_as, open ? 0 : 1);
  show();
}

void FoldingPanel::show() {
  // The panel hangs from its bottom edge: folded, its title bar comes down to sit on what is
  // under it, rather than floating where the panel's top was.
  if (UiRect* r = object().component<UiRect>(); r && (!open || open_height_ > 0))
    r->size.y = open ? open_height_ : folded_height;
  if (SceneObject* b = body.get()) b->set_active(open);
  if (SceneObject* i = open_icon.get()) i->set_active(open);
  if (SceneObject* i = folded_icon.get()) i->set_active(!open);
}
