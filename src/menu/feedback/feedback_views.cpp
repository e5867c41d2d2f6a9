/*
 * Builds the suggestion window and the rating window as hidden nodes on the canvas. Each builder
 * adds the window's component first, because the buttons are bound to it and the labels and stars
 * are stored in its fields. The suggestion window is kept in the game object for later openings,
 * while the rating window is given only the main menu's node, which it shows again when it is
 * left.
 */
#include "menu/feedback/feedback_views.hpp"

#include "menu/feedback/rate_window.hpp"
#include "menu/feedback/suggestion_window.hpp"
#include "menu/main_menu.hpp"
#include "menu/vok_game.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

constexpr int kStarCount = 5;
constexpr float kStarSize = 120;

// The labels and both buttons are built without text; SuggestionWindow::TranslateLayout writes all
// four texts whenever the window is shown.
SuggestionWindow& BuildSuggestionWindow(Node& root) {
  auto& window = root.Add<SuggestionWindow>();
  const kit::Element buttons = kit::Row({
      kit::QuietButton({}, "forum")
          .Named("Forum")
          .Grow()
          .ClickSound()
          .OnClick(Bind(window, &SuggestionWindow::ForumClicked))
          .Into(window.ForumButtonText),
      kit::MainButton({}, "edit")
          .Named("Write")
          .Grow()
          .ClickSound()
          .OnClick(Bind(window, &SuggestionWindow::SendClicked))
          .Into(window.WriteButtonText),
  });
  kit::Window(root, {.width = 920},
              kit::Column({
                              kit::Emblem("lightbulb", Palette::Warm),
                              kit::Title().Centered().Into(window.CaptionText),
                              kit::Text().Centered().TextColor(Palette::SoftText).Into(window.MessageText),
                              buttons.Gap(Metrics::WideGap),
                          })
                  .Gap(Metrics::WideGap));
  return window;
}

// The texts are fixed at building here, so the component needs references to nothing but the
// stars.
RateWindow& BuildRateWindow(Node& root) {
  auto& window = root.Add<RateWindow>();
  kit::Elements stars;
  // Counts from 1 because the number is passed to Rate as the rating: the third star calls
  // Rate(3). The stars must be stored from left to right, since Rate lights them by their position
  // in the list.
  for (int count = 1; count <= kStarCount; ++count) {
    stars.push_back(kit::Icon("star", kStarSize)
                        .Named(fmt::format("Star{}", count))
                        .ClickSound()
                        .OnClick(Bind(window, &RateWindow::Rate, count))
                        .Into(window.Stars));
  }
  const kit::Element buttons = kit::Row({
      kit::QuietButton(Tr("BTN_RATE_ASKLATER"))
          .Named("Later")
          .Grow()
          .ClickSound()
          .OnClick(Bind(window, &RateWindow::LaterClicked)),
      kit::MainButton(Tr("BTN_RATE")).Named("Rate").Grow().ClickSound().OnClick(Bind(window, &RateWindow::RateClicked)),
  });
  kit::StillWindow(root, {.width = 900},
                   kit::Column({
                                   kit::Title(Tr("BTN_RATE_THANKYOU")).Centered(),
                                   kit::Text(Tr("GAME_RATE_NEWBIE")).Centered().TextColor(Palette::SoftText),
                                   kit::Row(stars).AlignX(Align::Center),
                                   buttons.Gap(Metrics::WideGap),
                               })
                       .Gap(Metrics::WideGap));
  return window;
}

}  // namespace

void AddFeedbackWindows(Node& canvas, VokGame& game) {
  game.SuggestionsWindow = BuildSuggestionWindow(kit::Add(canvas, kit::Box().Named("SuggestionWindow").Hidden()));
  // RateWindow::Leave uses this node without a check, so it has to be set before the window can be
  // left.
  BuildRateWindow(kit::Add(canvas, kit::Box().Named("RateWindow").Hidden())).mainMenu = game.mainMenu->GetNode();
}

}  // namespace kib
