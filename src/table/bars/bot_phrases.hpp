#pragma once

#include <string_view>

/// The chat lines that realistic bots take notice of, in any case.
namespace kib::BotPhrases {

inline constexpr std::string_view kGreeting = "HI!";
inline constexpr std::string_view kBoast = "I'LL WIN!";
inline constexpr std::string_view kImpatience = "CAN I PLAY?!";
inline constexpr std::string_view kTaunt = "EAT IT!";

}  // namespace kib::BotPhrases
