#pragma once

// The interface: a canvas of rectangles laid out against the screen, text labels, images,
// buttons, sliders and drag areas whose events call operations by name, and the module that
// routes the pointer to them before anything in the scene sees it. It needs the scene, input and
// render layers (sprites, the screen); what the interface looks like on a device is the backend's.

namespace vx {

// Registers the interface classes and the content check of their bindings (the operation exists
// on its target and takes the authored argument). Calling it again changes nothing.
void register_ui_classes();

}  // namespace vx
