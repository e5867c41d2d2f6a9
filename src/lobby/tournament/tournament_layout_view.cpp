/*
 * Builds the node tree of the tournament screen and stores references to its parts in
 * TournamentLayout, which later shows, hides and fills them. BuildTournamentLayout first sets
 * colours and templates, then adds the backdrop, bracket, info panel, betting panel, notice and
 * black overlay, all hidden at first. The bracket starts empty: its columns, groups, separators
 * and bars are made from the templates when a hierarchy is loaded.
 */
#include <algorithm>

#include "engine/text/text_style.hpp"
#include "lobby/tournament/tournament_layout.hpp"
#include "lobby/tournament/tournament_views.hpp"
#include "net/connection.hpp"
#include "theme/kit.hpp"
#include "widgets/helpers/spinning_ui.hpp"

namespace kib {
namespace {

using namespace kit;

constexpr float kInfoWidth = 392;
constexpr float kStageGap = 56;
constexpr float kLargestBracketScale = 1.35f;
constexpr float kSpinSpeed = 100;

/// Scales its node to the room in its parent, enlarging it only a little.
class FitToParent final : public Component {
 private:
  void Animate() override {
    const Vec2 size = GetNode().Size();
    const Vec2 room = GetNode().Parent().Size();
    // The tighter side decides: in a room of 1000 by 800, a bracket of 2000 by 800 is scaled by
    // 0.5, and one of 400 by 300 stops at 1.35. Taking at least 1 for each side avoids dividing by
    // zero while the bracket is empty.
    GetNode().SetScale(
        std::min({kLargestBracketScale, room.x / std::max(size.x, 1.0f), room.y / std::max(size.y, 1.0f)}));
  }
};

Element Loading(float size) { return Icon("sync", size).Tint(Palette::Main).Attach<SpinningUI>(kSpinSpeed); }

// Each veil joins screen.Veils, and EaseOverBracket gives them all the same alpha; the one that
// shows is the one whose node is active.
Element Veil(TournamentLayout& screen) { return Shape(Palette::Night).Fill().Into(screen.Veils).Faded().Hidden(); }

void BuildGroup(Node& root) {
  const Node& column = root.Parent();
  const int index = column.SiblingIndex();
  // Columns destroyed for a rebuild may still be siblings for a while. Where three old columns are
  // waiting to go, the first new one has index 3, yet its left neighbour is doomed, so it gets no
  // arrow.
  const bool followsAStage = index > 0 && !column.Parent().Child(index - 1).IsDoomed();

  // AddGroup looks this child up by name to put the bars in it.
  Elements parts{Panel().Named("Places").Pad(10).Gap(Metrics::SmallGap).Radius(Metrics::ControlRadius + 10)};
  // The arrow is as wide as the gap between stages and is shifted left by that width, so it fills
  // the gap.
  if (followsAStage)
    parts.push_back(Icon("chevron_right", kStageGap).Tint(Palette::Hint).At(Anchor::Left, {-kStageGap, 0}));
  Apply(root, Column(parts).AlignY(Align::Center).Grow());
}

Element Bracket(TournamentLayout& screen) {
  const Element stages = Row().Named("Stages").Gap(kStageGap).AlignY(Align::Stretch).Attach<FitToParent>();
  constexpr float kMargin = Metrics::ScreenMargin;
  // Rebuilding destroys the children of the stages row, so the spinner is its sibling and not its
  // child.
  return Box({stages.Into(screen.DynamicGroupsTransform), Loading(144).Into(screen.BigLoading)})
      .Named("Bracket")
      .Fill({.left = kInfoWidth + 2 * kMargin, .top = kMargin, .right = kMargin, .bottom = kMargin})
      .Faded()
      .Into(screen.DynamicGroups)
      .Into(screen.DynamicLayoutGroup);
}

Element LeaveButton(TournamentLayout& screen) {
  const Element face = Column({
      Heading(Tr("TITLE_ABANDON_MATCH")).Centered().OneLine().Into(screen.LeaveButtonCaption),
      // What leaving costs is known from the host's first report of the bracket; till then its line stays empty.
      Text()
          .FontSize(TypeScale::Small)
          .Centered()
          .OneLine()
          .Height(TypeScale::Small * TextStyle{}.lineHeight)
          .Into(screen.LeaveButtonDescription),
  });
  return ButtonAround(face.Background(Palette::RoseShading.bottom, Metrics::ControlRadius).Pad(Metrics::Gap).Gap(2))
      .Named("Leave")
      .OnClick(Bind(screen, &TournamentLayout::LeaveClicked));
}

Element InfoPanel(TournamentLayout& screen) {
  constexpr float kMargin = Metrics::ScreenMargin;
  // The ID and the rejoin button get their content or visibility later: the first from
  // CreateLayoutFromBase64, the second from UpdateBarRecordsFromBase64.
  return Panel(
             {
                 Row({Emoji("🏆", 176)}).AlignX(Align::Center).Pad(0, Metrics::Gap),
                 Title(Tr("TOURMODE_TITLE")).Centered().OneLine(),
                 Hint(Tr("TOUR_HOW_IT_GOES")).Centered(),
                 Well({
                          Hint(Tr("TOUR_ID")).Centered().OneLine(),
                          Text()
                              .Verbatim()
                              .Tint(Palette::Main)
                              .FontSize(TypeScale::Large)
                              .Centered()
                              .OneLine()
                              .Height(48)
                              .Into(screen.TourIDValueText),
                      })
                     .Gap(0)
                     .Pad(Metrics::Gap),
                 Spacer(),
                 MainButton(Tr("REJOIN_BUTTON"), "play_arrow")
                     .OnClick(Bind(screen, &TournamentLayout::ReconnectClicked))
                     .ClickSound()
                     .Hidden()
                     .Into(screen.ReconnectButton),
                 QuietButton(Tr("TOUR_MENU"), "menu").OnClick([] { Connection::ShowEscapeMenu("Tour"); }).ClickSound(),
                 LeaveButton(screen),
             })
      .Named("Info")
      .Pad(kMargin)
      .Gap(Metrics::WideGap)
      .Dock(Anchor::Left, kInfoWidth, {.left = kMargin, .top = kMargin, .bottom = kMargin})
      .Hidden()
      .Into(screen.TournamentInfoPanel);
}

Element Betting(TournamentLayout& screen) {
  constexpr float kButtonSize = 112;
  const Element amount = Well({
      Row({Emoji("🪙", 76), Display("0").OneLine().Into(screen.ActualBetText)}).AlignX(Align::Center),
  });
  const Element panel = Panel({
      Title(Tr("TOUR_BET_TITLE")).Centered().OneLine(),
      Text(Tr("TOUR_BET_DESC")).Tint(Palette::SoftText).Centered(),
      Row({
              RoundButton("remove", Tone::Quiet, kButtonSize)
                  .Named("Less")
                  .OnClick(Bind(screen, &TournamentLayout::OnBetDecreaseClicked)),
              amount.Grow(),
              RoundButton("add", Tone::Main, kButtonSize)
                  .Named("More")
                  .OnClick(Bind(screen, &TournamentLayout::OnBetIncreaseClicked)),
          })
          .Gap(Metrics::WideGap),
      Row({Icon("timer", 40).Tint(Palette::Hint), ProgressBar(screen.BettingTimeleftProgress, 1).Height(20)}),
  });
  // The same element is the veil picture and the BettingGroup fade, so EaseOverBracket sets two
  // separate alphas on it.
  return Veil(screen)
      .Named("Betting")
      .Into(screen.BettingGroup)
      .Children({panel.Width(820).Gap(Metrics::ScreenMargin)});
}

Element Notice(TournamentLayout& screen) {
  // ShowFullScreenNotify fills the lines by index, so the order in which they are added below has
  // to stay h1, h2, h3.
  auto& lines = screen.FullScreenNotificationLines;
  const Element panel = Panel({
      Display().Tint(Palette::Main).OneLine().Into(lines),
      Heading().FontSize(TypeScale::Large).Centered().OneLine().Into(lines),
      Heading().Tint(Palette::Hint).Centered().OneLine().Into(lines),
      Row({Loading(88).Into(screen.FullScreenNotificationLoading)}).AlignX(Align::Center),
  });
  return Veil(screen)
      .Named("Notice")
      .Into(screen.FullScreenNotification)
      .Into(screen.FullScreenNotificationGroup)
      .Children({panel.Width(1000)});
}

}  // namespace

void BuildTournamentLayout(Node& root) {
  auto& screen = root.Add<TournamentLayout>();
  // ShowAsPlayer takes index 0 for a bet above zero and index 1 otherwise.
  screen.CoinColors = {Palette::Gold, Palette::Alert};
  screen.BackgroundGradients1 = {Palette::NightCloth.middle, Palette::LagoonCloth.middle, Palette::SunsetCloth.middle};
  // ChangeBackgroundIndex checks its index against the first list alone, so the second must be as
  // long.
  screen.BackgroundGradients2.assign(screen.BackgroundGradients1.size(), Palette::Ground);
  screen.StageTemplate = {"Stage", [](Node& node) { Apply(node, Column()); }};
  screen.StageGroupTemplate = {"Group", BuildGroup};
  screen.SeparatorTemplate = {"Separator", [](Node& node) { Apply(node, Divider()); }};
  screen.PlayerBarTemplate = {"PlayerBar", BuildTournamentPlayerBar};

  // The first pair matches the layout's starting index of 0, for which ChangeBackgroundIndex
  // returns early without painting.
  const Element background = Shape(Palette::Ground)
                                 .Shaded(screen.BackgroundGradients1[0], screen.BackgroundGradients2[0])
                                 .Named("Background")
                                 .Fill()
                                 .Solid()
                                 .Hidden()
                                 .Into(screen.Background)
                                 .Into(screen.BackgroundGradient);
  root.Stretch();
  // Order decides what covers what: the black overlay comes last so that it hides the rest during
  // a swap.
  AddAll(root, {
                   background,
                   Bracket(screen).Hidden(),
                   InfoPanel(screen),
                   Betting(screen),
                   Notice(screen),
                   Shape(Palette::Black).Named("Courtains").Fill().Solid().Hidden().Into(screen.FakeCourtains),
               });
}

}  // namespace kib
