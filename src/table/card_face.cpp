/*
 * Recolours a built card face and mirrors its corner. The brightness of the paint decides whether
 * the ink is the paint itself darkened or a fixed light one, and parts a face lacks are skipped.
 */
#include "table/card_face.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "theme/palette.hpp"

namespace kib {
namespace {

/// White cannot be read on a paint brighter than this, nor that paint on cream.
constexpr float kBrightestUnderWhite = 0.68f;
constexpr float kDarkeningOnField = 0.72f;
constexpr float kDarkeningOnCream = 0.36f;
constexpr float kLighteningOnDark = 0.2f;

// The weights follow the eye, which sees green as brightest: pure yellow scores 0.886 and counts
// as bright, pure red scores 0.299 and does not.
bool IsBright(Color paint) { return 0.299f * paint.r + 0.587f * paint.g + 0.114f * paint.b > kBrightestUnderWhite; }

}  // namespace

void CardFace::PaintField(Color paint) {
  Field->SetColor(paint);
  const Color ink = IsBright(paint) ? Lerp(paint, Palette::Black, kDarkeningOnField) : Palette::Text;
  if (Corner) Corner->SetColor(ink);
  if (!IsSpecial()) return;
  // A special face is built with a gradient, which would otherwise still show along with the
  // paint.
  Field->EditStyle().gradient = {};
  Name->SetColor(ink);
  Description->SetColor(ink);
}

void CardFace::PutCornerOnRight(bool onRight) {
  // The mirroring below negates x, so a second run for the same side would throw the corner off
  // the card's edge. An unchanged side returns here.
  if (std::exchange(cornerOnRight_, onRight) == onRight) return;
  for (Node* part : GetNode().Children()) {
    // The suffix matches both "Corner" and "NumCorner", whichever name the face was built with.
    if (!part->Name().ends_with("Corner")) continue;
    part->PinTo(onRight ? Anchor::TopRight : Anchor::TopLeft, part->AnchoredPosition() * Vec2{-1, 1});
  }
}

void CardFace::PaintMiddle(Color paint) {
  if (!Middle) return;
  if (IsDark) {
    Middle->SetColor(Lerp(paint, Palette::White, kLighteningOnDark));
  } else {
    Middle->SetColor(IsBright(paint) ? Lerp(paint, Palette::Black, kDarkeningOnCream) : paint);
  }
}

}  // namespace kib
