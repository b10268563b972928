/*
 * Registers a scene's device references and two indices, and puts both indices to 0 at start,
 * whatever values the scene gave them.
 */
#include "game/misc/game_manager.h"

using namespace vx;

VX_DEFINE_CLASS(GameManager)
void GameManager::describe(ClassBuilder<GameManager>& b) {
  b.field(VX_MEMBER(current_device), kSerialized | kOptional)
      .field(VX_MEMBER(device_Prefab), kSerialized | kOptional)
      .field(VX_MEMBER(device_Spwan_Pos), kSerialized | kOptional)
      .field(VX_MEMBER(device_index))
      .field(VX_MEMBER(damage_index))
      .op(VX_MEMBER(ready_device));
}

void GameManager::on_start() {
  device_index = 0;
  damage_index = 0;
}

void GameManager::ready_device() {}
