#pragma once

#include <array>
#include <string_view>

/// The chat lines that realistic bots take notice of, in any case.
namespace kib::BotPhrases {

inline constexpr std::string_view kGreeting = "HI!";
inline constexpr std::string_view kBoast = "I'LL WIN!";
inline constexpr std::string_view kImpatience = "CAN I PLAY?!";
inline constexpr std::string_view kTaunt = "EAT IT!";

/// For the quick chat to offer. The last three get no answer, but are held against the sender.
inline constexpr std::array<std::string_view, 7> kNoticed{kGreeting,  kBoast, kImpatience, kTaunt,
                                                          "GROW UP!", "OMG",  "WTH?!"};

}  // namespace kib::BotPhrases
