/*
 * Draws the logo as one tilted label whose font, shadow and box are fractions of the requested
 * height, so its proportions hold at any size.
 */
#include "theme/logo.hpp"

#include "theme/kit.hpp"

namespace kib::kit {

Element Logo(float height) {
  constexpr float kTilt = 3;
  const Element letters = Display("KIB!")
                              .FontSize(height * 0.96f)
                              .Tint(Palette::Main)
                              .Edit<Label>([height](Label& label) {
                                label.SetShadow({.color = Palette::Shade, .offset = {0, -height / 20}});
                              })
                              .Size(height * 2, height * 1.25f)
                              .Turned(kTilt);
  // The outer box is what a layout sees; the letters' own box is a quarter taller, 275 against 220
  // at the default height.
  return Box({letters}).Size(height * 2, height).Named("Logo");
}

}  // namespace kib::kit
