/*
 * Flattens the live UI of a world into a list of boxes, then judges that list for small touch
 * targets, crossing boxes, boxes or text that leave their bounds, words too wide for their
 * rectangle and poor contrast. audit_boxes builds the list and audit_layout runs an Auditor over
 * it; the two share only the AuditBox list, so hand-made boxes can be judged as well. The position
 * in the list is treated as the drawing order, and parents are expected before their children.
 * Contrast is worked out as a range of possible backgrounds, not from rendered pixels.
 */
#include "layout_audit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <unordered_map>
#include <utility>

#include "platform/render/light.h"
#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_layout.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_picture.h"
#include "platform/ui/ui_traversal.h"

namespace vx {
namespace {

// Climbs from the object to its root and puts each parent's name in front, giving for example
// "Root/Panel/Button".
std::string path_of(const SceneObject& o) {
  std::string path = o.name();
  for (const Transform* t = o.transform().parent(); t; t = t->parent())
    path = t->object().name() + "/" + path;
  return path;
}

// An inverted rectangle counts as 0. Rectangles that do not meet give an intersection with max
// below min, and without this check two negative sides would multiply to a positive area.
float area(const ScreenRect& r) {
  const glm::vec2 s = r.size();
  return s.x > 0 && s.y > 0 ? s.x * s.y : 0.0f;
}

ScreenRect intersection(const ScreenRect& a, const ScreenRect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// The tolerance lets inner stick out by that many pixels on each side; edges that touch count as
// inside.
bool inside(const ScreenRect& inner, const ScreenRect& outer, float tolerance) {
  return inner.min.x >= outer.min.x - tolerance && inner.min.y >= outer.min.y - tolerance &&
         inner.max.x <= outer.max.x + tolerance && inner.max.y <= outer.max.y + tolerance;
}

// Each edge may differ by up to half a pixel, which absorbs rounding in the layout.
bool same_rect(const ScreenRect& a, const ScreenRect& b) {
  return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), glm::vec2(0.5f))) &&
         glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), glm::vec2(0.5f)));
}

std::string size_text(glm::vec2 s) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f x %.0f px", s.x, s.y);
  return buffer;
}

// The colours that may lie behind a text, channel by channel (sRGB values).
struct Range {
  // The default spans black to white, meaning that nothing is known yet about the background.
  Color lo{0, 0, 0, 1}, hi{1, 1, 1, 1};
};

// The result is opaque, so it can serve as the background of the next layer. Half-transparent
// white over black gives 0.5 in each channel.
Color over(Color top, Color under) {
  const float a = std::clamp(top.a, 0.0f, 1.0f);
  return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a),
          top.b * a + under.b * (1 - a), 1};
}

void widen(Range& r, Color c) {
  r.lo = {std::min(r.lo.r, c.r), std::min(r.lo.g, c.g), std::min(r.lo.b, c.b), 1};
  r.hi = {std::max(r.hi.r, c.r), std::max(r.hi.g, c.g), std::max(r.hi.b, c.b), 1};
}

// What is behind `ink` once `box` is drawn over `behind`.
Range composite(const AuditBox& box, const ScreenRect& ink, const Range& behind) {
  // The caller passes only boxes that meet the ink, so part is not empty and the division by the
  // box size below is defined.
  const ScreenRect part = intersection(ink, box.rect);
  const bool covers = same_rect(part, ink) || inside(ink, box.rect, 0);
  // Starts inverted, low at 1 and high at 0, so that the first widen sets both ends.
  Range out{{1, 1, 1, 1}, {0, 0, 0, 1}};
  bool shows_behind = !covers;
  if (!box.sprite && box.type == ImageType::Plain) {
    // Blending is linear in the background, so the two ends are enough. Grey 0.2 at alpha 0.5 over
    // the range 0 to 1 gives 0.1 to 0.6.
    widen(out, over(box.color, behind.lo));
    widen(out, over(box.color, behind.hi));
  } else {
    // A grid of points over the part under the text, read as the renderer reads the picture.
    const glm::vec2 size = part.size();
    // One sample for every two pixels, between 1 and 32 per axis: a part 100 px wide would need 50
    // and gets 32.
    const int nx = std::clamp(static_cast<int>(size.x / 2), 1, 32);
    const int ny = std::clamp(static_cast<int>(size.y / 2), 1, 32);
    for (int iy = 0; iy < ny; ++iy)
      for (int ix = 0; ix < nx; ++ix) {
        const glm::vec2 p = part.min + size * glm::vec2((ix + 0.5f) / static_cast<float>(nx),
                                                        (iy + 0.5f) / static_cast<float>(ny));
        const glm::vec2 uv = (p - box.rect.min) / box.rect.size();
        if (!fill_shows(box.type, box.fill_method, box.fill, uv.x, uv.y)) {
          shows_behind = true;
          continue;
        }
        const Color c = multiply(sprite_color_at(box.sprite.get(), uv.x, uv.y), box.color);
        widen(out, over(c, behind.lo));
        widen(out, over(c, behind.hi));
      }
  }
  // The ends are still inverted only when no sample point was filled, so the layer changes
  // nothing.
  if (out.lo.r > out.hi.r) return behind;  // nothing of the picture shows there
  // Where the box leaves some of the ink uncovered or unfilled, the old background stays possible
  // beside the new one.
  if (shows_behind) {
    widen(out, behind.lo);
    widen(out, behind.hi);
  }
  return out;
}

