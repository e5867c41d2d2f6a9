/*
 * Builds the dimming cover with a spinner, a caption and a row of seat bullets. BuildWaitingPanel
 * adds the component first, then fills its references while laying out the nodes that the
 * component later updates.
 */
#include "match/seating/waiting_for_players_panel.hpp"
#include "model/player_session.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr float kBulletSize = 64;

void BuildWaitingPanel(Node& root) {
  auto& panel = root.Add<WaitingForPlayersPanel>();
  // The sprites must be set before the bullets are made, because each bullet starts with
  // UnreadySprite.
  panel.ReadySprite = Sprite::Icon("check_circle");
  panel.UnreadySprite = Sprite::Icon("account_circle");
  panel.ReadyColor = Palette::Good;
  panel.UnreadyColor = Palette::Hint.WithAlpha(0.45f);

  // One bullet per possible seat, hidden until UpdateState learns the number of players; the
  // position in the row is the seat index.
  const kit::Elements bullets(kMaxSeats, kit::Image(panel.UnreadySprite).Size(kBulletSize).Hidden());
  kit::Add(root, kit::Panel({
                                kit::Row({kit::Spinner()}).AlignX(Align::Center),
                                kit::Title().FontSize(TypeScale::Large).Centered().OneLine().Into(panel.TimeleftText),
                                kit::Row(bullets).Named("Bullets").AlignX(Align::Center).Into(panel.BulletsTransform),
                            })
                     .Gap(Metrics::WideGap)
                     .Width(780)
                     .At(Anchor::Center)
                     .Faded()
                     .Edit<Fade>([](Fade& fade) { fade.TakesHits = false; })
                     .Into(panel.Plate));
}

}  // namespace

kit::Element WaitingPanelView() {
  // FadeOut starts from this same alpha, so the cover does not jump when it begins to fade.
  return kit::Shape(Palette::Night.WithAlpha(WaitingForPlayersPanel::kCoverAlpha))
      .Named("WaitingPanel")
      .Fill()
      .With(BuildWaitingPanel);
}

}  // namespace kib
