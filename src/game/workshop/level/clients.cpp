/*
 * Registers an order's fields for reflection and limits JobReward to between 0 and kMaxJobReward,
 * as a won job adds it to the stored coins.
 */
#include "game/workshop/level/clients.h"

#include "game/state/content_bounds.h"

using namespace vx;

void Clients::describe(RecordBuilder<Clients>& b) {
  b.field(VX_MEMBER(Isdone))
      .field(VX_MEMBER(isActive))
      .field(VX_MEMBER(ClientName))
      .field(VX_MEMBER(ShortDiscription))
      .field(VX_MEMBER(longDiscription))
      .field(VX_MEMBER(ClientImage))
      .field(VX_MEMBER(JobReward))
      .within(0, vx::game::kMaxJobReward)
      .field(VX_MEMBER(TasksToDo));
}
