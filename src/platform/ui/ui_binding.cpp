/*
 * Turns an authored target, operation name and argument into a call when an event fires, and
 * checks the same data ahead of time. fire_bindings copies the list and passes each entry to
 * fire_binding, whose guard contains the faults raised by call; call finds the operation, chooses
 * the argument and hands over to run_and_start. binding_problem returns mismatches as text instead
 * of raising them. It shares argument_object with the call path, so both agree on which component
 * an object argument means.
 */
#include "platform/ui/ui_binding.h"

#include "platform/core/fault.h"
#include "platform/scene/guarded_call.h"

namespace vx {

void Binding::describe(RecordBuilder<Binding>& b) {
  b.field(VX_MEMBER(target))
      .field(VX_MEMBER(operation))
      .field(VX_MEMBER(argument))
      .field(VX_MEMBER(bool_argument))
      .field(VX_MEMBER(int_argument))
      .field(VX_MEMBER(float_argument))
      .field(VX_MEMBER(string_argument))
      .field(VX_MEMBER(object_argument), kSerialized | kOptional);
}

namespace {

// Climbs the base classes, so a parameter asking for a base class accepts a component of a derived
// one.
bool class_is(const ClassInfo& cls, std::string_view name) {
  for (const ClassInfo* c = &cls; c; c = c->base)
    if (c->name == name) return true;
  return false;
}

// An operation wanting a component gets the first one of its class on the authored object; null
// when there is none.
Object* argument_object(SceneObject& go, const TypeDesc* param) {
  // A parameter that is not a reference, or refers to a SceneObject, gets the object itself.
  if (!param || param->kind != TypeKind::Ref || param->target_class == "SceneObject") return &go;
  // Components being destroyed are passed over in favour of a later match.
  for (const auto& c : go.components())
    if (!c->is_destroying() && class_is(c->class_info(), param->target_class)) return c.get();
  return nullptr;
}

Value object_value(const Ref<SceneObject>& ref, const TypeDesc* param) {
  SceneObject* go = ref.get();
  // A reference that resolves to nothing is passed on as a null object; only an object without the
  // wanted component is a fault.
  if (!go) return static_cast<Object*>(nullptr);
  if (Object* o = argument_object(*go, param)) return o;
  fault("object " + go->name() + " has no " + param->target_class);
}

Value authored_value(const Binding& b, const TypeDesc* param) {
  switch (b.argument) {
    case BindingArgument::None:
      return std::monostate{};
    case BindingArgument::Bool:
      return b.bool_argument;
    case BindingArgument::Int:
      return b.int_argument;
    case BindingArgument::Float:
      return b.float_argument;
    case BindingArgument::String:
      return b.string_argument;
    case BindingArgument::Object:
      return object_value(b.object_argument, param);
  }
  return std::monostate{};
}

void call(const Binding& b, const Value* event_value) {
  Component* target = b.target.get();
  // fault does not return, so target can be used without another test below; the same holds for
  // op.
  if (!target) fault("binding of " + b.operation + " has no target (missing or destroyed)");
  const OpDesc* op = target->class_info().find_op(b.operation);
  if (!op) fault(target->class_info().name + " has no operation " + b.operation);
  std::vector<Value> args;
  // An operation without parameters is called with none, even if the binding has an authored
  // argument.
  if (!op->params.empty()) {
    // Without an authored argument or an event's value the operation is given none, which a
    // reference or content parameter takes as empty.
    if (b.argument == BindingArgument::None)
      args.push_back(event_value ? *event_value : Value{});
    else
      args.push_back(authored_value(b, op->params.front()));
  }
  run_and_start(*target, *op, args);
}

}  // namespace

std::string binding_problem(const Binding& b) {
  const Component* target = b.target.get();
  if (!target) return {};
  const ClassInfo& cls = target->class_info();
  const OpDesc* op = cls.find_op(b.operation);
  if (!op) return cls.name + " has no operation \"" + b.operation + "\"";
  // call fills in the first parameter only, so an operation with more could not be given all its
  // arguments.
  if (op->params.size() > 1)
    return cls.name + "." + b.operation + " takes " + std::to_string(op->params.size()) +
           " arguments; a binding passes at most one";
  // With None the value, if any, comes from the event when it fires, so there is no authored type
  // to compare.
  if (op->params.empty() || b.argument == BindingArgument::None) return {};
  const TypeDesc& param = *op->params.front();
  bool fits = false;
  switch (b.argument) {
    case BindingArgument::None:
      fits = true;
      break;
    case BindingArgument::Bool:
      fits = param.kind == TypeKind::Bool;
      break;
    case BindingArgument::Int:
      // An integer is accepted for an enum or a float parameter too, while a float is accepted for
      // a float alone.
      fits = param.kind == TypeKind::Int || param.kind == TypeKind::Enum ||
             param.kind == TypeKind::Float;
      break;
    case BindingArgument::Float:
      fits = param.kind == TypeKind::Float;
      break;
    case BindingArgument::String:
      fits = param.kind == TypeKind::String;
      break;
    case BindingArgument::Object:
      fits = param.kind == TypeKind::Ref;
      break;
  }
  const char* given = type_of<BindingArgument>().enum_name(static_cast<int>(b.argument));
  if (!fits)
    return cls.name + "." + b.operation + " takes " + param.name + ", the binding gives " +
           (given ? given : "?");
  // The kind fits by now; what is left is whether the object carries a component of the wanted
  // class. An empty reference passes, since object_value turns it into null.
  if (SceneObject* go = b.object_argument.get();
      b.argument == BindingArgument::Object && go && !argument_object(*go, &param))
    return cls.name + "." + b.operation + " takes " + param.name + "; " + go->name() + " has none";
  return {};
}

bool fire_binding(const Binding& binding, std::string_view event, const Value* event_value) {
  return guarded([&] { return std::string(event) + " -> " + binding.operation; },
                 [&] { call(binding, event_value); });
}

void fire_bindings(const std::vector<Binding>& bindings, std::string_view event,
                   const Value* event_value) {
  // A handler may edit the list it was called from; the event fires the list as it was.
  const std::vector<Binding> snapshot = bindings;
  for (const Binding& b : snapshot) fire_binding(b, event, event_value);
}

}  // namespace vx
