#include "menu/start/reconnect_bar.hpp"

#include "menu/start/emblem.hpp"
#include "menu/vok_game.hpp"
#include "theme/kit.hpp"

namespace kib {
namespace {

void BuildReconnectBar(Node& root) {
  auto& bar = root.Add<ReconnectBar>();
  kit::Apply(root, kit::Panel({
                                  kit::Heading(Tr("REJOIN_TITLE")).Centered().OneLine(),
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
                       .Pad(Metrics::Gap)
                       .Gap(Metrics::Gap)
                       .Width(428)
                       .At(Anchor::BottomRight, {-Metrics::ScreenMargin, Metrics::ScreenMargin}));
  FadeInWhenShown(root);
}

const RegisteredTemplate kTemplate("ReconnectBar", BuildReconnectBar);

}  // namespace

void ReconnectBar::Clicked() { VokGame::instance->ReconnectClicked(); }

void ReconnectBar::CancelClicked() { VokGame::instance->CancelReconnectClicked(); }

}  // namespace kib
