/*
 * Loads the scene named Level straight from the press, with no progress display.
 */
#include "game/menu/start_screen.h"

#include "platform/content/scene_loader.h"

using namespace vx;

VX_DEFINE_CLASS(StartScreen)
void StartScreen::describe(ClassBuilder<StartScreen>& b) { b.op(VX_MEMBER(Play)); }

void StartScreen::Play() { SceneLoader::current().load("Level"); }
