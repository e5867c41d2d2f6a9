/*
 * Lays out the quick-match screen as a column of clock, player slots and status line, and binds
 * the parts to the fields that MatchmakingScreen updates while it runs.
 */
#include "lobby/create_avatar_item.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/matchmaking_screen.hpp"
#include "menu/menu_layout.hpp"
#include "theme/kit.hpp"

namespace kib {

MatchmakingScreen& BuildQuickMatch(Node& panel) {
  using namespace kit;
  auto& screen = panel.Add<MatchmakingScreen>();
  Elements slots;
  // Builds the full number of slots, whatever the size of a match; the screen itself hides those
  // beyond its seats.
  for (int index = 0; index < CreateLobbyContent::kSlotCount; ++index) {
    slots.push_back(PlayerSlot(index, true).Into(screen.PlayerBars));
  }
  const Element clock = Row({
      Icon("sync", 72).Tint(Palette::Good).Into(screen.SpinningImage),
      Display().LeftAligned().OneLine().Width(230).Into(screen.ElapsedTimeText),
  });
  const Element content = Panel({
      clock.AlignX(Align::Center),
      Grid({.size = kPlayerSlotSize, .columns = CreateLobbyContent::kSlotsPerRow}, slots).AlignX(Align::Center),
      Heading().FontSize(TypeScale::Large).Centered().OneLine().Into(screen.DescriptionText),
  });
  const Element centered = Column({content.Pad(Metrics::Gap, Metrics::ScreenMargin).Gap(Metrics::WideGap)});
  // The menu enlarges this panel, so the content is shrunk by the same factor to keep its intended
  // size.
  Add(panel, Unscaled(centered.AlignY(Align::Center), MenuLayout::kQuickMatchScale));
  return screen;
}

}  // namespace kib
