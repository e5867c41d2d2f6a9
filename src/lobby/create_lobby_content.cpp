/*
 * Paints the lobby screen from Connection::MyLobby. ReloadMyLobbyLayout is the way in; Repaint
 * compares the lobby's players and properties strings with those it last painted, and redoes the
 * slots or the rule widgets only when they differ. Clearing a remembered string therefore forces
 * that part to be painted again, which ClearRoomStateCache and TranslateLayout make use of. The
 * card-pile window is fed separately, and only while it is open.
 */
#include "lobby/create_lobby_content.hpp"

#include <algorithm>

#include "base/text.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "lobby/card_pile_tune_window.hpp"
#include "lobby/create_avatar_item.hpp"
#include "lobby/presets_window.hpp"
#include "lobby/rule_captions.hpp"
#include "lobby/special_cards_content.hpp"
#include "model/lobby_rules.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/translator.hpp"
#include "theme/caption.hpp"
#include "widgets/ui_radio_button.hpp"
#include "widgets/ui_slider.hpp"

namespace kib {
namespace {

// Where the rules begin and how tall the scrolled content is, for a given number of slot rows.
struct ContentLayout {
  float rulesY;
  float height;
};
constexpr ContentLayout kOneRow{-2298, 4543.376f};
// The second row pushes the rules down by 310, from -2298 to -2608, and makes the content about
// 279 taller.
constexpr ContentLayout kTwoRows{-2608, 4822.423f};

constexpr Color kCanStart = Color::Hex(0x94df5a);
constexpr Color kAlone = Color::Hex(0xdf6f5a);
constexpr float kRaisedCaptionY = 10.96f;
// Stands for a button that is to look unavailable, beside the states read from the lobby.
constexpr int kFriendlyUnavailable = -1;
constexpr int kExperienceForFriendly = 3000;
constexpr float kUnavailableAlpha = 0.5f;

}  // namespace

void CreateLobbyContent::OnShown() {
  LobbyEnterTime = Time::Now();
  BotHelperChedked = false;
  introduceHistory.clear();
  // A download that was under way when the screen was last left may have kept its spinner.
  for (const auto& slot : PlayerBars) slot->DeleteSpinner();
}

void CreateLobbyContent::OnHidden() {
  BotHelperThread.Stop();
  // The server can end the stay while these are open.
  if (CardTuneWindow) CardTuneWindow->SetActive(false);
  if (PresetsTuneWindow) PresetsTuneWindow->SetActive(false);
  PresetsDropDown->SetActive(false);
  ToggleMainContent(true);
}

void CreateLobbyContent::ReloadMyLobbyLayout() {
  // The local pointer keeps the lobby alive throughout, even if the connection lets go of it
  // meanwhile.
  const LobbyPtr lobby = Connection::MyLobby;
  if (!lobby) return;
  ExceptionReporter::Guarded("ReloadMyLobbyLayout", [&] { Repaint(*lobby); });
  // While the button is down the player may be dragging a card slider, and the server's older
  // number would pull it back. The spinner, if shown, also waits for a later reload.
  if (CardTuneWindow->IsActive() && !Input::IsHeld(PointerButton::Primary)) {
    ExceptionReporter::Guarded("CardTuneWindow.UpdateSliderValue", [&] { ReloadCardPile(*lobby); });
  }
}

void CreateLobbyContent::Repaint(const LobbyGameStamp& lobby) {
  CardPileChangedAlert->SetActive(lobby.CardPileChanged);
  // Only the address and code are put in capitals; the referral part is added afterwards and keeps
  // its case.
  LobbyInviteLinkText->SetText(ToUpper(Config().webHost + "/invite/" + lobby.DirectCode) + "&i=" + GetMyRefData());
  JoinDirectlyText->SetText(ToUpper(Translator::Get("CLC_ANYONE_CAN_JOIN_W_CODE", lobby.DirectCode)));

  // A missing string reads as empty, which equals a cleared cache, so nothing is painted for it.
  if (const std::string players = lobby.lastplayers.value_or(""); players != lastplayers) {
    ReloadPlayers(lobby);
    // Remembered only after the painting, so that a failure on the way leads to another try at the
    // next reload.
    lastplayers = players;
  }
  if (const std::string properties = lobby.lastprops.value_or(""); properties != lastproperties) {
    ReloadProperties();
    // A slider in the player's hand was passed over, and has yet to be painted.
    const bool held = std::ranges::any_of(Sliders, [](const auto& widget) { return widget->slider->IsPressed(); });
    // Leaving the old string in place makes the next reload differ again, and the slider is
    // painted once it is let go.
    if (!held) lastproperties = properties;
  }
  // From here on nothing is cached; these steps run at each reload.
  ReloadTeamPlay();
  UpdatePasswordButtonLayout(lobby.Passworded ? lobby.Password : "");
  CheckHelperBot(lobby);
}

void CreateLobbyContent::ReloadPlayers(const LobbyGameStamp& lobby) {
  const int count = static_cast<int>(lobby.Players.size());
  PlayerCountText->SetText(Translator::Get("CLC_PLAYER_COUNT", count));
  StartButtonContent->SetColor(count > 1 ? kCanStart : kAlone);

  // Runs over all slots, not just the players: with 3 players, slots 0 to 2 are filled and the
  // rest emptied.
  for (int index = 0; index < kSlotCount; ++index) {
    CreateAvatarItem& slot = *PlayerBars[index];
    slot.FillInfo(index < count ? lobby.Players[index] : nullptr);
    // FillInfo has already hidden the crown and the button of an empty slot.
    if (!slot.Account) continue;
    slot.KickButtonImage->SetSprite(KickButtonSprites[IsMe(slot.AccountPlayerID) ? 0 : 1]);
    slot.ToggleKickButton(true);
    // Set either way each time, so the crown leaves the old master when the role passes on.
    slot.ToggleCrown(slot.AccountPlayerID == lobby.MasterPlayerID);
  }
  // Comes after the loop because FillInfo activates the slots it fills, while this decides for the
  // second row as a whole.
  LayOutFor(count);
  PresetsButton->SetActive(Connection::ImMaster());
  if (!Connection::ImMaster()) PresetsDropDown->SetActive(false);
}

void CreateLobbyContent::LayOutFor(int playerCount) {
  // A full first row still counts as one row. One player more brings up the entire second row, its
  // empty slots included.
  const bool twoRows = playerCount > kSlotsPerRow;
  const ContentLayout layout = twoRows ? kTwoRows : kOneRow;
  propsTransform->SetAnchoredPosition({0, layout.rulesY});
  contentTransform->SetRelativeSize({contentTransform->RelativeSize().x, layout.height});
  for (int index = kSlotsPerRow; index < kSlotCount; ++index) PlayerBars[index]->SetActive(twoRows);
}

void CreateLobbyContent::ReloadProperties() {
  const LobbyPtr lobby = Connection::MyLobby;
  // Without properties the widgets keep what they show.
  if (!lobby || lobby->Properties.empty()) return;
  for (const auto& toggle : ToggleButtons) {
    if (toggle) toggle->SetChecked(lobby->IsOn(toggle->itemName));
  }
  for (const auto& widget : Sliders) {
    const std::string* value = lobby->Properties.Find(widget->ItemName);
    // A rule the lobby does not mention leaves its slider alone, and a held slider is not moved
    // under the player's hand.
    if (!value || widget->slider->IsPressed()) continue;
    widget->slider->SetValueSilently(static_cast<float>(ParseInt(*value)));
    widget->ReloadText();
  }
  // The counter below reads the panel's ActiveCards, so the panel is refreshed first.
  SpecialCardsContent_->RefreshSettings();
  RefreshSpecialCardsCounter();
  RefreshFriendlyState();
}

void CreateLobbyContent::ReloadCardPile(const LobbyGameStamp& lobby) {
  for (const LobbyRule& rule : LobbyRules::OfKind(RuleKind::CardPile)) {
    // A rule missing from the lobby is shown as 0, so that no row keeps an old number.
    CardTuneWindow->UpdateSliderValue(rule.Key, lobby.Properties.GetOr(rule.Key, "0"));
  }
  // Last, so the rows appear with their numbers already in place.
  CardTuneWindow->ToggleLoading(false);
}

void CreateLobbyContent::RefreshSpecialCardsCounter() {
  SelectedSpecials->SetText(Translator::Get("CLC_SPECIAL_CARDS_COUNTER", SpecialCardsContent_->ActiveCards));
}

void CreateLobbyContent::RefreshFriendlyState() {
  const std::string* value = Connection::MyLobby ? Connection::MyLobby->Properties.Find("Friendly") : nullptr;
  if (!value) return UpdateFriendlyButton(kFriendlyUnavailable);
  const int state = TryParseInt(*value).value_or(0);
  const bool tooNew = Connection::ImMaster() && Connection::MyAccount->XP() < kExperienceForFriendly;
  // A master with 2999 experience sees the button greyed while the state is 0. With 3000, or once
  // the state is 1, it looks normal, and players who are not master are not held to the limit.
  UpdateFriendlyButton(state != 1 && tooNew ? kFriendlyUnavailable : state);
}

void CreateLobbyContent::UpdateFriendlyButton(int state) {
  FriendlyIcon->SetAlpha(state == kFriendlyUnavailable ? kUnavailableAlpha : 1);
}

void CreateLobbyContent::UpdatePasswordButtonLayout(const std::string& password) {
  const bool has = !password.empty();
  Node& caption = PasswordCaption->GetNode();
  // The caption moves up to make room for the password and drops back to the middle without one.
  caption.SetAnchoredPosition({0, has ? kRaisedCaptionY : 0});
  PasswordCaption->SetText(has ? Translator::Get("CLC_PASS") + ":" : Translator::Get("CLC_SET_PASS"));
  PasswordText->SetActive(has);
  PasswordText->SetText(password);
}

// Makes the next reload paint both players and properties, even if the lobby has not changed.
void CreateLobbyContent::ClearRoomStateCache() {
  lastplayers.clear();
  lastproperties.clear();
}

void CreateLobbyContent::ResetLayout() {
  for (const auto& toggle : ToggleButtons) {
    if (toggle) toggle->MakeUnchecked();
  }
  // The remembered strings stay as they are, so an unchanged lobby fills these slots again only
  // after ClearRoomStateCache.
  for (const auto& slot : PlayerBars) slot->FillInfo(nullptr);
}

void CreateLobbyContent::ToggleStartButton(bool enabled, const std::string& title) {
  Node& face = StartButtonContent->GetNode();
  // The reference is to the picture inside the button: the button itself is found above it and the
  // label below.
  face.FindAbove<Button>()->SetInteractable(enabled);
  face.FindBelow<Label>()->SetText(ToUpper(title));
}

void CreateLobbyContent::TranslateLayout() {
  for (const auto& widget : Sliders) {
    // The format must be in place before ReloadText, which writes the number with it.
    widget->displayformat = CaptionOfRule(widget->ItemName).SliderFormat();
    widget->ReloadText();
  }
  for (const auto& slot : PlayerBars) slot->SwitchTeamButton->SetText(Translator::Get("BTN_SWITCHTEAM"));
  // Also the captions of the layout that are not in the list, the special-card panel's among them.
  kit::Retranslate(GetNode());
  // kLobbyCaptions and TextsForTranslation are matched by position, so both must keep the same
  // order. An empty key holds a place whose text is not set here.
  for (std::size_t place = 0; place < kLobbyCaptions.size(); ++place) {
    const auto& [key, number] = kLobbyCaptions[place];
    if (!key.empty()) TextsForTranslation[place]->SetText(Translator::Get(key, number));
  }
  // The count of special cards, not the layout's zero.
  RefreshSpecialCardsCounter();
  // The next repaint then writes the number of players anew.
  lastplayers.clear();
}

}  // namespace kib
