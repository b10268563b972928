/*
 * Keeps one process-wide table of class descriptions, found by name or listed in registration
 * order, and words the faults raised for bad arguments and null references. The table stores only
 * pointers, so a registered ClassInfo must outlive every later lookup.
 */
#include <map>

#include "platform/core/class_info.h"
#include "platform/core/fault.h"
#include "platform/core/ref.h"

namespace vx {
namespace {
struct Registry {
  std::vector<const ClassInfo*> list;
  // The transparent comparator lets find search with a string_view without building a string.
  std::map<std::string, const ClassInfo*, std::less<>> by_name;
};
Registry& registry() {
  static Registry r;
  return r;
}

const char* value_kind(const Value& v) {
  // Entries must follow the order of Value's alternatives, because index() picks the name.
  static const char* names[] = {"nothing", "bool", "int",   "float", "string",
                                "vec2",    "vec3", "Color", "object"};
  return names[v.index()];
}
}  // namespace

void ClassRegistry::add(const ClassInfo& info) {
  auto& r = registry();
  // The first registration of a name wins; a repeat changes neither the map nor the list.
  if (r.by_name.emplace(info.name, &info).second) r.list.push_back(&info);
}

const ClassInfo* ClassRegistry::find(std::string_view name) {
  auto& r = registry();
  auto it = r.by_name.find(name);
  return it == r.by_name.end() ? nullptr : it->second;
}

const std::vector<const ClassInfo*>& ClassRegistry::all() { return registry().list; }

ClassInfo make_static_holder(const char* name, std::vector<FieldDesc> statics) {
  ClassInfo c;
  c.name = name;
  c.record.kind = TypeKind::Record;
  c.record.name = name;
  c.statics = std::move(statics);
  return c;
}

void fault_argument_type(const char* want, const Value& got) {
  fault(std::string("argument of the wrong kind: expected ") + want + ", got " + value_kind(got));
}

void fault_operation_arguments(std::size_t want, std::size_t got) {
  fault("operation takes " + std::to_string(want) + " argument(s), given " + std::to_string(got));
}

void fault_null_reference(const char* type_name) {
  fault(std::string("null reference to ") + type_name);
}

}  // namespace vx
