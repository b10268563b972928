#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/input/pointer_event.h"
#include "platform/input/pointer_router.h"
#include "platform/scene/module.h"

namespace vx {

class Engine;

class Button;
class DragArea;
class SceneObject;
class Slider;
class World;

// The interface's share of the pointer. A press goes to the top-most element under it that
// blocks (a UiGraphic with blocks_pointer, a Button or a DragArea, enabled, on an object active in
// hierarchy). The nearest Button on that element or its ancestors is clicked by a release over
// the same button, if it is interactable then; the nearest DragArea gets begin once the pointer
// has moved drag_threshold pixels, drag on every move after, end on release; the nearest
// interactable Slider follows the pointer from the press on. A drag that begins on a DragArea
// other than the button's object cancels the click.
class UiModule final : public Module, public PointerRouter {
 public:
  explicit UiModule(World& world) : world_(world) {}

  void on_phase(Phase) override {}
  Phases phases() const override { return 0; }

  bool pointer_down(int pointer_id, glm::vec2 position) override;
  void pointer_move(int pointer_id, glm::vec2 position, glm::vec2 delta) override;
  void pointer_up(int pointer_id, glm::vec2 position) override;
  bool is_over_interface(glm::vec2 position) const override;

  // The button a release at position clicked, or null.
  Button* release(int pointer_id, glm::vec2 position);
  // Clicks made through the pointer so far, and the button of the last one (null once it is
  // gone): what a tap really did, for those who tap on the player's behalf.
  std::uint64_t click_count() const { return clicks_; }
  Button* last_clicked() const;
  // The button that a release where its pointer is now would click, by the same test as the
  // release itself: what is drawn pressed. Null when no held press would click.
  Button* held_button() const;

  float drag_threshold = 10;

 private:
  struct Press {
    Ref<Button> button;
    Ref<DragArea> drag;
    Ref<Slider> slider;
    glm::vec2 press_position{0.0f};
    glm::vec2 last_position{0.0f};
    bool dragging = false;
  };
  bool would_click(const Press& press, glm::vec2 position) const;

  World& world_;
  std::map<int, Press> presses_;
  std::uint64_t clicks_ = 0;
  Ref<Button> last_clicked_;
};

// Adds the interface module. register_router receives it as the input's pointer router (the
// input module's Input::set_router); left empty, the caller wires engine.module<UiModule>().
// The screen's software reader becomes the interface drawn in software (ui_picture.h).
UiModule& install_ui(Engine& engine,
                     const std::function<void(PointerRouter*)>& register_router = {});

// The top-most blocking element under a screen point, or null.
SceneObject* find_top_element(const World& world, glm::vec2 position);
SceneObject* find_top_element(glm::vec2 position);  // in the running engine's world
// The drag area a press at `position` falls through to when the element on top takes no drags:
// the topmost one under it, unless a screen-wide element is drawn over it.
DragArea* find_drag_below(const World& world, glm::vec2 position);

// A press and release at a screen point through the same path as the pointer (the installed
// module's, or a passing one). True when it clicked a button.
bool ui_click_at(glm::vec2 position);
// Clicks a given button as the pointer would: false, and nothing happens, unless it is active
// in the tree, enabled and interactable.
bool ui_click_button(Button& button);

}  // namespace vx
