/*
 * Registers one table template for each look and maps a look's name to its template path.
 * Registration and lookup both go through PathOf, so the paths cannot drift apart. BuildTable
 * paints a radial light from the look's cloth and lays the outlined playing field over it.
 */
#include "match/table_backgrounds.hpp"

#include <algorithm>
#include <array>

#include "theme/kit.hpp"

namespace kib {
namespace {

struct TableLook {
  std::string_view name;
  Palette::Cloth cloth;
};

constexpr std::array<TableLook, 4> kLooks{{
    {"Default", Palette::LagoonCloth},
    {"Forest", Palette::ForestCloth},
    {"Sunset", Palette::SunsetCloth},
    {"Night", Palette::NightCloth},
}};
constexpr Vec2 kPlayingField{1200, 540};
constexpr Vec2 kLightRadius{0.68f, 0.85f};

std::string PathOf(const TableLook& look) { return "GameBackgrounds/" + std::string(look.name); }

void BuildTable(Node& root, const Palette::Cloth& cloth) {
  const PictureStyle light{
      .gradient = {.colorKeys = {{cloth.middle, 0}, {cloth.around, 0.45f}, {Palette::Ground, 1}}},
      .gradientShape = GradientShape::Radial,
      .gradientRadius = kLightRadius,
  };
  kit::Apply(root, kit::Element()
                       .Attach<Picture>(Palette::White, light)
                       .Fill()
                       .Children({
                           kit::Shape(Palette::White.WithAlpha(0.025f), kFullyRound)
                               .Outlined(Palette::Line, 4)
                               .Size(kPlayingField.x, kPlayingField.y)
                               .At(Anchor::Center, kTableMiddle),
                       }));
}

// The initializer exists for its side effect: it registers every look during static
// initialization. Capturing look by reference is sound because it refers to an element of kLooks,
// which lives as long as the program.
const bool kRegistered = [] {
  for (const TableLook& look : kLooks) {
    const RegisteredTemplate registered(PathOf(look), [&look](Node& root) { BuildTable(root, look.cloth); });
  }
  return true;
}();

}  // namespace

std::string TableBackgroundPath(std::string_view name) {
  // The match is exact: "Forest" gives "GameBackgrounds/Forest", while "forest" or an empty name
  // gives the first look, "GameBackgrounds/Default". Keep the default look first.
  const auto look = std::ranges::find(kLooks, name, &TableLook::name);
  return PathOf(look == kLooks.end() ? kLooks.front() : *look);
}

}  // namespace kib
