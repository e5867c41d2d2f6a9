/*
 * Builds the tile for one player and paints a presence and its status into it. Build has to run
 * before Paint, as it binds the picture and the labels that Paint writes to.
 */
#include "social/friend_row.hpp"

#include "base/text.hpp"
#include "model/account_presence.hpp"
#include "services/avatars.hpp"
#include "services/player_text.hpp"
#include "social/friend_status.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kOfflineAlpha = 0.8f;
constexpr float kMarkSize = 28;

}  // namespace

void FriendRow::Paint(const AccountPresence& presence, const FriendStatus& status) {
  PaintMiniAvatar(*Avatar, presence.Avatar, presence.CustomAvatar);
  NameText->SetText(ToUpper(NameAsTyped(presence.Name)));
  StatusText->SetText(status.text);
  StatusText->SetColor(status.MarkColor());
  StatusMark->SetColor(status.MarkColor());
  if (presence.Online) return;
  // Multiplies the alpha that each part has at this point, so 1 becomes 0.8 and 0.5 becomes 0.4.
  // It must follow the painting above, which sets the colours. The mark is left out and keeps its
  // strength.
  for (Graphic* part : std::array<Graphic*, 3>{&*NameText, &*StatusText, &*Avatar}) {
    part->SetAlpha(part->Alpha() * kOfflineAlpha);
  }
}

void FriendRow::Build(const kit::Elements& actions) {
  // The larger circle has the colour of the row and shows as a rim that parts the mark from the
  // avatar.
  const kit::Element mark = kit::Circle(Palette::Row, kMarkSize + Metrics::SmallGap)
                                .At(Anchor::BottomRight, {4, -4})
                                .Children({kit::Circle(Palette::Good, kMarkSize).Named("Mark").Into(StatusMark)});
  const kit::Element texts = kit::Column({
      kit::Heading().Named("Name").OneLine().Into(NameText),
      kit::Hint().Named("Status").OneLine().Into(StatusText),
  });
  // The empty action makes the tile a button that does nothing yet; MainButton is there for its
  // owner to add the handler.
  kit::Apply(GetNode(), kit::Tile({kit::Avatar().Into(Avatar).Children({mark}), texts.Gap(0).Grow()})
                            .Children(actions)
                            .Pad(Metrics::WideGap, Metrics::Gap)
                            .OnStillClick({})
                            .Into(MainButton));
}

}  // namespace kib
