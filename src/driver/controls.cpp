/*
 * Finds the button that a script's control stands for by looking through the click bindings of the
 * world's buttons. find_buttons collects the matches and pick_button narrows them to one: by #N
 * when given, else by being the sole match, else by being the sole one that can be clicked now.
 */
#include "driver/controls.h"

#include "driver/player_sight.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace vx::driver {
namespace {

// A binding whose target is gone matches nothing. A control without an argument matches whatever
// argument the binding passes.
bool binding_matches(const Binding& b, const Control& control) {
  Component* target = b.target.get();
  if (!target || b.operation != control.operation) return false;
  if (target->class_info().name != control.class_name) return false;
  if (!control.argument) return true;
  const Value& want = *control.argument;
  switch (b.argument) {
    case BindingArgument::Int:
      return std::holds_alternative<int>(want) && std::get<int>(want) == b.int_argument;
    case BindingArgument::Float:
      // A whole number in the script is read as an int, so `Op(2)` must also match a binding that
      // passes 2.0.
      return (std::holds_alternative<float>(want) && std::get<float>(want) == b.float_argument) ||
             (std::holds_alternative<int>(want) && float(std::get<int>(want)) == b.float_argument);
    case BindingArgument::String:
      return std::holds_alternative<std::string>(want) &&
             std::get<std::string>(want) == b.string_argument;
    case BindingArgument::Bool:
      return std::holds_alternative<bool>(want) && std::get<bool>(want) == b.bool_argument;
    case BindingArgument::Object:
      // An object argument is matched by the object's name.
      return std::holds_alternative<std::string>(want) && b.object_argument &&
             b.object_argument->name() == std::get<std::string>(want);
    case BindingArgument::None:
      return false;
  }
  return false;
}

}  // namespace

std::vector<Button*> find_buttons(const World& world, const Control& control) {
  std::vector<Button*> found;
  for (Button* button : world.find_components<Button>(true))
    for (const Binding& b : button->on_click)
      if (binding_matches(b, control)) {
        found.push_back(button);
        // Several matching bindings still list the button once; a repeat would shift the #N of
        // those after it.
        break;
      }
  return found;
}

ControlPick pick_button(const World& world, const Control& control,
                        const std::function<std::string(Button&)>& why_not_now) {
  std::vector<Button*> found = find_buttons(world, control);
  if (found.empty()) return {nullptr, "no control bound to " + control.text, true};
  const std::string count = std::to_string(found.size());
  // #N counts from 0: with 3 buttons found, #2 is the last and #3 an error. A button named this
  // way is returned without asking why_not_now.
  if (control.index >= 0) {
    if (control.index >= static_cast<int>(found.size()))
      return {nullptr, "only " + count + " controls bound to " + control.text, true};
    return {found[static_cast<std::size_t>(control.index)], {}, false};
  }
  if (found.size() == 1) return {found.front(), {}, false};
  std::vector<Button*> usable;
  std::string reasons;
  for (Button* b : found) {
    const std::string why = why_not_now(*b);
    if (why.empty())
      usable.push_back(b);
    else
      reasons += std::string(reasons.empty() ? "" : "; ") + object_name(b->object()) + ": " + why;
  }
  if (usable.size() == 1) return {usable.front(), {}, false};
  // Not a script error: the control names real buttons, and one of them may become clickable
  // later.
  if (usable.empty())
    return {nullptr,
            "none of " + count + " controls bound to " + control.text + " can be clicked now (" +
                reasons + ")",
            false};
  return {nullptr, count + " controls bound to " + control.text + ": add #N", true};
}

}  // namespace vx::driver
