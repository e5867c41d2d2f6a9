#include "tests/harness/drawn_inks.hpp"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/render/atlas.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/painter.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"

namespace kib {

std::vector<std::string> DrawnInks(Label& label) {
  // Drawn upright in the middle of the view, so that a label that is scrolled away is drawn too.
  Atlas atlas;
  DrawList list;
  atlas.BeginFrame(kReferenceCanvasSize.y);
  Painter painter(list, atlas, kReferenceCanvasSize, 1);
  painter.Begin({}, 1, std::nullopt);
  label.Paint(painter);
  atlas.EndFrame(list);

  std::vector<std::string> inks;
  for (const Quad& quad : std::span(list.quads).first(list.QuadCount())) {
    const Pixel ink = quad[0].color;
    const std::string html = fmt::format("#{:02X}{:02X}{:02X}{:02X}", ink.r, ink.g, ink.b, ink.a);
    if (std::ranges::find(inks, html) == inks.end()) inks.push_back(html);
  }
  return inks;
}

}  // namespace kib
