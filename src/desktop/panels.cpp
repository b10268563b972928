/*
 * Queues full-screen ads and share sheets, and shows them one at a time over the game along with a
 * banner strip and a short notice. The front of the queue is the panel on screen: update ages it,
 * draw_modal paints it, and a press and release on one of its controls ends it through finish,
 * which reports to the caller and lets the next one up. Drawing and hit testing both take their
 * rectangles from layout, so a control is touched exactly where it is seen. Screen coordinates run
 * upwards from the bottom left.
 */
#include "desktop/panels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/frame_signature.h"
#include "desktop/gl_renderer.h"
#include "desktop/web_page.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text_layout.h"

namespace vx::desktop {

// Splits the text at spaces and newlines, which are kept, and measures each word from the start of
// a line of its own. With room for four letters, "abcdef" becomes "abcd" and "ef" on two lines; a
// word that fits comes out unchanged. Wrapping between words is left to the text layout.
std::string break_long_words(const std::string& text, int px, float width) {
  std::string out;
  std::string word;
  auto flush = [&] {
    std::string line;
    for (std::size_t i = 0; i < word.size();) {
      std::size_t n = 1;  // one letter: its UTF-8 continuation bytes go with it
      while (i + n < word.size() && (static_cast<unsigned char>(word[i + n]) & 0xC0) == 0x80) ++n;
      const std::string letter = word.substr(i, n);
      // A line takes at least one letter even when that letter alone is wider than the width, so
      // no empty lines are put out.
      if (!line.empty() && line_width(line + letter, px) > width) {
        out += line + "\n";
        line.clear();
      }
      line += letter;
      i += n;
    }
    // The last piece gets no newline, because the separator that ended the word follows it.
    out += line;
    word.clear();
  };
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      flush();
      out += c;
    } else {
      word += c;
    }
  }
  // The last word has no separator after it to trigger the flush.
  flush();
  return out;
}

namespace {

const char* ad_name(FullscreenAd kind) {
  switch (kind) {
    case FullscreenAd::AppOpen:
      return "App-open ad";
    case FullscreenAd::Interstitial:
      return "Interstitial ad";
    case FullscreenAd::RewardedVideo:
      return "Rewarded video ad";
    case FullscreenAd::RewardedInterstitial:
      return "Rewarded interstitial ad";
  }
  return "Ad";
}

// The whole seconds an ad's countdown shows; 0 once it ran out.
int seconds_left(double shown_for) {
  // Rounded up, so that the count reaches 0 only when the full time has passed: with 5 seconds,
  // 0.2 shown gives 5, 4.5 gives 1 and 5.0 gives 0.
  return static_cast<int>(std::ceil(std::max(0.0, Panels::kAdSeconds - shown_for)));
}

bool rewarded(FullscreenAd kind) {
  return kind == FullscreenAd::RewardedVideo || kind == FullscreenAd::RewardedInterstitial;
}

// Positions not named here are treated by layout as the bottom strip.
bool at_top(BannerPosition p) {
  return p == BannerPosition::Top || p == BannerPosition::TopLeft || p == BannerPosition::TopRight;
}

ScreenRect centred(glm::vec2 centre, glm::vec2 size) {
  return {centre - size * 0.5f, centre + size * 0.5f};
}

constexpr Color kText{0.95f, 0.95f, 0.95f, 1};
constexpr Color kControl{0.22f, 0.45f, 0.85f, 1};

}  // namespace

// Replaces a banner already up. Only the position is kept; the type has no effect on the strip.
void Panels::show_banner(BannerPosition position, BannerType) { banner_ = Banner{position}; }

// The ad waits behind panels already queued, and on_closed is kept with it until finish calls it.
void Panels::show_fullscreen_ad(FullscreenAd kind, std::function<void(bool)> on_closed) {
  Modal m;
  m.ad = kind;
  m.on_closed = std::move(on_closed);
  queue_.push_back(std::move(m));
}

void Panels::show_share_sheet(const ShareRequest& request,
                              std::function<void(ShareResult, std::string)> on_result) {
  Modal m;
  m.is_share = true;
  m.request.files = request.files;
  m.request.subject = request.subject;
  m.request.text = request.text;
  m.request.url = request.url;
  // Only the first file is previewed, though the whole list is shown by name. It is loaded once
  // here, so drawing reads no files.
  if (!request.files.empty()) m.picture = load_sprite_png(request.files.front(), "shared picture");
  m.on_result = std::move(on_result);
  queue_.push_back(std::move(m));
}

void Panels::show_notice(std::string text) {
  notice_ = std::move(text);
  // A new notice replaces the old one and gets the full time for itself.
  notice_for_ = 0;
}

