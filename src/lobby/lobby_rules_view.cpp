#include <algorithm>
#include <utility>

#include "engine/ui/label.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/lobby_views.hpp"
#include "lobby/rule_captions.hpp"
#include "model/lobby_rules.hpp"
#include "net/connection.hpp"
#include "services/extensions.hpp"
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

void KeepListed(Screen& screen, Label& label, std::string_view key) {
  if (const auto place = LobbyCaptionPlace(key)) screen.TextsForTranslation.at(*place) = label;
}

Element Section(Screen& screen, const char* key) {
  const Element heading = Heading(Tr(key)).TextColor(Palette::Hint).Height(kSectionHeight);
  return Listed(screen, heading, key).Edit<Label>([](Label& label) {
    label.EditStyle().verticalAlign = VerticalAlign::Bottom;
  });
}

/// The rows share the block's height.
Element Entry(std::string_view emoji, const Element& body, const Element& control) {
  return Tile({Emoji(emoji, kEmojiSize), body.Grow(), control}).Gap(Metrics::WideGap).Grow();
}

Element Lines(const Element& title, const Element& hint) { return Column({title.OneLine(), hint.OneLine()}).Gap(0); }

Element Link(Screen& screen, std::string_view emoji, const char* title, const Element& hint, Action open) {
  return Entry(emoji, Lines(Listed(screen, Heading(Tr(title)), title), hint), Icon("chevron_right").Tint(Palette::Hint))
      .OnStillClick(std::move(open));
}

Element ListedHint(Screen& screen, const char* key) { return Listed(screen, Hint(Tr(key)), key); }

template <class Keys>
std::size_t IndexOf(const Keys& keys, std::string_view key) {
  return std::ranges::find(keys, key) - keys.begin();
}

Element RuleSwitch(Screen& screen, std::string_view key) {
  const RuleCaption& rule = CaptionOfRule(key);
  const Element toggle = ToggleSwitch().Into(screen.ToggleButtons.at(IndexOf(Screen::kToggleKeys, key)));
  const Element lines =
      Lines(Listed(screen, Heading(Tr(rule.Title)), rule.Title), ListedHint(screen, rule.Description));
  const Element row = Entry(rule.Emoji, lines, toggle);
  return Toggling(row.Named(std::string(key)), {.lobbyKey = std::string(key)});
}

/// The sliders whose hint leads into their usual value, and the key that words it.
constexpr std::pair<std::string_view, const char*> kUsualValues[] = {
    {"TurnTime", "TURN_TIME_DESC_SECONDS"},
    {"CardCount", "CARDCOUNT_DESC"},
};

/// A blank between the hint and the usual value that goes on its sentence.
constexpr float kWordSpace = TypeScale::Hint / 4;

Element SliderHint(Screen& screen, const RuleCaption& rule) {
  // The usual values are written by the translation of the screen.
  const auto* usual = std::ranges::find(kUsualValues, rule.Key, &std::pair<std::string_view, const char*>::first);
  if (usual != std::end(kUsualValues)) {
    return Row({Hint(Tr(rule.Description)).OneLine(), Listed(screen, Hint(), usual->second).OneLine()})
        .Gap(kWordSpace)
        .Named("Hint");
  }
  const bool listed = LobbyCaptionPlace(rule.Description).has_value();
  return Listed(screen, listed ? Hint() : Hint(Tr(rule.Description)), rule.Description).OneLine();
}

Element RuleSlider(Screen& screen, std::string_view key) {
  const RuleCaption& rule = CaptionOfRule(key);
  const int initial = LobbyRules::Get(key).Default;
  const Element hint = SliderHint(screen, rule);
  const Element slider = LabelledSlider(Tr(rule.Title), {.range = rule.Range(), .lobbyKey = std::string(key)})
                             .Children({hint})
                             .With([&screen, &rule](Node& node) {
                               KeepListed(screen, Extensions::FindDeepChild(node, "Caption")->Get<Label>(), rule.Title);
                             })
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

Element Listed(Screen& screen, const Element& text, std::string_view key) {
  return text.With([&screen, key](Node& node) {
    Label* label = node.TryGet<Label>();
    KeepListed(screen, label ? *label : *node.FindBelow<Label>(), key);
  });
}

Element LobbyRulesBlock(Screen& screen) {
  Elements rows{
      Row({
              Link(screen, "💌", "BTN_OPEN_FRIENDS_CAPT", ListedHint(screen, "BTN_OPEN_FRIENDS"),
                   [] { Connection::ShowFriendList(); })
                  .ClickSound(),
              Link(screen, "🤖", "BTN_ADD_BOT", ListedHint(screen, "BTN_ADD_BOT_DESCRIPTION"),
                   Bind(screen, &Screen::AddBotClicked))
                  .ClickSound(),
          })
          .AlignY(Align::Stretch)
          .Grow(),
      InviteRow(screen),
      Section(screen, "TITLE_GAMEMODES"),
  };
  const auto addSwitches = [&](std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) rows.push_back(RuleSwitch(screen, key));
  };
  addSwitches({"Draw2Match", "7n0", "Flip", "TeamPlay", "BombMode", "NumberShuffle", "FastPick"});

  rows.push_back(Section(screen, "CLC_SECTION_CARDS"));
  rows.push_back(Link(screen, "✨", "CLC_SPECIAL_CARDS",
                      Listed(screen, Hint(), "CLC_SPECIAL_CARDS_COUNTER").Into(screen.SelectedSpecials),
                      Bind(screen, &Screen::OpenSpecialCards))
                     .ClickSound());
  rows.push_back(Link(screen, "🎴", "TITLE_CARDPILE", ListedHint(screen, "DESC_CARDPILE"),
                      Bind(screen, &Screen::OpenCardPileClicked)));
  addSwitches({"WildNumberShuffle", "WildWatcher"});

  rows.push_back(Section(screen, "MATCHSETTINGSCAPT"));
  for (const std::string_view key : Screen::kSliderKeys) rows.push_back(RuleSlider(screen, key));

  rows.push_back(Section(screen, "CLC_SECTION_RULES"));
  addSwitches({"Vok", "OneWinner", "StrictMode", "AntiAFK", "SortCards", "AnyTime", "CanWatch", "Tournament"});
  return Column(rows).Named("Rules");
}

}  // namespace kib
