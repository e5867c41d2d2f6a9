#include <algorithm>

#include "lobby/create_lobby_content.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/rule_captions.hpp"
#include "model/lobby_rules.hpp"
#include "net/connection.hpp"
#include "theme/kit.hpp"
#include "widgets/helpers/simple_mouse_event_trigger.hpp"
#include "widgets/ui_radio_button.hpp"
#include "widgets/ui_slider.hpp"
#include "widgets/widget_kit.hpp"

namespace kib {
namespace {

using namespace kit;
using Screen = CreateLobbyContent;

constexpr float kEmojiSize = 60;
constexpr float kSectionHeight = 64;

Element Section(const char* key) {
  return Heading(Tr(key)).TextColor(Palette::Hint).Height(kSectionHeight).Edit<Label>([](Label& label) {
    label.EditStyle().verticalAlign = VerticalAlign::Bottom;
  });
}

/// The rows share the block's height.
Element Entry(std::string_view emoji, const Element& body, const Element& control) {
  return Tile({Emoji(emoji, kEmojiSize), body.Grow(), control}).Gap(Metrics::WideGap).Grow();
}

Element Lines(const Element& title, const Element& hint) { return Column({title.OneLine(), hint.OneLine()}).Gap(0); }

Element Link(std::string_view emoji, const char* title, const Element& hint, Action open) {
  return Entry(emoji, Lines(Heading(Tr(title)), hint), Icon("chevron_right").Tint(Palette::Hint))
      .OnStillClick(std::move(open));
}

template <class Keys>
std::size_t IndexOf(const Keys& keys, std::string_view key) {
  return std::ranges::find(keys, key) - keys.begin();
}

Element RuleSwitch(Screen& screen, std::string_view key) {
  const RuleCaption& rule = CaptionOfRule(key);
  const Element toggle = ToggleSwitch().Into(screen.ToggleButtons.at(IndexOf(Screen::kToggleKeys, key)));
  const Element row = Entry(rule.Emoji, Lines(Heading(Tr(rule.Title)), Hint(Tr(rule.Description))), toggle);
  return Toggling(row.Named(std::string(key)), {.lobbyKey = std::string(key)});
}

Element RuleSlider(Screen& screen, std::string_view key) {
  const RuleCaption& rule = CaptionOfRule(key);
  const int initial = LobbyRules::Get(key).Default;
  const Element hint = Hint().OneLine().Edit<Label>([&screen, &rule, initial](Label& label) {
    screen.TextsForTranslation.push_back({label, rule.Description, initial});
  });
  const Element slider = LabelledSlider(Tr(rule.Title), {.range = rule.Range(), .lobbyKey = std::string(key)})
                             .Children({hint})
                             .Edit<kib::Slider>([initial](kib::Slider& control) { control.SetValueSilently(initial); })
                             .Into(screen.Sliders.at(IndexOf(Screen::kSliderKeys, key)));
  return Tile({Emoji(rule.Emoji, kEmojiSize), slider.Grow()}).Named(std::string(key)).Gap(Metrics::WideGap).Height(184);
}

Element InviteRow(Screen& screen) {
  const Element newCode = RoundButton("refresh", Tone::Quiet, Metrics::Target)
                              .Named("NewCode")
                              .ClickSound()
                              .OnClick(Bind(screen, &Screen::NewCodeClicked))
                              .With([&screen](Node& node) {
                                screen.JoinDirectlyButtonIcon = node.Child("Face").Child("Icon").Get<Picture>();
                              });
  const Element copy = SmallButton(Tr("CLC_COPY_LINK"), Tone::Selected, "content_copy")
                           .ClickSound()
                           .OnClick(Bind(screen, &Screen::CopyLinkClicked))
                           .With([&screen](Node& node) {
                             auto& area = node.Add<SimpleMouseEventTrigger>();
                             area.PointerEnter.Add(Bind(screen, &Screen::CopyAreaEnter));
                             area.PointerExit.Add(Bind(screen, &Screen::CopyAreaLeave));
                           });
  // The address ends in a long reference that nobody reads, so it is cut off and keeps its size.
  const Element address = Hint().Verbatim().Edit<Label>([](Label& label) { label.EditStyle().minSize = 0; });
  const Element lines = Lines(Heading().Into(screen.JoinDirectlyText), address.Into(screen.LobbyInviteLinkText));
  return Entry("🔗", lines, Row({newCode, copy}));
}

}  // namespace

Element LobbyRulesBlock(Screen& screen) {
  Elements rows{
      Row({
              Link("💌", "BTN_OPEN_FRIENDS_CAPT", Hint(Tr("BTN_OPEN_FRIENDS")), [] { Connection::ShowFriendList(); })
                  .ClickSound(),
              Link("🤖", "BTN_ADD_BOT", Hint(Tr("BTN_ADD_BOT_DESCRIPTION")), Bind(screen, &Screen::AddBotClicked))
                  .ClickSound(),
          })
          .AlignY(Align::Stretch)
          .Grow(),
      InviteRow(screen),
      Section("TITLE_GAMEMODES"),
  };
  const auto addSwitches = [&](std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) rows.push_back(RuleSwitch(screen, key));
  };
  addSwitches({"Draw2Match", "7n0", "Flip", "TeamPlay", "BombMode", "NumberShuffle", "FastPick"});

  rows.push_back(Section("CLC_SECTION_CARDS"));
  rows.push_back(
      Link("✨", "CLC_SPECIAL_CARDS", Hint().Into(screen.SelectedSpecials), Bind(screen, &Screen::OpenSpecialCards))
          .ClickSound());
  rows.push_back(Link("🎴", "TITLE_CARDPILE", Hint(Tr("DESC_CARDPILE")), Bind(screen, &Screen::OpenCardPileClicked)));
  addSwitches({"WildNumberShuffle", "WildWatcher"});

  rows.push_back(Section("MATCHSETTINGSCAPT"));
  for (const std::string_view key : Screen::kSliderKeys) rows.push_back(RuleSlider(screen, key));

  rows.push_back(Section("CLC_SECTION_RULES"));
  addSwitches({"Vok", "OneWinner", "StrictMode", "AntiAFK", "SortCards", "AnyTime", "CanWatch", "Tournament"});
  return Column(rows).Named("Rules");
}

}  // namespace kib
