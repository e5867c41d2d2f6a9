/*
 * Lets the master edit a copy of the lobby's rules and sends it on saving. Start fills the copy
 * and shows it in toggle rows, mode icons and sliders. Clicks on toggles and modes change the copy
 * through Toggle, whereas slider values enter it only in SaveClicked. Closing without saving
 * therefore sends nothing.
 */
#include "table/overlays/game_console_props_window.hpp"

#include "base/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "engine/ui/scroll_view.hpp"
#include "net/connection.hpp"
#include "platform/json.hpp"
#include "services/extensions.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"
#include "table/overlays/match_modes.hpp"
#include "theme/metrics.hpp"
#include "theme/palette.hpp"
#include "widgets/ui_radio_button.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

// One on/off rule. `captionKey` may be null, and the row then shows its description alone; the
// other fields are needed.
struct ToggleRow {
  const char* property;
  const char* color;
  const char* captionKey;
  const char* descriptionKey;
};

constexpr ToggleRow kToggles[] = {
    {"CanWatch", "#735ADF", nullptr, "CAN_WATCH_TEXT"},
    {"OneWinner", "#DC5BBF", nullptr, "ONE_WINNER_TEXT"},
    {"AnyTime", "#D6DF5A", nullptr, "ANY_ROUND_TITLE"},
    {"Vok", "#D6DF5A", "RULE_KIB_TITLE", "RULE_KIB_DESC"},
    {"StrictMode", "#D6DF5A", "STRICT_MODE_CAPT", "STRICT_MODE_DESC"},
    {"AntiAFK", "#D6DF5A", "ANTIAFK_TITLE", "ANTIAFK_DESC"},
    {"SortCards", "#D6DF5A", nullptr, "SORT_CARDS_CAPT"},
};

constexpr float kOffAlpha = 0.2f;
constexpr float kScrollDelay = 0.3f;

void Tell(std::string_view titleKey, std::string_view messageKey) {
  MessageBox::Show(Translator::Get(titleKey), Translator::Get(messageKey), Translator::Get("BTN_WHATEVER"));
}

}  // namespace

void GameConsolePropsWindow::Start() {
  // Without a lobby the copy stays empty, so the toggles show as off and the sliders are set to 0.
  if (Connection::MyLobby) changedProperties = Connection::MyLobby->Properties;
  for (const ToggleRow& row : kToggles) {
    AddPropRow(row.color, row.property, row.captionKey ? Translator::Get(row.captionKey) : "",
               Translator::Get(row.descriptionKey), IsOn(row.property));
  }
  // Sliders and keys are paired by index, so PropSliders needs an entry for each key, in the same
  // order. A missing or unreadable value counts as 0.
  for (std::size_t index = 0; index < kMatchSliders.size(); ++index) {
    const int value = TryParseInt(changedProperties.GetOr(kMatchSliders[index])).value_or(0);
    PropSliders[index]->slider->SetValue(static_cast<float>(value));
    PropSliders[index]->ReloadText();
  }
  // Puts the turn time after the toggle rows that were just added to the list.
  TurnTimePropContent->BringToFront();
  RefreshGameModes();
  // Remembered before any click, for the comparison in SaveClicked.
  oldGamemodes = GetGameModesString();
  Extensions::RunWithDelay(*this, kScrollDelay, [this] { Scroll->ScrollToTop(); });
}

void GameConsolePropsWindow::AddPropRow(const std::string& color, const std::string& propName,
                                        const std::string& caption, const std::string& description, bool enabled) {
  Node& row = LobbyPropTemplate.Instantiate(*Scroll->Content);
  row.SetName(propName);
  row.Child("Mark").Get<Picture>().SetColor(Extensions::ToColor(color));
  row.Get<Button>().OnClick.Add(Bind(*this, &GameConsolePropsWindow::PropRadioClicked, Ref(row)));

  auto& label = row.Child("Label").Get<Label>();
  // With a caption, the row has a heading line above its description and uses the smaller font
  // size.
  label.SetText(caption.empty() ? description : "<size=35>" + caption + ":</size>\r\n" + description);
  label.SetFontSize(caption.empty() ? TypeScale::Button : TypeScale::Hint);

  UIRadioButton& box = *row.FindBelow<UIRadioButton>();
  box.itemName = propName;
  box.SetChecked(enabled);
}

void GameConsolePropsWindow::Toggle(std::string_view property) {
  // "1" becomes "0" and any other value becomes "1". A property that the lobby lacks is not
  // created.
  std::string* value = changedProperties.Find(property);
  if (value && Connection::ImMaster()) *value = *value == "1" ? "0" : "1";
}

void GameConsolePropsWindow::PropRadioClicked(Ref<Node> row) {
  UIRadioButton& box = *row->FindBelow<UIRadioButton>();
  Toggle(box.itemName);
  // Read back from the copy, so the box keeps its old state when Toggle has refused the change.
  box.SetChecked(IsOn(box.itemName));
}

void GameConsolePropsWindow::GameModeClicked(const std::string& gameMode) {
  Toggle(gameMode);
  RefreshGameModes();
}

void GameConsolePropsWindow::RefreshGameModes() {
  for (std::size_t index = 0; index < GameModeIcons.size(); ++index) {
    // Icons and modes are paired by index, so there must not be more icons than editable modes.
    const bool on = IsOn(MatchModes::Editable()[index].property);
    const Node& face = GameModeIcons[index]->Child(0);
    face.Get<Picture>().SetColor(on ? Palette::Selected : Palette::Row);
    face.Child(0).Get<Picture>().SetAlpha(on ? 1 : kOffAlpha);
  }
}

// One value per mode in a fixed order, such as "101" for three modes with the middle one off. A
// missing mode counts as "0", so two such strings can be compared directly.
std::string GameConsolePropsWindow::GetGameModesString() const {
  std::string values;
  for (const MatchMode& mode : MatchModes::Editable()) values += changedProperties.GetOr(mode.property, "0");
  return values;
}

void GameConsolePropsWindow::SaveClicked() {
  // Toggle's own check does not cover the sliders; this one keeps other players' slider values
  // from being sent.
  if (!Connection::ImMaster()) return Tell("TITLE_ERROR", "SETRULES_FAIL_NO_MASTER");

  for (std::size_t index = 0; index < kMatchSliders.size(); ++index) {
    changedProperties.Set(kMatchSliders[index], FormatFloat(PropSliders[index]->slider->Value()));
  }
  // The whole copy is sent, including properties that have no control in this window.
  const Json::Dictionary rules(changedProperties.begin(), changedProperties.end());
  Connection::Send("UpdateGameRules", Json::WriteDictionary(rules));
  // A mode switched on and off again gives the same string, so no message appears.
  if (GetGameModesString() != oldGamemodes) Tell("GC_MODES_CHANGED_TITLE", "GC_MODES_CHANGED_MSG");
  CloseClicked();
}

}  // namespace kib