void Panels::update(double real_dt) {
  // Only the front panel ages: an ad waiting behind another starts its countdown when it comes to
  // the front, so waiting never earns a reward.
  if (!queue_.empty()) queue_.front().shown_for += real_dt;
  if (!notice_.empty() && (notice_for_ += real_dt) >= kNoticeSeconds) notice_.clear();
}

// Sizes are in canvas units, and s turns them into pixels of this screen. Every rectangle is
// filled in whether or not its panel is up, so callers must check that first.
Panels::Layout Panels::layout(glm::vec2 screen) const {
  const float s = Canvas::scale_for(screen);
  Layout l;
  l.panel = {{0, 0}, screen};
  l.close = {{screen.x - 180 * s, screen.y - 80 * s}, {screen.x - 20 * s, screen.y - 20 * s}};
  const glm::vec2 c = screen * 0.5f;
  // Share spans 210 to 10 units left of the centre and Cancel 10 to 210 right of it, leaving a gap
  // of 20. Both reach from 222 to 158 below the centre, inside the sheet's lower edge at 270 and
  // under the picture, which starts at 150.
  l.share = centred({c.x - 110 * s, c.y - 190 * s}, glm::vec2(200, 64) * s);
  l.cancel = centred({c.x + 110 * s, c.y - 190 * s}, glm::vec2(200, 64) * s);
  const float h = kBannerHeight * s;
  const bool top = banner_ && at_top(banner_->position);
  l.banner = top ? ScreenRect{{0, screen.y - h}, screen} : ScreenRect{{0, 0}, {screen.x, h}};
  // With the banner at the top, the notice hangs from its lower edge rather than covering it.
  const float notice_top = top ? screen.y - h : screen.y;
  l.notice = {{0, notice_top - 70 * s}, {screen.x, notice_top}};
  l.sheet = centred(c, glm::vec2(1000, 540) * s);
  l.picture = {l.sheet.min + glm::vec2(30, 120) * s, l.sheet.min + glm::vec2(470, 460) * s};
  l.texts = {{l.sheet.min.x + 500 * s, l.sheet.min.y + 120 * s},
             l.sheet.max - glm::vec2(30, 80) * s};
  return l;
}

void Panels::draw(GlRenderer& r, glm::vec2 screen) const {
  const float s = Canvas::scale_for(screen);
  const Layout l = layout(screen);
  if (banner_) {
    r.draw_rect(l.banner, {0.15f, 0.15f, 0.17f, 0.95f});
    r.draw_text("Banner ad (stand-in)", 22 * s, kText, l.banner, TextAlignment::Center);
  }
  // The order is what stacks them: the panel covers the banner, and the notice drawn last covers
  // both.
  draw_modal(r, screen, l);
  if (!notice_.empty()) {
    r.draw_rect(l.notice, {0.55f, 0.12f, 0.08f, 0.92f});
    r.draw_text(notice_, 26 * s, kText, l.notice, TextAlignment::Center);
  }
}

// Must take in everything draw reads from the panels' state; a field drawn but not added here
// could change without the signature changing.
std::uint64_t Panels::signature() const {
  PictureHash h;
  h.add(banner_.has_value());
  if (banner_) h.add(banner_->position);
  h.add(queue_.empty());
  if (!queue_.empty()) {
    const Modal& m = queue_.front();
    h.add(m.is_share);
    h.add(m.ad);
    // The whole seconds shown, not the running time, so the countdown changes the signature once a
    // second rather than at each update.
    h.add(seconds_left(m.shown_for));
    // The sprite counts by its address; its pixels are not hashed.
    h.add(m.picture.get());
    for (const std::string& f : m.request.files) h.add(std::string_view(f));
    h.add(std::string_view(m.request.subject));
    h.add(std::string_view(m.request.text));
    h.add(std::string_view(m.request.url));
  }
  h.add(std::string_view(notice_));
  return h.value();
}

