#include <filesystem>
#include <set>

#include "base/log.hpp"
#include "base/text.hpp"
#include "model/value_packs.hpp"
#include "platform/files.hpp"
#include "tests/standin/host_test.hpp"

namespace kib::standin {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;
using testing::IsEmpty;

/// In an argument, these stand for the sender's player id and the administrator pass.
constexpr char kMe[] = "$me";
constexpr char kPass[] = "$pass";

// Members are initialized in the order of their declaration, so answer can default to command only
// because it stands after it. {"Hi"} therefore expects Hi back, while a row with another answer
// but no arguments has to write {} between the two.
struct Exchange {
  std::string command;
  Lines arguments = {};
  std::string answer = command;
};

/// What a lobby's master is answered at once, if only with a refusal.
const Exchange kAnswered[] = {
    {"AchClaim", {"0"}},
    {"AchLoad"},
    {"Ban", {kPass, kMe, "0", "1"}, "GotBanned"},
    {"ChangeTeam", {kMe, "1"}, "SetTeam"},
    {"Chat", {"Hello", "0", "0"}},
    {"CheckGameAvaiability"},
    {"CreateRoom"},
    {"DeleteChatMessage", {Extensions::ToBase64("00000001"), kPass}, "MessageDeleted"},
    {"FindFriend", {"Ann"}},
    {"GameChat", {"Hello"}},
    {"GetChatAndStats"},
    {"GetFriends"},
    {"GetGlobalStats"},
    {"GetLeaderboardChunk", {"0"}},
    {"GetMyRoomState"},
    {"GetRoomListMini"},
    {"Hi"},
    {"InviteFriend", {kMe}},
    {"JoinDirectly", {"abcdef"}},
    {"JoinMatchmaking"},
    {"JoinQueue"},
    {"JoinRoom"},
    {"Kick", {kMe}},
    {"LeaderboardPersonalStats"},
    {"LeaveGame", {"0"}, "LeaveRequest"},
    {"LeaveGameWatch", {}, "LeaveRequest"},
    {"LoadAllPresets"},
    {"LoadMessages", {}, "MyMessages"},
    {"LoadPreset", {"1"}},
    {"LoadShopItems"},
    {"LobbyAddBot"},
    {"Login", {"an unknown key"}},
    {"ManagePlayer", {kMe, kPass}},
    {"ManagePlayerProperty", {kMe, "VIP", "1", kPass}, "PropertyChanged"},
    {"ManageSearch", {"Ann", kPass}},
    {"ManageSearchOnline", {kPass}, "ManageSearch"},
    {"MarkLobbyAsFriendly"},
    {"PropertyChange", {"Flip", "1"}},
    {"ReconnectToLobby"},
    {"RenamePlayer", {kMe, "Anna", kPass}, "GotRenamed"},
    {"RestoreGameConnection"},
    {"RestoreGameConnectionLobby", {}, "JoinRoom"},
    {"SavePreset", {"Evenings"}},
    {"SendFriendRequest", {kMe}},
    {"ShowSimpleProfile", {kMe}},
    {"StartGame", {"1"}},
    {"TopPlatformChanged", {"All"}},
    {"UseStoreItem", {"Cards", "0"}},
    {"WatchRequest", {"abcdef"}},
    {"WritePrivateMessage", {kMe, "Hello"}},
};

/// Every test's guests have been through these.
const Names kBeforeTheLogin{"AuthorizeProcessAnswer", "Register"};

/// Their answers follow from the state of a match or a tournament, whose own tests check them.
const Names kAnsweredInPlay{
    "BarReaction",    "BotAssignSpot",      "BotColorChoose", "BotDontWanna",    "BotDraw",
    "BotInteraction", "BotPlace",           "BotVok",         "CheckIfImLate",   "ColorChoose",
    "CustomChat",     "DontWanna",          "DrawRequest",    "FastPickCard",    "GetTournamentSerializedData",
    "GetWatchers",    "PlaceCard",          "ReserveSpot",    "SendLike",        "SwitchWithChosen",
    "ThrowTomato",    "TournamentPlaceBet", "TryLuck",        "UpdateGameRules", "Vok"};

/// The client waits for nothing after these.
const Names kNeedNoAnswer{"AcceptFriendRequest",
                          "AddBot",
                          "BlockInvitations",
                          "BotCardHovered",
                          "CardHovered",
                          "CountryUpdate",
                          "DefaultCardPile",
                          "DeleteFriend",
                          "DeletePreset",
                          "DeletePrivateMessage",
                          "ExceptionReport",
                          "ExternalDownloaderResults",
                          "FinishedTut",
                          "GenerateGameCode",
                          "IPBan",
                          "MakeMeWin",
                          "PaintPreset",
                          "RemoveCustomAvatar",
                          "RenamePreset",
                          "ReportPlayer",
                          "ScreenChanged",
                          "SeenPrivateMessage",
                          "SetCustomAvatar",
                          "SetPassword",
                          "StopQueue",
                          "TogglePlayerBlock",
                          "TogglePlayerMute",
                          "TournamentAbandon",
                          "Unfriend"};

/// Nothing asks for these, so the operator sends them from the console.
const Names kFromTheConsole{"GetRoomList", "ServerMessage"};

/// Every source file below that folder of the project in one text, without blanks, line ends and comment lines.
std::string Sources(std::string_view folder) {
  std::string code;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(KIB_SOURCE_DIR) / folder)) {
    if (entry.path().extension() != ".cpp" && entry.path().extension() != ".hpp") continue;
    for (const std::string& line : Split(ReadFile(entry.path()), '\n')) {
      // Lines are joined without their ends, so a call that is broken over two lines is still
      // found. Lines that are comments as a whole are left out, since a command quoted there would
      // count as sent.
      if (!Trim(line).starts_with("//")) code += line;
    }
  }
  // This also takes the blanks out of string literals, so patterns searched in this text must be
  // written without blanks, such as command== below.
  std::erase(code, ' ');
  return code;
}

