/*
 * Describes two types to the engine's reflection, the repair row's component and the client order
 * record, by pairing a field name with a member pointer.
 */
#include "level/button_client_script.h"

#include "level/clients.h"
#include "platform/ref_type.h"

using namespace vx;

VX_DEFINE_CLASS(ButtonClientScript)
void ButtonClientScript::describe(ClassBuilder<ButtonClientScript>& b) {
  // Only ConditionButton is marked optional; the other two fields are declared without flags.
  b.field("ConditionButton", &ButtonClientScript::ConditionButton, kSerialized | kOptional)
      .field("ReplaceBtn", &ButtonClientScript::ReplaceBtn)
      .field("Text", &ButtonClientScript::Text);
}

void Clients::describe(RecordBuilder<Clients>& b) {
  b.field("Isdone", &Clients::Isdone)
      .field("isActive", &Clients::isActive)
      .field("ClientName", &Clients::ClientName)
      .field("ShortDiscription", &Clients::ShortDiscription)
      .field("longDiscription", &Clients::longDiscription)
      .field("ClientImage", &Clients::ClientImage)
      .field("JobReward", &Clients::JobReward)
      .field("TasksToDo", &Clients::TasksToDo);
}
