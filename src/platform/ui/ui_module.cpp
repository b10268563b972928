#include "platform/ui/ui_module.h"

#include "platform/render/screen.h"
#include "platform/render/sprite.h"
#include "platform/scene/engine.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_graphic.h"
#include "platform/ui/ui_picture.h"
#include "platform/ui/ui_traversal.h"

namespace vx {
namespace {

// Pointer id of the presses made by ui_click_at, apart from any real finger.
constexpr int kScriptedPointer = -1000;

bool blocks(const SceneObject& o) {
  for (const auto& c : o.components()) {
    // Components that are not live do not count, but another one on the same object may still
    // block.
    if (c->is_destroying() || !c->is_live()) continue;
    if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->blocks_pointer) return true;
    if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const DragArea*>(c.get())) return true;
  }
  return false;
}

// A T that is not live is skipped and the search goes on to the ancestors; null when o is null or
// nothing matches.
template <class T>
T* nearest(SceneObject* o) {
  for (Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (T* c = t->object().component<T>(); c && c->is_live()) return c;
  return nullptr;
}

}  // namespace

SceneObject* find_top_element(const World& world, glm::vec2 position) {
  SceneObject* top = nullptr;
  for_each_ui_element(world, [&](UiRect& rt, const UiFrame& frame) {
    // Elements come in drawing order, so a later match overwrites an earlier one and the one in
    // front remains.
    if (frame.rect.contains(position) && blocks(rt.object())) top = &rt.object();
  });
  return top;
}

DragArea* find_drag_below(const World& world, glm::vec2 position) {
  DragArea* below = nullptr;
  const glm::vec2 screen = Screen::size();
  for_each_ui_element(world, [&](UiRect& rt, const UiFrame& frame) {
    if (!frame.rect.contains(position) || !blocks(rt.object())) return;
    if (DragArea* d = rt.object().component<DragArea>(); d && d->is_live()) {
      below = d;
      return;
    }
    // A screen-wide layer (a pop-up's backdrop, the tablet) keeps what is behind it out of reach,
    // also while it is still growing to its full size.
    const glm::vec3 own = glm::abs(rt.transform().local_scale());
    const glm::vec2 size = frame.rect.size() / glm::max(glm::vec2(own.x, own.y), glm::vec2(1e-4f));
    if (size.x >= screen.x - 1 && size.y >= screen.y - 1) below = nullptr;
  });
  return below;
}

SceneObject* find_top_element(glm::vec2 position) {
  return find_top_element(Engine::current().world(), position);
}

bool UiModule::pointer_down(int pointer_id, glm::vec2 position) {
  // A press whose release never came (focus lost mid-drag) ends here, without a click.
  if (auto it = presses_.find(pointer_id); it != presses_.end()) {
    const Press stale = it->second;
    presses_.erase(it);
    if (DragArea* area = stale.drag.get(); area && stale.dragging)
      area->deliver(DragPhase::End,
                    {pointer_id, stale.last_position, {0, 0}, stale.press_position});
  }
  SceneObject* top = find_top_element(world_, position);
  if (!top) return false;
  Press press;
  press.button = nearest<Button>(top);
  press.drag = nearest<DragArea>(top);
  // A panel that takes no drags of its own lets a drag that starts on it turn or pan the view
  // beneath, as if it were not there; a tap still presses it.
  if (!press.drag) press.drag = find_drag_below(world_, position);
  press.slider = nearest<Slider>(top);
  // A slider takes the drags made on it, as the nearer handler, from a drag area around it.
  if (Slider* s = press.slider.get())
    if (DragArea* d = press.drag.get(); d && s->transform().is_inside(d->transform()))
      press.drag.reset();
  press.press_position = press.last_position = position;
  presses_[pointer_id] = press;
  if (Slider* s = press.slider.get(); s && s->interactable) s->set_from_pointer(position);
  return true;
}

