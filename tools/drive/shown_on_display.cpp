/*
 * Copies the pixels of an SDL window from the X server into a Bitmap, with alpha at 255. The
 * window's X handles come from SDL, and the image's colour masks tell where each channel lies in a
 * pixel.
 */
#include "tools/drive/shown_on_display.hpp"

#include <bit>
#include <memory>
#include <stdexcept>

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace kib {
namespace {

// Shifts by the mask's trailing zeros: 0x123456 under 0xFF00 is 0x3400, then 0x34. The mask must
// not be 0, which the caller checks.
std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
  return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

}  // namespace

Bitmap ShownOnDisplay(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads the version to know the struct's layout, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    throw std::runtime_error("Only a window on an X display can be looked at");
  }
  Display* display = info.info.x11.display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) throw std::runtime_error("No window is shown");
  // Whatever the game has sent is shown by the time the display answers.
  const auto destroy = [](XImage* image) { XDestroyImage(image); };
  const std::unique_ptr<XImage, decltype(destroy)> image(
      XGetImage(display, info.info.x11.window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
  if (!image || image->red_mask == 0 || image->green_mask == 0 || image->blue_mask == 0) {
    throw std::runtime_error("The window cannot be read from the display");
  }
  Bitmap bitmap(image->width, image->height);
  for (int y = 0; y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image.get(), x, y);
      bitmap.Data()[y * image->width + x] = {Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                                             Channel(pixel, image->blue_mask), 255};
    }
  }
  return bitmap;
}

}  // namespace kib