// The lowest contrast a text can have over any colour of the range.
float worst_contrast(Color text, const Range& behind) {
  const Color lo = over(text, behind.lo), hi = over(text, behind.hi);
  const float l_lo = relative_luminance(behind.lo), l_hi = relative_luminance(behind.hi);
  const float t = relative_luminance(lo);
  // Opaque text whose luminance lies within the range may meet a background just as bright, so the
  // answer is 1. Outside the range the nearer end decides: white text over luminances 0 to 0.2
  // gives 21 and 1.05 / 0.25 = 4.2, so 4.2.
  if (text.a >= 1 && t >= l_lo && t <= l_hi) return 1;
  return std::min(contrast_ratio(lo, behind.lo), contrast_ratio(hi, behind.hi));
}

// Holds the state of one audit. The boxes are kept by reference and must outlive it. Loops that
// follow parent indices end at a negative one, so the chains must not form a circle.
struct Auditor {
  const std::vector<AuditBox>& boxes;
  glm::vec2 screen;
  AuditRules rules;
  std::vector<AuditFault> faults;
  int first = 0;  // the last modal box: what comes before it is behind it
  // Pairs already reported as overlapping, lower index first; told_of_ancestors reads them to keep
  // quiet about their descendants.
  std::set<std::pair<int, int>> crossed;

  ScreenRect screen_rect() const { return {{0, 0}, screen}; }
  bool shown(int i) const { return i >= first && area(boxes[i].rect) > 0; }
  bool full_screen(int i) const { return inside(screen_rect(), boxes[i].rect, rules.tolerance); }
  bool paints(int i) const { return boxes[i].paints && boxes[i].color.a > 0.01f; }
  bool has_text(int i) const { return !boxes[i].text.empty() && boxes[i].text_color.a > 0.01f; }

  bool ancestor_or_self(int a, int b) const {
    for (int k = b; k >= 0; k = boxes[k].parent)
      if (k == a) return true;
    return false;
  }
  // A box that fills its parent exactly is a layer of it.
  int owner(int i) const {
    while (boxes[i].parent >= 0 && same_rect(boxes[i].rect, boxes[boxes[i].parent].rect))
      i = boxes[i].parent;
    return i;
  }
  // Going through owner lets a layer speak for the box it fills: a label that fills its button is
  // related to an icon elsewhere in that button, so the two may overlap. Plain siblings are not
  // related and may not.
  bool related(int a, int b) const {
    return ancestor_or_self(owner(a), b) || ancestor_or_self(owner(b), a);
  }

  void fault(AuditFaultKind kind, std::string message) {
    faults.push_back({kind, std::move(message)});
  }

  void check_target(int i) {
    const AuditBox& b = boxes[i];
    // The minimum is scaled from canvas units to pixels: a min_target of 40 at scale 2 asks for 80
    // px on the shorter side.
    const float least = rules.min_target * Canvas::scale_for(screen);
    if (b.control && std::min(b.rect.size().x, b.rect.size().y) < least - 0.01f)
      fault(AuditFaultKind::SmallTarget, b.name + " is " + size_text(b.rect.size()) + ", under " +
                                             size_text(glm::vec2(least)) + " to touch");
  }

  // Two subtrees that cross are one fault, told of their top-most boxes.
  bool told_of_ancestors(int i, int k) const {
    for (int a = i; a >= 0; a = boxes[a].parent)
      for (int b = k; b >= 0; b = boxes[b].parent)
        if (crossed.count({a, b})) return true;
    return false;
  }