void Panels::draw_modal(GlRenderer& r, glm::vec2 screen, const Layout& l) const {
  const float s = Canvas::scale_for(screen);
  if (queue_.empty()) return;
  const Modal& m = queue_.front();
  const glm::vec2 c = screen * 0.5f;
  if (!m.is_share) {
    r.draw_rect(l.panel, {0.04f, 0.05f, 0.07f, 0.97f});
    const ScreenRect title = centred({c.x, c.y + 90 * s}, glm::vec2(1000, 80) * s);
    r.draw_text(std::string(ad_name(m.ad)) + " (stand-in)", 44 * s, kText, title,
                TextAlignment::Center);
    const int left = seconds_left(m.shown_for);
    std::string line;
    if (left > 0)
      line = "Ends in " + std::to_string(left) + " s" +
             (rewarded(m.ad) ? " (close now and there is no reward)" : "");
    else
      line = rewarded(m.ad) ? "Watched to the end: reward earned" : "Ad finished";
    r.draw_text(line, 28 * s, kText, centred(c, glm::vec2(1100, 60) * s), TextAlignment::Center);
    r.draw_rect(l.close, kControl);
    r.draw_text("Close", 28 * s, kText, l.close, TextAlignment::Center);
    return;
  }
  r.draw_rect(l.panel, {0, 0, 0, 0.6f});
  r.draw_rect(l.sheet, {0.16f, 0.17f, 0.2f, 1});
  const ScreenRect title{{l.sheet.min.x, l.sheet.max.y - 70 * s}, l.sheet.max};
  r.draw_text("Share (stand-in)", 30 * s, kText, title, TextAlignment::Center);
  r.draw_rect(l.picture, {0.08f, 0.09f, 0.11f, 1});
  if (m.picture && m.picture->width > 0 && m.picture->height > 0) {
    // The picture whole, as large as the frame lets it be.
    const glm::vec2 room = l.picture.size();
    const glm::vec2 size(static_cast<float>(m.picture->width),
                         static_cast<float>(m.picture->height));
    // The smaller ratio keeps the proportions: an 880 × 340 picture in a 440 × 340 frame has
    // ratios 0.5 and 1, and is shown at 440 × 170. The check above keeps a zero size out of the
    // division.
    const glm::vec2 shown = size * std::min(room.x / size.x, room.y / size.y);
    r.draw_picture(centred(l.picture.center(), shown), m.picture);
  } else {
    r.draw_text("(no picture)", 24 * s, kText, l.picture, TextAlignment::Center);
  }
  std::string listing;
  for (const std::string& f : m.request.files) listing += "Picture: " + f + "\n";
  if (!m.request.subject.empty()) listing += "Subject: " + m.request.subject + "\n";
  if (!m.request.text.empty()) listing += "Text: " + m.request.text + "\n";
  if (!m.request.url.empty()) listing += "Address: " + m.request.url + "\n";
  // Measured at text_pixels(22 * s), the size draw_text asks its text cache for, so that the
  // breaks match the letters drawn.
  r.draw_text(break_long_words(listing, text_pixels(22 * s), l.texts.size().x), 22 * s, kText,
              l.texts, TextAlignment::TopLeft);
  r.draw_rect(l.share, kControl);
  r.draw_text("Share", 28 * s, kText, l.share, TextAlignment::Center);
  r.draw_rect(l.cancel, {0.4f, 0.4f, 0.44f, 1});
  r.draw_text("Cancel", 28 * s, kText, l.cancel, TextAlignment::Center);
}

bool Panels::pointer_down(glm::vec2 p, glm::vec2 screen) {
  // Without a panel, only presses on the banner are kept from the game. banner_ is tested first
  // because layout gives a strip even when there is none.
  if (queue_.empty()) return banner_ && layout(screen).banner.contains(p);
  press_ = p;
  return true;
}

bool Panels::pointer_up(glm::vec2 p, glm::vec2 screen) {
  if (queue_.empty()) return banner_ && layout(screen).banner.contains(p);
  // Taken and cleared on every release, so that an old press cannot combine with a later release.
  const std::optional<glm::vec2> pressed = press_;
  press_.reset();
  // The press came before the panel was up: the release is still claimed, but it works no control.
  if (!pressed) return true;
  const Layout l = layout(screen);
  // Press and release must both fall on the same control, so sliding off before letting go cancels
  // it.
  auto hit = [&](const ScreenRect& r) { return r.contains(*pressed) && r.contains(p); };
  if (!queue_.front().is_share) {
    if (hit(l.close)) finish(std::nullopt);
  } else if (hit(l.share)) {
    finish(ShareResult::Shared);
  } else if (hit(l.cancel)) {
    finish(ShareResult::NotShared);
  }
  return true;
}

// The queue must not be empty. Ads pass nullopt, since share_result matters only to a share sheet.
void Panels::finish(std::optional<ShareResult> share_result) {
  // The panel leaves the queue before its callback runs, so the callback may open another panel
  // and finds this one already gone.
  Modal m = std::move(queue_.front());
  queue_.pop_front();
  if (m.is_share) {
    const ShareResult r = share_result.value_or(ShareResult::NotShared);
    std::string target = r == ShareResult::Shared ? "desktop" : "";
    // In a browser the picture goes on to the browser's own share sheet, or is downloaded.
    if (r == ShareResult::Shared && WebPage::in_browser()) target = WebPage::share(m.request);
    if (m.on_result) m.on_result(r, target);
  } else if (m.on_closed) {
    // The same limit as the countdown: closing at 4.9 seconds, with 1 still showing, reports
    // false; from 5.0 on it reports true, for every kind of ad.
    m.on_closed(m.shown_for >= kAdSeconds);
  }
}

}  // namespace vx::desktop