/// The one-word literals that stand between those two pieces of code.
Names LiteralsBetween(std::string_view code, const std::string& before, const std::string& after = "") {
  Names names;
  const std::string opening = before + '"';
  for (auto at = code.find(opening); at != code.npos; at = code.find(opening, at + 1)) {
    const std::string_view rest = code.substr(at + opening.size());
    // The word runs up to the first character that is neither letter nor digit, and it counts only
    // if the closing quote follows right there. After Send( the text "Hi" yields Hi, while "Ach_"
    // stops at the underscore and is passed over.
    const std::string_view word = rest.substr(0, std::ranges::find_if_not(rest, ::isalnum) - rest.begin());
    if (!word.empty() && rest.substr(word.size()).starts_with('"' + after)) names.emplace(word);
  }
  return names;
}

// Takes its first set by value, so the caller's set stays whole.
Names Without(Names names, const Names& others) {
  std::erase_if(names, [&](const std::string& name) { return others.contains(name); });
  return names;
}

Names SentByTheClient() {
  const std::string code = Sources("src");
  // Calls that begin with a literal are cut out first; whatever Connection::Send( then remains has
  // a computed command, which the search below would miss without a word.
  EXPECT_FALSE(Contains(Replace(code, "Connection::Send(\"", ""), "Connection::Send("))
      << "A command that is not a literal cannot be found here";
  // The pattern also matches the end of longer names, so Connection::Send( is covered by it.
  Names sent = LiteralsBetween(code, "Send(");
  sent.merge(LiteralsBetween(code, "RJMMessage::Create("));
  return sent;
}

class Protocol : public HostTest {
 protected:
  // Each call registers another guest with a lobby of its own, so commands tried in a loop do not
  // meet the state left by the one before. The inbox is emptied because the answer to CreateRoom
  // would otherwise pass for the answer to a later request.
  Guest& MasterOfALobby() {
    Guest& ann = Register("Ann");
    ann.Send("CreateRoom");
    ann.inbox.clear();
    return ann;
  }
};

