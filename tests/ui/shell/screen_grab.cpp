/*
 * Copies the X root window into a tightly packed RGBA picture, top row first. Each pixel is read
 * through Xlib and split by the image's own colour masks, so the server's depth and channel order
 * don't matter.
 */
#include "screen_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstdint>

namespace tavro::ui::shell::shots {
namespace {

// A channel's byte out of a pixel, by its mask (8 bits or fewer wide).
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
  // A zero mask has no lowest set bit: the shift would equal the type's width, which is undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long width_max = mask >> shift;
  const unsigned long value = (pixel & mask) >> shift;
  // Stretches narrow channels to the full range: with mask 0xF800, shift is 11 and width_max 31,
  // so 16 becomes 4080 / 31 = 131 and 31 becomes 255.
  return static_cast<std::uint8_t>(value * 255 / width_max);
}

}  // namespace

std::optional<toolkit::Picture> grab_screen() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  const Window root = DefaultRootWindow(display);
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  std::optional<toolkit::Picture> picture;
  // Visuals without direct colour have zero masks; the picture then stays empty.
  if (image != nullptr && image->red_mask != 0 && image->green_mask != 0 && image->blue_mask != 0) {
    picture.emplace();
    picture->width = static_cast<std::uint32_t>(image->width);
    picture->height = static_cast<std::uint32_t>(image->height);
    picture->rgba.reserve(static_cast<std::size_t>(image->width) *
                          static_cast<std::size_t>(image->height) * 4);
    for (int y = 0; y < image->height; ++y) {
      for (int x = 0; x < image->width; ++x) {
        const unsigned long pixel = XGetPixel(image, x, y);
        picture->rgba.push_back(channel(pixel, image->red_mask));
        picture->rgba.push_back(channel(pixel, image->green_mask));
        picture->rgba.push_back(channel(pixel, image->blue_mask));
        picture->rgba.push_back(255);
      }
    }
  }
  // Frees the pixels too, so it must follow the loop.
  if (image != nullptr) XDestroyImage(image);
  XCloseDisplay(display);
  return picture;
}

}  // namespace tavro::ui::shell::shots
