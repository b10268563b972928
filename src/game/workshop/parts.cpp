/*
 * Gives the display name of a tool and lists the fields of the Parts record under the names they
 * are stored by. Spriterender, part, Screw and Solder are marked optional there.
 */
#include "game/workshop/parts.h"

#include "game/workshop/tools.h"
#include "platform/core/ref_type.h"

const char* tool_name(Tools tool) {
  switch (tool) {
    case Tools::None:
      return "None";
    case Tools::Screw:
      return "Screw";
    case Tools::Solder:
      return "Solder";
  }
  // Reached when the stored int matches no enumerator: a value of 7, say, also reads as None.
  return "None";
}

void Parts::describe(vx::RecordBuilder<Parts>& b) {
  using vx::kOptional;
  using vx::kSerialized;
  b.field("Spriterender", &Parts::Spriterender, kSerialized | kOptional)
      .field("part", &Parts::part, kSerialized | kOptional)
      .field("thisIndex", &Parts::thisIndex)
      .field("count", &Parts::count)
      .field("Totalcount", &Parts::Totalcount)
      .field("Condition", &Parts::Condition)
      .field("rotation", &Parts::rotation)
      .field("isScrew", &Parts::isScrew)
      .field("Screw", &Parts::Screw, kSerialized | kOptional)
      .field("IsSolder", &Parts::IsSolder)
      .field("Solder", &Parts::Solder, kSerialized | kOptional);
}