  void check_overlaps(int i) {
    auto takes_part = [&](int k) {
      return shown(k) && !boxes[k].decoration && !full_screen(k) &&
             (paints(k) || has_text(k) || boxes[k].control);
    };
    if (!takes_part(i)) return;
    // Starting after i visits each pair once. The later box is drawn on top, so the message names
    // it as the one that overlaps.
    for (int k = i + 1; k < static_cast<int>(boxes.size()); ++k) {
      if (!takes_part(k) || related(i, k)) continue;
      const glm::vec2 s = intersection(boxes[i].rect, boxes[k].rect).size();
      // Both sides must exceed the tolerance, so a thin shared edge is accepted; boxes that are
      // apart have a negative side and drop out here too.
      if (s.x <= rules.tolerance || s.y <= rules.tolerance || told_of_ancestors(i, k)) continue;
      crossed.insert({i, k});
      fault(AuditFaultKind::Overlap,
            boxes[k].name + " overlaps " + boxes[i].name + " by " + size_text(s));
    }
  }

  void check_inside(int i) {
    const AuditBox& b = boxes[i];
    if (b.decoration) return;
    if (!inside(b.rect, screen_rect(), rules.tolerance)) {
      fault(AuditFaultKind::OutsideRect, b.name + " leaves the screen");
      // Stops here so that one box is not reported against both the screen and its holder.
      return;
    }
    // Ancestors that draw nothing have no visible edge to cross, so the nearest one that paints is
    // the measure.
    int holder = b.parent;
    while (holder >= 0 && !paints(holder)) holder = boxes[holder].parent;
    if (holder >= 0 && area(boxes[holder].rect) > 0 &&
        !inside(b.rect, boxes[holder].rect, rules.tolerance))
      fault(AuditFaultKind::OutsideRect, b.name + " leaves " + boxes[holder].name);
  }

  void check_text(int i) {
    const AuditBox& b = boxes[i];
    if (!has_text(i)) return;
    const PlacedText placed = place_text(b.text, b.font_px, b.rect, b.alignment, b.bold);
    // A word too wide for the rectangle would usually make the text overflow as well, so only the
    // more precise fault is given.
    if (!placed.block.unbroken_word.empty())
      fault(AuditFaultKind::BrokenWord, "\"" + placed.block.unbroken_word + "\" of " + b.name +
                                            " is wider than its " + size_text(b.rect.size()) +
                                            " on its own");
    else if (!inside(placed.ink, b.rect, rules.tolerance))
      fault(AuditFaultKind::OutsideRect, "the text \"" + b.text + "\" of " + b.name + " needs " +
                                             size_text(placed.block.size) + ", its rectangle is " +
                                             size_text(b.rect.size()));
    // The ink is clipped to the rectangle, so text that overflows is judged only by the part
    // within its own box.
    check_contrast(i, intersection(placed.ink, b.rect));
    check_text_behind(i, intersection(placed.ink, b.rect));
  }

  ScreenRect ink_of(int k) const {
    const AuditBox& b = boxes[k];
    return intersection(place_text(b.text, b.font_px, b.rect, b.alignment, b.bold).ink, b.rect);
  }

  // A see-through modal backdrop leaves what is behind it in sight: a text over it must not
  // run across a text behind it unless something solid between the two hides that one.
  void check_text_behind(int i, const ScreenRect& ink) {
    // Covers only boxes before the modal one; without a modal box first is 0 and the loop does
    // nothing.
    for (int k = 0; k < first; ++k) {
      if (!has_text(k) || boxes[k].decoration || area(boxes[k].rect) <= 0) continue;
      const ScreenRect both = intersection(ink, ink_of(k));
      const glm::vec2 s = both.size();
      if (s.x <= rules.tolerance || s.y <= rules.tolerance || hidden_between(both, i)) continue;
      fault(AuditFaultKind::Overlap, "the text \"" + boxes[i].text + "\" of " + boxes[i].name +
                                         " runs over the text \"" + boxes[k].text + "\" of " +
                                         boxes[k].name + " seen through " + boxes[first].name);
    }
  }

  bool hidden_between(const ScreenRect& part, int i) const {
    // Box i itself is included because its own picture lies under its text. One box must hide the
    // whole part: two boxes that hide half each do not count. Boxes with a sprite are left out,
    // since a picture may have see-through places.
    for (int m = first; m <= i; ++m) {
      const AuditBox& b = boxes[m];
      if (paints(m) && !b.sprite && b.type == ImageType::Plain && b.color.a >= 0.99f &&
          inside(part, b.rect, 0))
        return true;
    }
    return false;
  }

  void check_contrast(int i, const ScreenRect& ink) {
    if (area(ink) <= 0) return;
    Range behind;
    // Layers are folded in drawing order, so the order matters. From the unknown range 0 to 1, a
    // black backdrop at alpha 0.5 leaves 0 to 0.5, and an opaque white panel over it then leaves
    // just 1. What lies before the modal box is covered by the unknown range.
    for (int k = first; k <= i; ++k) {
      const AuditBox& under = boxes[k];
      if (!paints(k) || under.decoration || area(intersection(under.rect, ink)) <= 0) continue;
      behind = composite(under, ink, behind);
    }
    const float ratio = worst_contrast(boxes[i].text_color, behind);
    if (ratio < rules.min_contrast) {
      char buffer[48];
      std::snprintf(buffer, sizeof buffer, "%.2f:1", static_cast<double>(ratio));
      fault(AuditFaultKind::LowContrast, "the text \"" + boxes[i].text + "\" of " + boxes[i].name +
                                             " has a contrast of " + buffer +
                                             " with what may be behind it");
    }
  }

