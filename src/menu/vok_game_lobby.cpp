/*
 * Runs the player's own lobby: starting the match, marking the lobby as friendly, and reporting
 * the server's answers on kicks, teams, bots, rules, presets and lobby chat. A start passes
 * through up to two questions, StartGameClicked for a lone player and SendStartRequest for a
 * changed card pile, before StartNow sends it. The answer handlers read a success flag first and,
 * on refusal, turn a reason word into text through the tables below. OwnLobby guards the methods
 * that need a lobby.
 */
#include <algorithm>

#include "base/log.hpp"
#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/ui/text_input.hpp"
#include "lobby/create_lobby_content.hpp"
#include "lobby/presets_window.hpp"
#include "match/game_scene.hpp"
#include "menu/adverts/my_mobile_ads.hpp"
#include "menu/main_menu.hpp"
#include "menu/menu_notices.hpp"
#include "menu/vok_game.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/scene_index.hpp"
#include "services/courtains.hpp"
#include "services/player_text.hpp"
#include "services/reason_texts.hpp"
#include "services/sound_system.hpp"
#include "services/translator.hpp"

namespace kib {
namespace {

using namespace MenuNotices;

// The limit itself is enough: 2999 points are refused and 3000 pass.
constexpr int kExperienceToMarkFriendly = 3000;
constexpr float kStartPitch = 2;

constexpr ReasonText kKickRefusals[] = {{"IsFriendly", "CANT_KICK_FRIENDLY_LOBBY"}};
constexpr ReasonText kTeamRefusals[] = {{"NoMaster", "SETTEAM_FAIL_NO_MASTER"}};
constexpr ReasonText kRuleRefusals[] = {{"NotMaster", "SETRULES_FAIL_NO_MASTER"}};

constexpr ReasonText kFriendlyRefusals[] = {
    {"NoMaster", "SET_FRIENDLY_FAIL_NO_MASTER"},
    {"LowLevel", "SET_FRIENDLY_FAIL_NO_LEVEL"},
};

constexpr ReasonText kBotRefusals[] = {
    {"NotMaster", "ADDBOTERR_NOMASTER"},
    {"NoGame", "STARTFAIL_NOTCONNECTED"},
    {"Started", "TITLE_ROUND_ALREADY_STARTED"},
    {"Full", "ADDBOTERR_FULL"},
};

constexpr ReasonText kStartRefusals[] = {
    {"Started", "STARTFAIL_ALREADYSTARTED"},
    {"NotInRoom", "STARTFAIL_NOTCONNECTED"},
    {"NotEnoughPlayersForTournament", "STARTFAIL_4FORTOURNAMENT"},
    {"NotEvenForTournament", "STARTFAIL_TOUR_ODD"},
    {"NotMaster", "STARTFAIL_NO_MASTER"},
    {"Empty", "STARTFAIL_ALONE"},
    {"NotEnoughTeams", "STARTFAIL_NO_TEAMS"},
};

// Turns a missing lobby into an exception, so that callers can use the reference without a check
// of their own.
LobbyGameStamp& OwnLobby() {
  if (!Connection::MyLobby) throw std::runtime_error("The player is in no lobby");
  return *Connection::MyLobby;
}

// The list takes up a single field of the message; the items "a" and "b" come back as "a,b".
std::string ReadJoinedList(RJMMessage& message) {
  std::vector<std::string> items;
  Extensions::FromBase64(items, message.GetAnotherString());
  return Join(items, ",");
}

void TellAndAlert(std::string_view captionKey, const std::string& text) {
  Tell(captionKey, text);
  AlertBad(text);
}

// Several reasons bring further fields, which are read here. The message must therefore stand just
// behind the reason when this is called.
void RefuseStart(const std::string& reason, RJMMessage& message) {
  if (reason == "NotInLobby") {
    const VokAccount missing(message.GetAnotherString());
    AlertBad(Translator::Get("STARTFAIL_PLAYER_OUT_LOBBY",
                             NameAsTyped(Props::GetCleanName(missing.PlayerID, missing.NickName))));
  } else if (reason == "NewFeaturesWebOnly") {
    TellAndAlert("STARTFAIL_NEWFEATURE_ANDROID_TITLE",
                 Translator::Get("STARTFAIL_NEWFEATURE_ANDROID", message.GetAnotherString()));
  } else if (reason == "PlayersOldBuild") {
    TellAndAlert("SOMEOME_CANT_PLAY_OLD", Translator::Get("SOMEOME_CANT_PLAY_DESC", message.GetAnotherString()));
  } else if (reason == "NotQualified") {
    // The two lists are read in separate statements because C++ does not fix the order in which
    // function arguments are evaluated. Read inside the call below, players and abilities could
    // change places.
    const std::string players = ReadJoinedList(message);
    const std::string abilities = ReadJoinedList(message);
    Tell("ABILITIES_PLAYERSNOTQUALIFIED_TITLE",
         Translator::Get("ABILITIES_PLAYERSNOTQUALIFIED_DESC", players, abilities));
    AlertBad(reason);
  } else {
    AlertBad(ExplainReason(reason, kStartRefusals));
  }
}

}  // namespace

void VokGame::StartGameClicked() {
  ExceptionReporter::Info("StartGameClicked()");
  // Only a player who is alone is asked about a bot. Declining ends the start, since a match is
  // requested only from the confirmation.
  if (OwnLobby().Players.size() != 1) return SendStartRequest(false);
  Confirm("TITLE_ALONE_IN_LOBBY", "ALONE_IN_LOBBY_ADD_BOT_QUESTION", "BTN_SURE", "BTN_NO",
          Bind(*this, &VokGame::SendStartRequest, true));
}

void VokGame::SendStartRequest(bool withBot) {
  ExceptionReporter::Info("SendStartRequest()");
  // An unchanged card pile needs no question. Otherwise the bot choice is bound into the
  // confirmation, so that it survives until the player answers.
  if (!OwnLobby().CardPileChanged) return StartNow(withBot);
  MessageBox& box = Confirm("ERR_CARDPILECHANGED_TITLE", "ERR_CARDPILECHANGED_DESC", "BTN_START", "BTN_CANCEL",
                            Bind(*this, &VokGame::StartNow, withBot));
  // Resetting the pile only sends that request and closes the box; the player has to press start
  // again. The handler is registered on the box it refers to and calls Destroy last, after the
  // message has gone out.
  box.AppendButton(Translator::Get("BTN_RESET_CARDPILE"), "#666666").OnClick.Add(box, [&box] {
    Connection::Send("DefaultCardPile");
    box.Destroy();
  });
}

void VokGame::StartNow(bool withBot) {
  SoundSystem::PlayClickSound(kStartPitch);
  Connection::Send("StartGame", withBot);
  // The start button stays off until OnStartGame switches it back on, which holds back a second
  // request while the first is unanswered.
  mainMenu->CreateContent->ToggleStartButton(false, Translator::Get("PLEASE_WAIT"));
}

void VokGame::OnStartGame(RJMMessage& message) {
  // Comes before the result is read, so the button is restored after a refusal and an acceptance
  // alike.
  mainMenu->CreateContent->ToggleStartButton(true, Translator::Get("BTN_START"));
  if (message.GetAnotherBool()) return;
  ExceptionReporter::Info("Didnt join't start");
  // The reason is taken out before RefuseStart begins, which leaves the message at the extra
  // fields that function reads.
  RefuseStart(message.GetAnotherString(), message);
}

void VokGame::OnGameStarted(RJMMessage&) {
  MyMobileAds::ShowInterstitialAd(false);
  Courtains::ChangeScene(SceneIndex::kMatch);
}

void VokGame::SetLobbyFriendly() {
  ExceptionReporter::Info("SetLobbyFriendly()");
  const auto explain = [](const std::string& text) { Tell("FRIENDLY_LOBBY_CAPTION", text); };
  // The checks run from the most final to the most fixable: already friendly, not the leader, too
  // little experience. The first that applies gives its explanation and ends the method, so the
  // question appears only when all three are passed.
  if (OwnLobby().IsOn("Friendly")) return explain(Translator::Get("FRIENDLY_LOBBY_ENABLED"));
  if (!Connection::ImMaster()) return explain(Translator::Get("FRIENDLY_LOBBY_NOT_LEADER"));
  if (Connection::MyAccount->XP() < kExperienceToMarkFriendly) {
    return explain(Translator::Get("FRIENDLY_LOBBY_ABOUT") + ", " + Translator::Get("FRIENDLY_LOBBY_LOW_LEVEL"));
  }
  Confirm("FRIENDLY_LOBBY_CAPTION", "FRIENDLY_LOBBY_ABOUT", "FRIENDLY_LOBBY_MARK_BUTTON", "BTN_CANCEL",
          [] { Connection::Send("MarkLobbyAsFriendly"); });
}

void VokGame::OnMarkLobbyAsFriendly(RJMMessage& message) {
  const bool marked = message.GetAnotherBool();
  const std::string reason = message.GetAnotherString();
  // The local copy of the lobby follows the answer, and a refusal writes "0". A lobby without that
  // property is left as it is, as Find then yields null.
  if (std::string* friendly = OwnLobby().Properties.Find("Friendly")) *friendly = marked ? "1" : "0";
  if (marked) return AlertGood(Translator::Get("LOBBY_WAS_MARKED_AS_FRIENDLY"));
  TellError(Translator::Get("ERROR_MARKING_FRIENDLY", ExplainReason(reason, kFriendlyRefusals)));
}

void VokGame::OnKick(RJMMessage& message) {
  if (!message.GetAnotherBool()) TellError(ExplainReason(message.GetAnotherString(), kKickRefusals));
}

void VokGame::OnSetTeam(RJMMessage& message) {
  if (message.GetAnotherBool()) return;
  ExceptionReporter::Info("Didn't change");
  AlertBad(ExplainReason(message.GetAnotherString(), kTeamRefusals));
}

void VokGame::OnLobbyAddBot(RJMMessage& message) {
  if (message.GetAnotherBool()) return;
  ExceptionReporter::Info("Wasn't added.");
  const std::string reason = message.GetAnotherString();
  if (std::ranges::count(kBotRefusals, reason, &ReasonText::word) == 0) ExceptionReporter::Info("Added.");
  // A reason missing from the table gets the general text named by the last argument.
  AlertBad(ExplainReason(reason, kBotRefusals, "ADDBORERR_UNKNOWN"));
}

void VokGame::OnPropertyChange(RJMMessage& message) {
  if (message.GetAnotherBool()) return;
  const std::string reason = message.GetAnotherString();
  ExceptionReporter::Info("Wasn't changed.");
  AlertBad(ExplainReason(reason, kRuleRefusals, "SETRULES_FAIL_UNKNOWN"));
  // "Soon" has no entry in kRuleRefusals, so the general alert appears first and this notice adds
  // the explanation.
  if (reason == "Soon") Tell("FEATURE_SOON_TITLE", Translator::Get("FEATURE_SOON"));
  mainMenu->CreateContent->ClearRoomStateCache();
}

void VokGame::OnSavePreset(RJMMessage& message) {
  const bool saved = message.GetAnotherBool();
  const std::string idOrReason = message.GetAnotherString();
  ExceptionReporter::Info(saved ? "Preset saved" : "Preset wasnt saved");
  if (!saved) {
    TellError(Translator::Get("ERROR_SAVING_PRESET", idOrReason));
    return;
  }
  // The answer carries only the preset's id, so the name is taken from the input, which must still
  // hold it when the answer arrives.
  const std::string name = PasswordInputText->Text();
  AlertGood(Translator::Get("PRESET_WAS_SAVED", name));
  mainMenu->CreateContent->PresetsTuneWindow->CreatePresetRow(idOrReason, name, Moment::Now().Format(kShortDate), 0, 0);
}

void VokGame::OnLoadPreset(RJMMessage& message) {
  const bool loaded = message.GetAnotherBool();
  // The meaning of the second field hangs on the first: the preset's name after success, the
  // reason after failure.
  const std::string nameOrReason = message.GetAnotherString();
  ExceptionReporter::Info(loaded ? "Loaded" : "Wasn't loaded");
  if (loaded) return AlertGood(Translator::Get("PRESET_WAS_LOADED", nameOrReason));
  TellError(Translator::Get("ERROR_LOADING_PRESET", nameOrReason));
}

void VokGame::OnLoadAllPresets(RJMMessage& message) {
  ExceptionReporter::Info("Vars saved");
  // The count gets a statement of its own because it precedes the presets in the message, and two
  // reads within one argument list could run in either order.
  const int count = message.GetAnotherInt();
  mainMenu->CreateContent->PresetsTuneWindow->LoadPresets(count, message.GetAnotherString());
}

void VokGame::OnReloadSavedLobbySettings(RJMMessage& message) {
  const bool reloaded = message.GetAnotherBool();
  ExceptionReporter::Info(reloaded ? "Reloaded" : "Wasn't reloaded");
  if (reloaded) return AlertGood(Translator::Get("LAST_LOBBY_SET_LOADED"));
  TellError(Translator::Get("LAST_LOBBY_LOAD_ERR", message.GetAnotherString()));
}

void VokGame::OnGameChat(RJMMessage& message) {
  const int slot = message.GetAnotherInt();
  const std::string phrase = message.GetAnotherString();
  const std::string playerId = message.GetAnotherString();
  const int accountId = message.GetAnotherInt();

  // Lobby chat is shown only on the lobby screen. All four fields have been read by now, so the
  // early returns leave nothing half read.
  if (mainMenu->content != MainMenu::kOwnLobby) return Log::Debug("Wrong Content: {}", mainMenu->content);
  if (slot > CreateLobbyContent::kSlotCount)
    return Log::Debug("Wrong slot: {} / {}", slot, CreateLobbyContent::kSlotCount);
  // Silencing goes by the account id, while the phrase is placed by the player id.
  if (GameScene::IsSilenced(accountId)) return;
  ExceptionReporter::Info("OnGameChat...");
  mainMenu->CreateContent->OnGameChat(playerId, phrase);
}

}  // namespace kib