void UiModule::pointer_move(int pointer_id, glm::vec2 position, glm::vec2 delta) {
  auto it = presses_.find(pointer_id);
  if (it == presses_.end()) return;
  Press& press = it->second;
  press.last_position = position;
  if (Slider* s = press.slider.get(); s && s->interactable) s->set_from_pointer(position);
  DragArea* area = press.drag.get();
  if (!area) return;
  PointerEvent event{pointer_id, position, delta, press.press_position};
  if (!press.dragging) {
    // Measured from where the press began, not from the last move. With a threshold of 10, going
    // from (0, 0) to (6, 7) is about 9.2 and stays a press; (6, 8) is 10 and starts the drag.
    if (glm::length(position - press.press_position) < drag_threshold) return;
    press.dragging = true;
    // Starting a drag gives up the click of a button on another object, such as a button inside a
    // dragged panel. A button on the drag area's own object keeps its click.
    if (Button* b = press.button.get(); b && &b->object() != &area->object()) press.button.reset();
    area->deliver(DragPhase::Begin, event);
    // A begin handler may have released the pointer's press (a scene load, a cancel).
    it = presses_.find(pointer_id);
    if (it == presses_.end()) return;
    area = it->second.drag.get();
    if (!area) return;
  }
  // The move that starts a drag delivers Begin and then Drag with the same event.
  area->deliver(DragPhase::Drag, event);
}

namespace {

// Sounded before the click, so that a click that loads another scene is still heard.
void sound_click(const Button& button) {
  // Climbs past nested canvases to the root one, whose sound is the one played.
  for (const Transform* t = &button.transform(); t; t = t->parent())
    if (const Canvas* c = t->object().component<Canvas>(); c && c->is_root()) {
      if (AudioSource* sound = c->click_sound.get()) sound->play();
      return;
    }
}

}  // namespace

Button* UiModule::release(int pointer_id, glm::vec2 position) {
  auto it = presses_.find(pointer_id);
  if (it == presses_.end()) return nullptr;
  const Press press = it->second;
  presses_.erase(it);
  if (press.dragging)
    if (DragArea* area = press.drag.get())
      area->deliver(DragPhase::End,
                    {pointer_id, position, position - press.last_position, press.press_position});
  Button* button = press.button.get();
  if (!would_click(press, position)) return nullptr;
  sound_click(*button);
  if (!ui_click_button(*button)) return nullptr;
  ++clicks_;
  last_clicked_ = Ref<Button>(button);
  return button;
}

void UiModule::pointer_up(int pointer_id, glm::vec2 position) { release(pointer_id, position); }

bool UiModule::would_click(const Press& press, glm::vec2 position) const {
  Button* button = press.button.get();
  return button && nearest<Button>(find_top_element(world_, position)) == button &&
         button->can_click();
}

Button* UiModule::held_button() const {
  for (const auto& [id, press] : presses_)
    if (would_click(press, press.last_position)) return press.button.get();
  return nullptr;
}

Button* UiModule::last_clicked() const { return last_clicked_.get(); }

bool UiModule::is_over_interface(glm::vec2 position) const {
  return find_top_element(world_, position) != nullptr;
}

UiModule& install_ui(Engine& engine, const std::function<void(PointerRouter*)>& register_router) {
  UiModule& ui = engine.add_module(std::make_unique<UiModule>(engine.world()));
  if (register_router) register_router(&ui);
  // The reader captures nothing and looks up the current engine on each call, giving null when
  // there is none.
  Screen::set_software_reader([]() -> std::shared_ptr<Sprite> {
    Engine* running = Engine::current_or_null();
    if (!running) return nullptr;
    return draw_ui_picture(running->world(), Screen::width(), Screen::height());
  });
  return ui;
}

bool ui_click_at(glm::vec2 position) {
  Engine& engine = Engine::current();
  // Serves when the engine has no UiModule installed; its press record lasts only for this call.
  UiModule passing(engine.world());
  UiModule* ui = engine.module<UiModule>();
  if (!ui) ui = &passing;
  if (!ui->pointer_down(kScriptedPointer, position)) return false;
  // Press and release share one position. The result is true only when a button was clicked:
  // pressing a slider may change its value and still give false.
  return ui->release(kScriptedPointer, position) != nullptr;
}

bool ui_click_button(Button& button) { return button.click(); }

}  // namespace vx
