#pragma once
// One game folder reaching into another: refused as well.
#include "game/workshop/hub.h"
