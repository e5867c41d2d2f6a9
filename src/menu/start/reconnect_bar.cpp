#include "menu/start/reconnect_bar.hpp"

#include "menu/start/emblem.hpp"
#include "menu/vok_game.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildReconnectBar(Node& root) {
  auto& bar = root.Add<ReconnectBar>();
  kit::Apply(root, kit::Panel({
                                  kit::Row({kit::Emoji("⏳"), kit::Heading(Tr("REJOIN_TITLE")).OneLine().Grow()}),
                                  kit::Row({
                                      kit::SmallButton(Tr("REJOIN_ABANDON"), kit::Tone::Quiet)
                                          .Grow()
                                          .OnClick(Bind(bar, &ReconnectBar::CancelClicked))
                                          .ClickSound(),
                                      kit::SmallButton(Tr("REJOIN_BUTTON"), kit::Tone::Main)
                                          .Grow()
                                          .OnClick(Bind(bar, &ReconnectBar::Clicked))
                                          .ClickSound(),
                                  }),
                              })
                       .Outlined(Palette::Main)
                       .Pad(Metrics::WideGap)
                       .Gap(Metrics::Gap)
                       .Width(520)
                       .At(Anchor::BottomRight, {-Metrics::ScreenMargin, Metrics::ScreenMargin}));
  FadeInWhenShown(root);
}

const RegisteredTemplate kTemplate("ReconnectBar", BuildReconnectBar);

}  // namespace

void ReconnectBar::Clicked() { VokGame::instance->ReconnectClicked(); }

void ReconnectBar::CancelClicked() { VokGame::instance->CancelReconnectClicked(); }

}  // namespace kib
