#pragma once

// Bounds of the numbers content hands the game to add to or to index with. Play moves a counter
// a step at a time and adds one reward per won order, so within these no sum comes near the
// limits of an int.
namespace vx::game {

// Coins paid for one order: over two thousand wins before a balance could overflow.
inline constexpr int kMaxJobReward = 1'000'000;
// Orders of the workshop: their done keys are "0" to "5", so an order past index 5 could never
// be marked done.
inline constexpr int kMaxOrders = 6;
// Counters and indices: far more than any scene has objects.
inline constexpr int kMaxCount = 100'000;

}  // namespace vx::game
