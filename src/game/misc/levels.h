#pragma once

// A plain class, not a scene component: the level bookkeeping it stands for was never needed,
// and nothing calls it.
class Levels {
 public:
  void first_level() {}
  void next_level() {}
};
