// Checks a screenshot of the desktop fixture scene: a real picture, the crosshair at the centre,
// the title label at the top left. Exit 0 when it holds, 1 with the reason otherwise.
#include <cstdio>
#include <set>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

namespace {

struct Picture {
  int w = 0, h = 0;
  unsigned char* px = nullptr;
  const unsigned char* at(int x, int y) const { return px + (static_cast<long>(y) * w + x) * 4; }
};

int fail(const char* why) {
  std::fprintf(stderr, "screenshot check: %s\n", why);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return fail("usage: shot_check FILE.png");
  Picture p;
  int channels = 0;
  p.px = stbi_load(argv[1], &p.w, &p.h, &channels, 4);
  if (!p.px) return fail("cannot read the picture");
  if (p.w != 1280 || p.h != 720) return fail("the picture is not 1280x720");

  std::set<unsigned> colours;
  for (int y = 0; y < p.h; y += 7)
    for (int x = 0; x < p.w; x += 7) {
      const unsigned char* c = p.at(x, y);
      colours.insert(static_cast<unsigned>(c[0] << 16 | c[1] << 8 | c[2]));
    }
  if (colours.size() < 20) return fail("the picture is nearly uniform");

  // The crosshair: an 8-pixel white square at the centre of the screen.
  for (int y = p.h / 2 - 2; y <= p.h / 2 + 2; ++y)
    for (int x = p.w / 2 - 2; x <= p.w / 2 + 2; ++x) {
      const unsigned char* c = p.at(x, y);
      if (c[0] < 230 || c[1] < 230 || c[2] < 230) return fail("no crosshair at the centre");
    }
  const unsigned char* beside = p.at(p.w / 2 + 12, p.h / 2);
  if (beside[0] > 200 && beside[1] > 200 && beside[2] > 200)
    return fail("the centre is white well beyond the crosshair");

  // The title: yellow text in its 600x60 rectangle 20 pixels from the top-left corner, and none
  // below it.
  auto yellow_in = [&](int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const unsigned char* c = p.at(x, y);
        n += c[0] > 200 && c[1] > 150 && c[2] < 90;
      }
    return n;
  };
  if (yellow_in(20, 20, 620, 80) < 200) return fail("no title label at the top left");
  if (yellow_in(20, 90, 620, 150) > 0) return fail("the title label is drawn too low");
  stbi_image_free(p.px);
  std::puts("screenshot check: ok");
  return 0;
}
