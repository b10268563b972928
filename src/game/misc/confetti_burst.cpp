/*
 * Simulates paper pieces by hand, without the physics engine. on_enable makes the pieces that are
 * still lacking, gives each a new start, speed and sway, and sets the clock to zero. on_frame then
 * moves them until the time is up and hides them, ready for the next enable.
 */
#include "game/misc/confetti_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/image.h"

using namespace vx;

namespace {

constexpr Color kPaper[] = {{1, 0.3f, 0.3f, 1}, {0.3f, 0.8f, 1, 1},   {1, 0.85f, 0.2f, 1},
                            {0.4f, 1, 0.5f, 1}, {0.85f, 0.45f, 1, 1}, {1, 1, 1, 1}};
constexpr float kGravity = 900;  // reference pixels a second, each second

}  // namespace

VX_DEFINE_CLASS(ConfettiBurst)
void ConfettiBurst::describe(ClassBuilder<ConfettiBurst>& b) {
  b.field(VX_MEMBER(pieces)).within(0, 500).field(VX_MEMBER(seconds));
}

void ConfettiBurst::make_pieces() {
  World& world = object().world();
  // Counts on from the pieces already made, so the first enable makes all 40 and later ones add
  // none.
  for (int i = static_cast<int>(pieces_.size()); i < pieces; ++i) {
    SceneObject& o = world.create_object("Confetti", object().scene());
    o.transform().set_parent(&transform(), false);
    UiRect& r = o.add_component<UiRect>();
    r.set_anchors({0, 0}, {0, 0});
    r.size = {10 + 8 * next(), 16 + 10 * next()};
    Image& im = o.add_component<Image>();
    im.blocks_pointer = false;
    im.color = kPaper[i % std::size(kPaper)];
    pieces_.push_back({&r});
  }
}

void ConfettiBurst::on_enable() {
  make_pieces();
  const UiRect* own = component<UiRect>();
  const glm::vec2 size = own ? own->rect_size() : glm::vec2(1280, 720);
  time_ = 0;
  for (Piece& p : pieces_) {
    // Pieces are anchored at the lower left corner, so these are fractions of the rectangle: in
    // 1280 by 720, x is from 384 to 896 and y from 324 to 396.
    p.at = {size.x * (0.3f + 0.4f * next()), size.y * (0.45f + 0.1f * next())};
    // From 0.15 to 0.85 of a half turn, or 27 to 153 degrees, so each piece starts upwards.
    const float angle = 3.14159265f * (0.15f + 0.7f * next());
    const float speed = 500 + 500 * next();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.sway = 30 + 50 * next();
    p.phase = 6.2831853f * next();
    if (UiRect* r = p.rect.get()) {
      r->position = p.at;
      r->object().set_active(true);
    }
  }
}

void ConfettiBurst::on_frame() {
  const float dt = GameTime::frame_time();
  time_ += dt;
  const bool over = time_ >= seconds;
  for (Piece& p : pieces_) {
    UiRect* r = p.rect.get();
    if (!r) continue;
    if (over) {
      if (r->object().active_flag()) r->object().set_active(false);
      continue;
    }
    // Paper falls slowly once it has slowed: air drag on the way, a sway from side to side.
    p.velocity.y -= kGravity * dt;
    // The power of dt makes the drag independent of the frame rate: 35 percent of the speed is
    // left after a second, in however many steps.
    p.velocity *= std::pow(0.35f, dt);
    p.velocity.y = std::max(p.velocity.y, -220.0f);
    p.at += p.velocity * dt;
    // The sway is added to the drawn position only; added to p.at, it would build up from frame to
    // frame.
    r->position = p.at + glm::vec2(std::sin(time_ * 5 + p.phase) * p.sway, 0);
    // Narrowing the width looks like a piece turning over; the floor of 0.15 keeps it from
    // vanishing edge on.
    const float flip = std::abs(std::cos(time_ * 7 + p.phase));
    r->transform().set_local_scale({std::max(flip, 0.15f), 1, 1});
  }
}
