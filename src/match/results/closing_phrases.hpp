#pragma once

#include <string>
#include <vector>

/// What players and bots can say over the results.
namespace kib::ClosingPhrases {

inline const std::vector<std::string> kAll{"GOOD GAME!", "BAD GAME!", "THANKS!", "REMATCH!", "BYE!", "ONE MORE!",
                                           "CLOSE ONE!", "SORRY!",    "YAY",     "LOL",      "ROFL", "OMG"};
inline const std::vector<std::string> kNearTheGoal{"REMATCH!", "ONE MORE!", "CLOSE ONE!", "LOL", "OMG"};
inline const std::vector<std::string> kAfterTheMatch{"GOOD GAME!", "BAD GAME!", "THANKS!", "YAY", "LOL", "ROFL", "OMG"};

}  // namespace kib::ClosingPhrases
