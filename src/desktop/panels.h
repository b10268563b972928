#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "platform/render/sprite.h"
#include "platform/services/ads.h"
#include "platform/services/service_presenter.h"
#include "platform/services/share.h"
#include "platform/ui/ui_rect.h"

namespace vx::desktop {

class GlRenderer;

// `text` with every word too wide for `width` at `px` broken where the width runs out, so that a
// long address wraps inside its panel like the words around it. Breaks between letters only,
// never inside one.
std::string break_long_words(const std::string& text, int px, float width);

// The outside services shown as the desktop's own panels, drawn over the game: the banner as a
// strip, full-screen ads with a countdown and a close control (a rewarded ad pays only when the
// countdown ran out before the close), the share sheet showing the picture and the texts that
// would be shared, with share and cancel. While a full-screen panel is up it takes every pointer
// event.
class Panels final : public ServicePresenter {
 public:
  static constexpr double kAdSeconds = 5.0;
  static constexpr double kNoticeSeconds = 8.0;

  void show_banner(BannerPosition position, BannerType type) override;
  void hide_banner() override { banner_.reset(); }
  void show_fullscreen_ad(FullscreenAd kind,
                          std::function<void(bool watched_to_end)> on_closed) override;
  void show_share_sheet(const ShareRequest& request,
                        std::function<void(ShareResult, std::string target)> on_result) override;

  // A line for the player across the top for kNoticeSeconds, over everything, taking no input.
  void show_notice(std::string text);
  const std::string& notice() const { return notice_; }

  void update(double real_dt);
  void draw(GlRenderer& renderer, glm::vec2 screen) const;
  // Changes whenever what draw would show changes (for a given screen).
  std::uint64_t signature() const;
  // True when the event is the panels' (the game must not see it).
  bool pointer_down(glm::vec2 p, glm::vec2 screen);
  bool pointer_up(glm::vec2 p, glm::vec2 screen);
  bool modal() const { return !queue_.empty(); }
  // The panel in front is the share sheet (else an ad, when modal()).
  bool share_sheet_up() const { return modal() && queue_.front().is_share; }

  // Where the controls are, for the player and for tests.
  struct Layout {
    ScreenRect panel, close, share, cancel, banner, notice, sheet, picture, texts;
  };
  Layout layout(glm::vec2 screen) const;

 private:
  struct Modal {
    bool is_share = false;
    FullscreenAd ad = FullscreenAd::Interstitial;
    std::function<void(bool)> on_closed;
    ShareRequest request;
    std::shared_ptr<const Sprite> picture;  // the first file, as it was when the sheet opened
    std::function<void(ShareResult, std::string)> on_result;
    double shown_for = 0;
  };
  struct Banner {
    BannerPosition position = BannerPosition::Bottom;
  };
  void finish(std::optional<ShareResult> share_result);
  void draw_modal(GlRenderer& renderer, glm::vec2 screen, const Layout& layout) const;

  std::deque<Modal> queue_;
  std::optional<Banner> banner_;
  std::optional<glm::vec2> press_;
  std::string notice_;
  double notice_for_ = 0;
};

}  // namespace vx::desktop
