/*
 * Lays children out along one axis in two steps. Claims asks what length each child wants, and
 * Share fits those lengths to the room. Measuring the length along the axis needs only the claims;
 * placing, and measuring a row's height, need the shared lengths as well.
 */
#include "engine/ui/stack_layout.hpp"

#include <algorithm>

namespace kib {

std::optional<float> StackLayout::MeasureWidth() const {
  // A row's claims do not use the room's width, so 0 will do.
  if (IsRow()) return NaturalLength(Claims(0)) + Margins().x;

  float width = 0;
  for (const Node* item : Items()) width = std::max(width, NaturalWidth(*item));
  return width + Margins().x;
}

std::optional<float> StackLayout::MeasureHeight(float width) const {
  const float room = width - Margins().x;
  std::vector<Claim> claims = Claims(room);
  if (!IsRow()) return NaturalLength(claims) + Margins().y;

  // Heights are asked for at the widths the children will really get, since a narrower child may
  // be taller.
  Share(claims, room);
  float height = 0;
  for (const Claim& claim : claims) height = std::max(height, NaturalHeight(*claim.item, claim.length));
  return height + Margins().y;
}

void StackLayout::PlaceChildren() {
  const Vec2 room = Room();
  std::vector<Claim> claims = Claims(room.x);
  const float spare = Share(claims, IsRow() ? room.x : room.y);
  // Reversed after sharing, so the order changes places but not lengths.
  if (order_ == Order::FromEnd) std::ranges::reverse(claims);
  const Align align = IsRow() ? Style().horizontal : Style().vertical;

  float start = align == Align::Stretch ? 0 : Lead(align, spare);
  for (const Claim& claim : claims) {
    const Span along{start, claim.length};
    if (IsRow()) {
      Place(*claim.item, along, SpanDown(*claim.item, claim.length, room.y));
    } else {
      Place(*claim.item, SpanAcross(*claim.item, room.x), along);
    }
    start += claim.length + Spacing();
  }
}

std::vector<StackLayout::Claim> StackLayout::Claims(float roomWidth) const {
  std::vector<Claim> claims;
  for (Node* item : Items()) {
    const LayoutHints& hints = item->Hints();
    if (const std::optional<float> fixed = IsRow() ? hints.width : hints.height) {
      // A hinted length neither grows nor yields, whatever the hints say about growing.
      claims.push_back({item, *fixed});
    } else if (const std::optional<float> measured =
                   IsRow() ? item->MeasureWidth() : item->MeasureHeight(SpanAcross(*item, roomWidth).length)) {
      // For a growing child the measured length counts only in NaturalLength; Share replaces it.
      claims.push_back({item, std::ceil(*measured), hints.grow, hints.grow <= 0});
    } else {
      claims.push_back({item, hints.grow > 0 ? 0 : IsRow() ? item->Size().x : item->Size().y, hints.grow});
    }
  }
  return claims;
}

float StackLayout::NaturalLength(const std::vector<Claim>& claims) const {
  float length = claims.empty() ? 0 : Spacing() * static_cast<float>(claims.size() - 1);
  float shares = 0;
  float shareLength = 0;
  for (const Claim& claim : claims) {
    if (claim.grow > 0) {
      shares += claim.grow;
      shareLength = std::max(shareLength, claim.length / claim.grow);
    } else {
      length += claim.length;
    }
  }
  // Long enough for every growing child at its share: lengths 100 and 120 with grow 1 and 2 need
  // max(100, 60) = 100 a share, so 300.
  return length + shares * shareLength;
}

float StackLayout::Share(std::vector<Claim>& claims, float room) const {
  // One spacing is added up front because the loop takes one off for each claim, though there is
  // one gap fewer.
  float spare = room + Spacing();
  float shares = 0;
  float yielding = 0;
  for (const Claim& claim : claims) {
    spare -= Spacing() + (claim.grow > 0 ? 0 : claim.length);
    shares += claim.grow;
    if (claim.yields) yielding += claim.length;
  }

  // The shortage is taken in proportion to length: 40 too little, with 30 and 50 yielding, takes
  // 15 and 25.
  const float given = std::clamp(-spare, 0.0f, yielding);
  const float shared = shares > 0 ? std::max(spare, 0.0f) : 0;
  for (Claim& claim : claims) {
    if (claim.grow > 0) claim.length = shared * claim.grow / shares;
    if (claim.yields && given > 0) claim.length -= given * claim.length / yielding;
  }
  // Still negative when the fixed lengths and gaps alone overflow the room.
  return spare + given - shared;
}

}  // namespace kib
