/*
 * Lets the operator send a command to players who are online, by nickname or to everyone. The line
 * is split into words, two commands also change the server's own state, and the message then goes
 * to each match.
 */
#include "standin/host/console.hpp"

#include <iomanip>
#include <sstream>

#include "base/text.hpp"
#include "standin/host/message.hpp"
#include "standin/host/world.hpp"

namespace kib::standin {
namespace {

std::vector<std::string> Words(std::string_view line) {
  std::istringstream stream{std::string(line)};
  std::vector<std::string> words;
  // Quotes keep a name with spaces together: `send "Big Bob" Hi` gives three words, the second
  // being Big Bob.
  for (std::string word; stream >> std::quoted(word);) words.push_back(word);
  return words;
}

/// From "title,colour,seconds", so that those who log in later see the event too.
void RememberEvent(World& world, const std::string& announcement) {
  const auto parts = Split(announcement, ',');
  // Without exactly three parts and a readable number, the current event stays as it is.
  // "Party,red,60" stores "Party,red" with an end one minute from now.
  const auto seconds = parts.size() == 3 ? TryParseInt(parts[2]) : std::nullopt;
  if (seconds) world.event = {parts[0] + ',' + parts[1], Moment::Now().AddSeconds(*seconds)};
}

}  // namespace

std::string RunConsoleLine(World& world, std::string_view line) {
  const auto words = Words(line);
  if (words.size() < 3 || words[0] != "send") return "Usage: send NICKNAME COMMAND ARG... (* names everyone)";
  const std::string& nickname = words[1];
  const std::string& command = words[2];
  const std::vector<std::string> arguments(words.begin() + 3, words.end());

  if (command == "EventStarted" && !arguments.empty()) RememberEvent(world, arguments[0]);
  int reached = 0;
  for (Player* player : world.accounts.Online()) {
    if (nickname != "*" && !EqualsIgnoringCase(player->Name(), nickname)) continue;
    // The client adds the bonus to its own count when the box is closed.
    if (command == "RefBonus" && arguments.size() >= 2) {
      // Stored without telling the client, which would otherwise count the bonus twice. An amount
      // that cannot be read adds 0.
      player->Store("Coins", player->Coins() + std::int64_t{TryParseInt(arguments[1]).value_or(0)});
    }
    player->Send(RJMMessage::Create(command, arguments));
    ++reached;
  }
  return reached ? fmt::format("Sent to {}.", reached) : "Nobody of that name is online.";
}

}  // namespace kib::standin
