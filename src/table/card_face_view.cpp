/*
 * Builds every card face in code and finds it by name. Colored, FourColored and Special each
 * return a builder that starts with AddRim, which adds the CardFace, and then puts the parts that
 * may be repainted into its fields. MakeFaces gathers these builders in a map on the first
 * request, and CardFaceTemplate looks them up there.
 */
#include <map>
#include <stdexcept>

#include "table/card_face.hpp"
#include "table/card_views.hpp"
#include "table/qx_card.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kRimWidth = 10;
constexpr float kCornerMargin = 22;
// Corner symbols share a centre 48 below the card's top, whatever their height: at 52 the offset
// is 26 - 48 = -22, at 74 it is 37 - 48 = -11, and adding half the height gives 48 both times.
constexpr float kCornerCenter = 48;

enum class Side { Light, Dark };

/// What stands for a card's value, and how high it is drawn in the hexagon and in the corner.
struct Symbol {
  Sprite sprite;
  float height = 0;
  float cornerHeight = 0;
};

Sprite Art(std::string_view name) { return Sprite::Asset("art/cards/" + std::string(name) + ".svg"); }

Symbol Sign(std::string_view art) { return {Art(art), 104, 52}; }

Symbol Penalty(std::string_view text) { return {Sprite::Lettering(text), 122, 74}; }

Symbol Digit(int number) {
  const Sprite digit = Sprite::Lettering(std::to_string(number));
  // On the table a card lies any way up.
  const bool needsLine = number == 6 || number == 9;
  // The line becomes part of the sprite, so it is scaled and tinted with the digit in the hexagon
  // and in the corner alike.
  return {needsLine ? Sprite::Compose({{digit}, {Art("underline"), {}, 0.75f, {0, -0.4f}}}) : digit, 156, 82};
}

// Keeps the sprite's proportions: one of 128 by 64 drawn 104 high becomes 208 wide. The sprite's
// own height must not be 0.
kit::Element Glyph(const Sprite& sprite, float height) {
  return kit::Image(sprite).Size(sprite.Size().x * height / sprite.Size().y, height);
}

kit::Element InCorner(const Sprite& sprite, float height) {
  return Glyph(sprite, height).Named("Corner").At(Anchor::TopLeft, {kCornerMargin, height / 2 - kCornerCenter});
}

kit::Element Field(Color color) {
  // The inset leaves 10 of the rim visible all round, and taking the same 10 off the radius keeps
  // both curves parallel.
  return kit::Shape(color, Metrics::CardRadius - kRimWidth).Fill(Insets::All(kRimWidth));
}

kit::Element Hexagon(Side side) {
  return kit::Image(Art(side == Side::Dark ? "hexagon_dark" : "hexagon_light")).Named("Hexagon");
}

// Has to run before the parts are added, as they are stored in the face it returns. The rim is the
// root's own picture, so it lies behind all children. IsDark also steers CardFace::PaintMiddle
// later.
CardFace& AddRim(Node& root, Side side) {
  auto& face = root.Add<CardFace>();
  face.IsDark = side == Side::Dark;
  root.SetSize(QXCard::kSize);
  auto& rim = root.Add<Picture>(face.IsDark ? Palette::Night : Palette::CardRim);
  rim.EditStyle().cornerRadius = Metrics::CardRadius;
  if (face.IsDark) rim.EditStyle().outline = {Palette::DarkCardEdge, 3};
  return face;
}

Template::Builder Colored(Side side, const Symbol& symbol) {
  // Side and symbol are copied into the builder, which runs long after the caller's arguments are
  // gone.
  return [=](Node& root) {
    CardFace& face = AddRim(root, side);
    kit::AddAll(root, {
                          Field(Palette::Quiet).Into(face.Field),
                          Hexagon(side),
                          Glyph(symbol.sprite, symbol.height).Named("Middle").Into(face.Middle),
                          InCorner(symbol.sprite, symbol.cornerHeight).Named("NumCorner").Into(face.Corner),
                      });
  };
}

/// Its field stays slate until a colour is chosen. Without a symbol, the corner repeats the four colours.
Template::Builder FourColored(Side side, const Symbol& symbol = {}) {
  // Shrinks only the middle symbol, to fit the hub: a penalty of 122 becomes about 83 high, while
  // its corner stays at 74.
  constexpr float kSymbolShare = 0.68f;
  constexpr float kCornerWheel = 58;
  return [=](Node& root) {
    CardFace& face = AddRim(root, side);
    // A symbol without a sprite means none was given. The spark then fills the middle, and the
    // corner wheel is not stored in the face, so PaintField leaves its four colours alone. Middle
    // is not stored for any four-coloured face, which makes PaintMiddle do nothing.
    const Symbol middle = symbol.sprite ? symbol : Sign("spark");
    kit::AddAll(
        root,
        {
            Field(Palette::WildCard).Into(face.Field),
            Hexagon(side),
            kit::Image(Art("wheel")).Named("Wheel"),
            kit::Image(Art("hub")).Named("Hub").Tint(face.IsDark ? Palette::Night : Palette::CardRim),
            Glyph(middle.sprite, middle.height * kSymbolShare).Tint(face.IsDark ? Palette::Text : Palette::WildCard),
            symbol.sprite ? InCorner(symbol.sprite, symbol.cornerHeight).Into(face.Corner)
                          : InCorner(Art("wheel"), kCornerWheel),
        });
  };
}

