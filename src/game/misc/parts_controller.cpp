/*
 * Each start replaces the shared static reference, so a later instance takes over from an earlier
 * one.
 */
#include "game/misc/parts_controller.h"

using namespace vx;

vx::RunStatic<Ref<parts_Controller>> parts_Controller::instance;

VX_DEFINE_CLASS(parts_Controller)
void parts_Controller::describe(ClassBuilder<parts_Controller>& b) {
  b.field(VX_MEMBER(damage_part), kSerialized | kOptional).static_field(VX_MEMBER(instance));
}

void parts_Controller::on_start() { instance = this; }
