/*
 * Overwrites one shared static reference at each start, without checking for an earlier holder.
 */
#include "game/misc/animation.h"

using namespace vx;

vx::RunStatic<Ref<Animation>> Animation::instance;

VX_DEFINE_CLASS(Animation)
void Animation::describe(ClassBuilder<Animation>& b) { b.static_field(VX_MEMBER(instance)); }

void Animation::on_start() { instance = this; }
