/*
 * Checks values read from content and reports each problem with its object's path and field label.
 * check_value() walks a value by its reflected type, down through lists and records, and
 * run_checks() adds the checks registered by type name. check_entries() and check_parallel() judge
 * list lengths, which the walk does not.
 */
#include "platform/content/scene_file_reader.h"

namespace vx {

namespace scene_file {

// A function-local static is built on first use, so a check can be registered even during static
// initialization.
std::map<std::string, std::vector<RecordCheck>, std::less<>>& checks() {
  static std::map<std::string, std::vector<RecordCheck>, std::less<>> c;
  return c;
}

}  // namespace scene_file

using namespace scene_file;

void add_content_check(std::string type_name, RecordCheck check) {
  checks()[std::move(type_name)].push_back(std::move(check));
}

// Runs each check registered for the type, even after one has failed, so a value can yield several
// errors.
void SceneFileReader::run_checks(const std::string& type, const void* value,
                                 const std::string& path, const std::string& label) {
  auto it = checks().find(type);
  if (it == checks().end()) return;
  for (const auto& check : it->second)
    if (std::string why = check(value); !why.empty()) error(path, label, std::move(why));
}

// A list hands optional and range on to its elements: with a range of 0..10, a 12 at index 2 of
// "scores" is reported at "scores[2]" as "12 is outside 0..10". In a record, optional carries down
// to the fields, but each field brings its own range.
void SceneFileReader::check_value(const TypeDesc& type, void* value, const std::string& path,
                                  const std::string& label, bool optional,
                                  const std::optional<IntRange>& range) {
  switch (type.kind) {
    case TypeKind::Ref:
      if (!optional && !type.ref_get(value)) error(path, label, "missing required reference");
      return;
    case TypeKind::Int: {
      const int v = *static_cast<const int*>(value);
      if (range && (v < range->min || v > range->max))
        error(path, label,
              std::to_string(v) + " is outside " + std::to_string(range->min) + ".." +
                  std::to_string(range->max));
      return;
    }
    case TypeKind::List: {
      const std::size_t n = type.list_size(value);
      for (std::size_t i = 0; i < n; ++i)
        check_value(*type.element, type.list_at(value, i), path,
                    label + "[" + std::to_string(i) + "]", optional, range);
      return;
    }
    case TypeKind::Record:
      for (const FieldDesc& f : type.fields)
        if (f.serialized())
          check_value(*f.type, f.get(value), path, label + "." + f.name, optional || f.optional(),
                      f.range);
      // Comes after the fields, so nested records report before the record that holds them.
      run_checks(type.name, value, path, label);
      return;
    default:
      return;
  }
}

// Passes over fields that declare no entry bounds or are not lists; both bounds are inclusive.
void SceneFileReader::check_entries(const FieldDesc& f, void* owner, const std::string& path,
                                    const std::string& label) {
  if (!f.entries || f.type->kind != TypeKind::List) return;
  const long long n = static_cast<long long>(f.type->list_size(f.get(owner)));
  if (n < f.entries->min || n > f.entries->max)
    error(path, label,
          std::to_string(n) + " entries, outside " + std::to_string(f.entries->min) + ".." +
              std::to_string(f.entries->max));
}

void SceneFileReader::check_parallel(const Pending& p) {
  const ClassInfo& cls = p.component->class_info();
  void* owner = static_cast<void*>(p.component);
  for (const auto& [list, other] : cls.parallel) {
    const FieldDesc* a = cls.find_field(list);
    const FieldDesc* b = cls.find_field(other);
    // The null tests come first, so a name that matches no field gets this error too instead of a
    // dereference.
    if (!a || !b || a->type->kind != TypeKind::List || b->type->kind != TypeKind::List) {
      error(p.path, cls.name + "." + list,
            "declared parallel to " + other + " but they are not both list fields");
      continue;
    }
    const std::size_t na = a->type->list_size(a->get(owner));
    const std::size_t nb = b->type->list_size(b->get(owner));
    // Lengths of 3 and 2 give one error, under the first list's name: "3 entries, not the 2 of"
    // the other.
    if (na != nb)
      error(p.path, cls.name + "." + list,
            std::to_string(na) + " entries, not the " + std::to_string(nb) + " of " + other +
                ": they are indexed together");
  }
}

}  // namespace vx
