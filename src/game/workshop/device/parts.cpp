/*
 * Registers the fields of a device's part record with the reflection builder. The three integer
 * counters are each bounded by 0 and kMaxCount, while the sprite and the object references are
 * flagged kSerialized and kOptional; the other fields carry no flags here.
 */
#include "game/workshop/device/parts.h"

#include "game/state/content_bounds.h"
#include "game/workshop/device/tools.h"
#include "platform/core/ref_type.h"

void Parts::describe(vx::RecordBuilder<Parts>& b) {
  using vx::kOptional;
  using vx::kSerialized;
  b.field(VX_MEMBER(Spriterender), kSerialized | kOptional)
      .field(VX_MEMBER(part), kSerialized | kOptional)
      .field(VX_MEMBER(thisIndex))
      .within(0, vx::game::kMaxCount)
      .field(VX_MEMBER(count))
      .within(0, vx::game::kMaxCount)
      .field(VX_MEMBER(Totalcount))
      .within(0, vx::game::kMaxCount)
      .field(VX_MEMBER(Condition))
      .field(VX_MEMBER(rotation))
      .field(VX_MEMBER(isScrew))
      .field(VX_MEMBER(Screw), kSerialized | kOptional)
      .field(VX_MEMBER(IsSolder))
      .field(VX_MEMBER(Solder), kSerialized | kOptional);
}
