#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/value.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_rect.h"

namespace vx {

class World;

// One thing on the screen as the audit sees it, in drawing order: a picture or plain rectangle,
// a text, a touch target, or all three (an object's image is drawn before its text).
struct AuditBox {
  std::string name;
  ScreenRect rect;
  int parent = -1;  // the nearest box among the ancestors (an index); -1: the screen
  bool control = false;
  // Full-screen and taking every press: what was drawn before it is behind it, out of reach.
  bool modal = false;
  // Effects drawn over the interface for a moment (particles): they may cross anything.
  bool decoration = false;

  bool paints = false;  // a picture or rectangle is drawn
  Color color;          // its colour, a button's tint included
  std::shared_ptr<const Sprite> sprite;
  ImageType type = ImageType::Plain;
  float fill = 1;
  FillMethod fill_method = FillMethod::Horizontal;

  std::string text;  // drawn when not empty
  float font_px = 0;
  TextAlignment alignment = TextAlignment::TopLeft;
  Color text_color;
  bool bold = false;
};

enum class AuditFaultKind { Overlap, OutsideRect, BrokenWord, SmallTarget, LowContrast };
VX_ENUM_NAMES(AuditFaultKind, {AuditFaultKind::Overlap, "overlap"},
              {AuditFaultKind::OutsideRect, "outside"}, {AuditFaultKind::BrokenWord, "broken word"},
              {AuditFaultKind::SmallTarget, "small target"},
              {AuditFaultKind::LowContrast, "low contrast"})

struct AuditFault {
  AuditFaultKind kind;
  std::string message;
};

struct AuditRules {
  float min_target = 48;      // reference pixels, on each side
  float min_contrast = 4.5f;  // text against what is behind it
  float tolerance = 1;        // screen pixels a rectangle may cross another or leave its own
};

// The boxes of what a world's interface shows now, in drawing order (see ui_traversal.h):
// every element with an enabled image, a text or a button or slider; buttons' tints are applied
// as the renderer applies them.
std::vector<AuditBox> audit_boxes(const World& world);

// Checks a screen's boxes (screen pixels; the canvas scale is that of `screen`):
// - a touch target smaller than min_target on a side;
// - two boxes that cross, unless one holds the other (an ancestor, or a box that fills an
//   ancestor exactly, as a layer of it), one is full-screen or a decoration, or one is drawn
//   before the last modal box;
// - a box outside the screen or outside the nearest ancestor that paints; a text whose lines
//   do not fit its rectangle;
// - a word wider than its rectangle (the layout keeps it whole, so it would run out);
// - text whose contrast with what is behind it may fall under min_contrast: the colours behind
//   are composited in drawing order from an unknown scene (anything from black to white), each
//   picture read over the part under the text, and the darkest and lightest that can result are
//   both compared with the text.
std::vector<AuditFault> audit_layout(const std::vector<AuditBox>& boxes, glm::vec2 screen,
                                     const AuditRules& rules = {});

// WCAG's relative luminance and contrast ratio of two opaque colours.
float relative_luminance(Color c);
float contrast_ratio(Color a, Color b);

}  // namespace vx
