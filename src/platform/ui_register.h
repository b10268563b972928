#pragma once

namespace vx {

// Registers the interface, rendering, audio and timeline components with the ClassRegistry.
void register_ui_render_audio_classes();

}  // namespace vx
