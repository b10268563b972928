/*
 * Walks values by their type descriptions, either to copy them or to find the references inside
 * them. Both walks recurse through lists and records and skip fields that are not serialized.
 * Copying can redirect references through a callback, as when a group of objects is duplicated.
 */
#include "platform/core/reflection.h"

namespace vx {

void copy_value(const TypeDesc& type, const void* src, void* dst, const RemapFn& remap) {
  switch (type.kind) {
    case TypeKind::Ref: {
      Object* target = type.ref_get(src);
      // An empty remap function is allowed and keeps the target as it is.
      Object* mapped = (target && remap) ? remap(target) : target;
      // If the mapped object has the wrong type for this slot, the original target is stored
      // instead.
      if (!type.ref_set(dst, mapped)) type.ref_set(dst, target);
      return;
    }
    case TypeKind::List: {
      void* s = const_cast<void*>(src);
      const std::size_t n = type.list_size(src);
      // Sized first so that list_at has an element to return for each index.
      type.list_resize(dst, n);
      for (std::size_t i = 0; i < n; ++i)
        copy_value(*type.element, type.list_at(s, i), type.list_at(dst, i), remap);
      return;
    }
    case TypeKind::Record:
      copy_fields(type, const_cast<void*>(src), dst, remap);
      return;
    default:
      type.copy(src, dst);
      return;
  }
}

void copy_fields(const TypeDesc& record, void* src_owner, void* dst_owner, const RemapFn& remap) {
  for (const FieldDesc& f : record.fields) {
    if (!f.serialized()) continue;
    copy_value(*f.type, f.get(src_owner), f.get(dst_owner), remap);
  }
}

namespace {
// List elements are reported under the field of the list itself; references inside a record are
// reported under the record's own fields.
void visit_refs(const FieldDesc& field, const TypeDesc& type, void* value,
                const std::function<void(const FieldDesc&, const TypeDesc&, void*)>& fn) {
  switch (type.kind) {
    case TypeKind::Ref:
      fn(field, type, value);
      return;
    case TypeKind::List: {
      const std::size_t n = type.list_size(value);
      for (std::size_t i = 0; i < n; ++i)
        visit_refs(field, *type.element, type.list_at(value, i), fn);
      return;
    }
    case TypeKind::Record:
      for_each_ref(type, value, fn);
      return;
    default:
      return;
  }
}
}  // namespace

void for_each_ref(const TypeDesc& record, void* owner,
                  const std::function<void(const FieldDesc&, const TypeDesc&, void*)>& fn) {
  for (const FieldDesc& f : record.fields)
    if (f.serialized()) visit_refs(f, *f.type, f.get(owner), fn);
}

}  // namespace vx