TEST_F(Protocol, TheTablesHereNameExactlyWhatTheClientSends) {
  Names listed;
  for (const Exchange& exchange : kAnswered) listed.insert(exchange.command);
  // The sets are copied on purpose: merge takes elements out of its argument, and the tables are
  // constant.
  for (Names names : {kBeforeTheLogin, kAnsweredInPlay, kNeedNoAnswer}) listed.merge(names);
  const Names sent = SentByTheClient();
  // The first check finds commands that no table lists, the second finds entries that the client
  // no longer sends.
  EXPECT_THAT(Without(sent, listed), IsEmpty());
  EXPECT_THAT(Without(listed, sent), IsEmpty());
}

TEST_F(Protocol, EveryRequestIsAnswered) {
  for (const auto& [command, arguments, answer] : kAnswered) {
    Guest& ann = MasterOfALobby();
    SetProperty(ann, "Ach_0", 1'000'000);
    RJMMessage request = Message(command);
    // The placeholders are filled in only here, because the id belongs to a guest registered in
    // this pass of the loop.
    for (const std::string& text : arguments) request.Append(text == kMe ? ann.id : text == kPass ? kAdminPass : text);
    standIn->Receive(ann.connection, request.Serialize());
    EXPECT_TRUE(ann.Got(answer)) << command;
  }
}

TEST_F(Protocol, NoCommandOfTheClientIsUnknown) {
  struct Listener : kib::Tracked {
  } listener;
  Names ignored;
  Log::LineWritten().Add(listener,
                         [&](Log::Level, std::string_view line) { ignored.merge(LiteralsBetween(line, "Ignored ")); });
  Names commands = Without(SentByTheClient(), kBeforeTheLogin);
  // This one has to be ignored. If the wording of the log line changed, the set would stay empty
  // and the comparison at the end would fail, where it would otherwise pass without checking
  // anything.
  commands.insert("Nonsense");
  for (const std::string& command : commands) {
    Guest& ann = MasterOfALobby();
    // A match is started for each command, so that those which make sense only in play find one.
    ASSERT_THAT(ann.Ask("StartGame", true), Begins("1"));
    ann.Send(command);
    ann.Send("LeaveGame");
  }
  EXPECT_EQ(ignored, Names{"Nonsense"});
}

TEST_F(Protocol, EveryMessageThatTheClientHandlesIsKnownHere) {
  const std::string client = Sources("src");
  Names handled = LiteralsBetween(client, "command==");
  for (const std::string owner : {"Connection", "VokGame", "GameScene", "WinnersScene", "AppearanceWindow"}) {
    // Finds rows such as {"Chat",&Connection::OnChat} in the tables of handlers.
    const Names rows = LiteralsBetween(client, "{", ",&" + owner + "::On");
    // An owner without rows means that its table is written differently now, and its commands
    // would drop out of the check unnoticed.
    EXPECT_THAT(rows, testing::Not(IsEmpty())) << owner;
    handled.insert(rows.begin(), rows.end());
  }
  handled.merge(LiteralsBetween(client, "{", ",Table::kIgnored"));
  // What is left has to be exactly the console's commands: an extra name is a message that the
  // host's code does not mention, a lacking one no longer needs the console.
  EXPECT_EQ(Without(handled, LiteralsBetween(Sources("standin"), "")), kFromTheConsole);

  Guest& ann = Register("Ann");
  for (const std::string& command : kFromTheConsole) {
    // For GetRoomList the line reads "send Ann GetRoomList 0", and the 0 arrives as its one
    // argument.
    standIn->RunConsoleLine("send Ann " + command + " 0");
    EXPECT_EQ(ann.Take(command), Lines{"0"});
  }
}

TEST_F(Protocol, TheAdministratorPassIsNotRelayedAsALobbyPhrase) {
  Guest& ann = MasterOfALobby();
  // An ordinary GameChat comes back to its sender, as the row with Hello in kAnswered expects, so
  // Ann's own inbox shows whether the phrase was relayed.
  ann.Send("GameChat", std::string(" /LOGIN ") + kAdminPass);
  EXPECT_THAT(ann.inbox, IsEmpty());
}

}  // namespace
}  // namespace kib::standin
