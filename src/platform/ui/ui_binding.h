#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/ref_type.h"
#include "platform/scene/scene_object.h"

namespace vx {

enum class BindingArgument { None, Bool, Int, Float, String, Object };
VX_ENUM_NAMES(BindingArgument, {BindingArgument::None, "None"}, {BindingArgument::Bool, "Bool"},
              {BindingArgument::Int, "Int"}, {BindingArgument::Float, "Float"},
              {BindingArgument::String, "String"}, {BindingArgument::Object, "Object"})

// An operation of a component called by name when an interface event fires, with the argument
// authored beside it. An object argument reaches an operation that takes a component as the
// first component of that class on the object.
struct Binding {
  VX_RECORD(Binding);

  Ref<Component> target;
  std::string operation;
  BindingArgument argument = BindingArgument::None;
  bool bool_argument = false;
  int int_argument = 0;
  float float_argument = 0;
  std::string string_argument;
  Ref<SceneObject> object_argument;
};

// Calls each binding in order, each under its own fault guard: a missing target or operation, or
// a fault inside it, is logged and the next binding still runs. An operation returning a routine
// is started on its target. When `event_value` is given, a binding without an authored argument
// whose operation takes one receives it (a slider's value); without either, the operation
// receives none (an empty reference or picture).
void fire_bindings(const std::vector<Binding>& bindings, std::string_view event,
                   const Value* event_value = nullptr);
// What is wrong with an authored binding, for content validation: an operation its target does
// not have, one taking more than one argument, or an argument of the wrong kind. Empty when
// it is fine (or has no target, which validation reports as a missing reference).
std::string binding_problem(const Binding& binding);

// One binding; false when it faulted.
bool fire_binding(const Binding& binding, std::string_view event,
                  const Value* event_value = nullptr);

}  // namespace vx
