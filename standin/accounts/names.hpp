#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kib {
class Random;
}

namespace kib::standin {

/// The nickname under which the chat carries news of wins.
inline constexpr char kWinAnnouncer[] = "GameWinEvent";

/// The trimmed name, unless it is too short, too long, holds markup or passes for the host.
std::optional<std::string> AcceptedName(std::string_view wanted);
std::string FallbackName(Random& random);
/// The first avatar in place of one that does not exist or marks a bot.
int AcceptedAvatar(int wanted);

/// One trimmed line of at most that many characters.
std::string OneLine(std::string_view text, int longest);

/// What follows "/login" in a trimmed line that begins with it. Such a line is never passed on.
std::optional<std::string> OfferedAdminPass(std::string_view line);

}  // namespace kib::standin