Template::Builder Special(std::string_view emoji) {
  // The picture is made once, here, and shared by all cards built from this face. Storing Name is
  // what makes CardFace treat the card as special. Neither emoji is stored, so both keep their own
  // colours, but the small one is still named "Corner" and can change sides.
  return [picture = Sprite::Emoji(emoji)](Node& root) {
    CardFace& face = AddRim(root, Side::Light);
    kit::AddAll(root,
                {
                    Field(Palette::White).Shaded(Palette::SpecialCard, Palette::Ground).Named("Color").Into(face.Field),
                    kit::Heading().Centered().OneLine().Size(214, 40).At(Anchor::Center, {0, 6}).Into(face.Name),
                    kit::Text()
                        .FontSize(TypeScale::Small)
                        .Centered()
                        .TopAligned()
                        .Size(214, 148)
                        .At(Anchor::Bottom, {0, 18})
                        .Into(face.Description),
                    Glyph(picture, 104).At(Anchor::Center, {0, 82}),
                    InCorner(picture, 50).At(Anchor::TopLeft, {18, -20}),
                });
  };
}

// Feeds both the faces and SpecialCardPicture, so a card and its separate picture cannot differ.
constexpr std::pair<const char*, std::string_view> kSpecialEmoji[] = {
    {"WildDouble", "✌️"},   {"WildFind0", "🔎"},     {"WildSwitch", "🤝"}, {"WildNumberShuffle", "🎲"},
    {"WildWatcher", "👀"}, {"WildBomb", "💣"},      {"WildSteal", "🦝"},  {"WildDisarm", "✂️"},
    {"WildUnited", "🧲"},  {"WildBlackHole", "🌀"}, {"WildSight", "🔮"},  {"WildFastPick", "⚡"},
};

using Faces = std::map<std::string, Template::Builder, std::less<>>;

Faces MakeFaces() {
  using enum Side;
  const Symbol drawTwo = Penalty("+2");
  Faces faces{
      {"Skip", Colored(Light, Sign("skip"))},
      {"Reverse", Colored(Light, Sign("reverse"))},
      {"Draw2", Colored(Light, drawTwo)},
      {"Wild", FourColored(Light)},
      {"WildDraw4", FourColored(Light, Penalty("+4"))},

      {"FlipLightDraw1", Colored(Light, Penalty("+1"))},
      {"FlipLightDraw2", FourColored(Light, drawTwo)},
      {"FlipLightFlipSide", Colored(Light, Sign("flip"))},
      {"FlipDarkDraw5", Colored(Dark, Penalty("+5"))},
      {"FlipDarkDrawColor", FourColored(Dark, Penalty("+?"))},
      {"FlipDarkFlipSide", Colored(Dark, Sign("flip"))},
      {"FlipDarkReverse", Colored(Dark, Sign("reverse"))},
      {"FlipDarkSkipAll", Colored(Dark, Sign("skip_all"))},
  };
  // emplace keeps an entry that is already there, so a name that repeats one from above would be
  // ignored without an error.
  for (const auto& [name, emoji] : kSpecialEmoji) faces.emplace(name, Special(emoji));
  for (int number = 0; number <= 9; ++number) {
    // One symbol serves both sides: 7 gives "Num7" and "FlipDarkNum7", and the ten digits give 20
    // faces.
    const Symbol digit = Digit(number);
    faces.emplace("Num" + std::to_string(number), Colored(Light, digit));
    faces.emplace("FlipDarkNum" + std::to_string(number), Colored(Dark, digit));
  }
  return faces;
}

}  // namespace

// Any name outside the special cards gives an empty sprite, whereas CardFaceTemplate throws for a
// name it does not know.
Sprite SpecialCardPicture(std::string_view name) {
  for (const auto& [face, emoji] : kSpecialEmoji) {
    if (face == name) return Sprite::Emoji(emoji);
  }
  return {};
}

Template CardFaceTemplate(std::string_view name) {
  // Built once, on the first call, and kept until the program ends.
  static const Faces faces = MakeFaces();
  // The map's transparent comparison lets a string_view be looked up without making a string of
  // it.
  const auto found = faces.find(name);
  if (found == faces.end()) throw std::invalid_argument("No card has the face \"" + std::string(name) + "\"");
  return {found->first, found->second};
}

}  // namespace kib