  void run() {
    // The last modal box wins. This pass must finish before the checks, because shown,
    // check_text_behind and check_contrast all depend on first.
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
      if (boxes[i].modal) first = i;
    for (int i = first; i < static_cast<int>(boxes.size()); ++i) {
      if (!shown(i)) continue;
      check_target(i);
      check_overlaps(i);
      check_inside(i);
      check_text(i);
    }
  }
};

}  // namespace

// The colour is made linear before its brightness is taken, as sRGB values are not proportional to
// light.
float relative_luminance(Color c) { return brightness(linear_rgb(c)); }

// The order of the arguments does not matter. Adding 0.05 keeps the division defined for black:
// white against black is 1.05 / 0.05 = 21, and equal colours give 1.
float contrast_ratio(Color a, Color b) {
  const float la = relative_luminance(a), lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<AuditFault> audit_layout(const std::vector<AuditBox>& boxes, glm::vec2 screen,
                                     const AuditRules& rules) {
  Auditor a{boxes, screen, rules, {}, 0, {}};
  a.run();
  // A member is not moved implicitly on return, so the move avoids copying the list.
  return std::move(a.faults);
}

std::vector<AuditBox> audit_boxes(const World& world) {
  // Tints of enabled buttons, keyed by the image they colour, which may sit on another object than
  // the button.
  std::unordered_map<const Image*, Color> tints;
  for (Button* b : Button::enabled_buttons(world))
    if (const Image* target = b->target_image.get()) tints[target] = b->tint();
  std::unordered_map<const SceneObject*, int> index;
  std::vector<AuditBox> boxes;
  // A slider's fill and knob are drawn over its track by design, the knob past its ends.
  const std::vector<Slider*> sliders = world.find_components<Slider>();
  const ScreenRect whole{{0, 0}, Screen::size()};
  for_each_ui_element(world, [&](UiRect& rt, const UiFrame& frame) {
    const SceneObject& o = rt.object();
    const Image* image = o.component<Image>();
    const Label* label = o.component<Label>();
    const Button* button = o.component<Button>();
    const Slider* slider = o.component<Slider>();
    const bool has_image = image && image->is_live();
    const bool has_label = label && label->is_live();
    const bool control = (button && button->is_live()) || (slider && slider->is_live());
    // Objects that only arrange others get no box, so their children are attached to the nearest
    // ancestor that has one.
    if (!has_image && !has_label && !control) return;
    AuditBox b;
    b.name = path_of(o);
    b.rect = frame.rect;
    // Stops at the first ancestor already in the index. The traversal must reach parents before
    // children, or a box would be left without its parent.
    for (const Transform* t = o.transform().parent(); t && b.parent < 0; t = t->parent())
      if (auto it = index.find(&t->object()); it != index.end()) b.parent = it->second;
    b.control = control;
    if (has_image) {
      b.paints = true;
      b.color = image->color;
      // The contrast check has to see the colour with the button's tint applied, not the plain
      // image colour.
      if (auto it = tints.find(image); it != tints.end()) b.color = multiply(b.color, it->second);
      b.sprite = image->sprite;
      b.type = image->type;
      b.fill = image->shown_fill();
      b.fill_method = image->fill_method;
      // Only an image that blocks the pointer and covers the whole screen, give or take a pixel,
      // is modal; a smaller blocking panel does not hide what came before it.
      b.modal = image->blocks_pointer && inside(whole, frame.rect, 1.0f);
    }
    if (has_label) {
      b.text = label->text;
      // The frame's scale turns the font size into pixels: size 20 at scale 1.5 is 30 px. The
      // absolute value keeps it positive when the frame is mirrored.
      b.font_px = static_cast<float>(label->font_size) * std::abs(frame.scale.y);
      b.alignment = label->alignment;
      b.text_color = label->color;
    }
    // Must come before push_back, while the size of the list is still the index this box will get.
    index[&o] = static_cast<int>(boxes.size());
    // Decoration exempts the box from the overlap and bounds checks and leaves it out of text
    // backgrounds; its target size is still checked if it is a control.
    for (const Slider* s : sliders)
      if (s->fill_rect.get() == &rt || s->handle_rect.get() == &rt) b.decoration = true;
    boxes.push_back(std::move(b));
  });
  return boxes;
}

}  // namespace vx
