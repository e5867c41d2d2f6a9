/*
 * Serves one fixed poll and takes votes for it. An answer is stored by its place in kAnswers,
 * counted from 1, so changing the order of the answers would give existing votes another meaning.
 */
#include "standin/web/poll.hpp"

#include <array>

#include "base/text.hpp"
#include "base/ticks.hpp"
#include "standin/accounts/database.hpp"

namespace kib::standin {
namespace {

constexpr std::string_view kQuestion = "Which game mode do you like best?";
constexpr std::array kAnswers{"Classic", "Flip", "Seven and zero", "Team play"};
constexpr int kDaysLeft = 14;

}  // namespace

std::string PollData(Database& database) {
  // The end is reckoned from the moment of asking, so it is 14 days away at every call.
  std::string text = fmt::format("[ID]1\n[End]{}\n[Q]{}\n", Moment::Now().AddDays(kDaysLeft).Ticks(), kQuestion);
  for (int number = 1; const char* answer : kAnswers) {
    const auto votes = database.Run("SELECT count(*) FROM votes WHERE answer = ?", number);
    text += fmt::format("[{0}]{1}\n[Count{0}]{2}\n", number++, answer, votes[0][0]);
  }
  return text + "[Count]" + database.Run("SELECT count(*) FROM votes")[0][0];
}

std::string Vote(Database& database, const std::string& voter, const std::string& answer) {
  // Text that is no number becomes 0, which the range check refuses just as it does 5.
  const int number = TryParseInt(answer).value_or(0);
  if (voter.empty() || number < 1 || number > std::ssize(kAnswers)) return "Refused";
  database.Run("REPLACE INTO votes VALUES (?, ?)", voter, number);
  return "Voted";
}

}  // namespace kib::standin
