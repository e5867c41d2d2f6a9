/*
 * Runs the poll window from download to vote. Start fetches the text, LoadData fills in the
 * question and makes a row for each answer, and a click on a row sends its id through SendVote.
 * Requests are awaited in routines, so the window may begin closing before a reply arrives. A
 * failed download closes the window, while a failed vote leaves it open.
 */
#include "menu/boards/poll_window.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/math.hpp"
#include "base/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "menu/boards/poll_data.hpp"
#include "model/value_packs.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/extensions.hpp"
#include "services/translator.hpp"
#include "services/windows/message_box.hpp"

namespace kib {
namespace {

const WebOptions kOneQuickTry{.timeout = 2};

}  // namespace

void PollWindow::Start() {
  Show();
  StartRoutine(Download());
}

Routine PollWindow::Download() {
  const WebRequest request = Web().Get(Config().webHost + kPollPath, kOneQuickTry);
  co_await Until([&] { return request.IsDone(); });
  LoadingObject->SetActive(false);
  if (request.Succeeded()) {
    LoadData(request.Body());
  } else {
    Close();
  }
}

void PollWindow::LoadData(const std::string& textData) {
  QuestionText->SetActive(true);
  const PropertyMap data = ReadPollData(textData);
  // Text that is present but unreadable leaves the label with the message it was built with. Blank
  // text goes on to the next line, where the missing ID closes the window.
  if (data.empty() && !IsBlank(textData)) return;
  if (data.GetOr("ID", "-1") == "-1") return Close();

  if (const auto end = Moment::TryParseTicks(data.GetOr("End"))) {
    ExpireTime = *end;
    ExpireTimeText->SetText(Translator::Get("VOTE_DAYS_LEFT", RoundToInt((ExpireTime - Moment::Now()).TotalDays())));
  }

  std::vector<std::string> answers = data.Keys();
  // Answers are the entries with a number for a key, such as "1"; their votes are under "Count1".
  // This drops "ID", "End", "Q" and the counts themselves.
  std::erase_if(answers, [](const std::string& key) { return !TryParseInt(key); });
  const auto countOf = [&data](const std::string& answer) { return data.GetOr("Count" + answer, "0"); };
  std::int64_t total = 0;
  // A missing or malformed count adds nothing, so one bad entry doesn't spoil the total.
  for (const std::string& answer : answers) total += TryParseInt(countOf(answer)).value_or(0);
  VotersInTotal->SetText(Translator::Get("VOTES_COUNT", total));

  for (const std::string& answer : answers) {
    const float share = total > 0 ? Clamp01(TryParseFloat(countOf(answer)).value_or(0) / total) : 0;
    // Rounds up to a quarter from 1 to 4: 3 votes of 4 give 0.75 * 4 = 3, hence colour index 2. An
    // answer without votes would give 0, which the maximum raises to 1 to keep the index valid.
    const int quarter = std::max(1, static_cast<int>(std::ceil(share * ProgressColors.size())));
    AddPoll(answer, data.At(answer), countOf(answer), share, ProgressColors.at(quarter - 1));
  }
  QuestionText->SetText(ToUpper(data.GetOr("Q")));
}

void PollWindow::AddPoll(const std::string& id, const std::string& text, const std::string& count, float percentage,
                         Color color) {
  Node& row = PollRowTemplate.Instantiate(*Answers);
  row.FindBelow<Label>()->SetText(fmt::format("{}({})", ToUpper(text), count));
  auto& bar = Extensions::FindDeepChild(row, "Fill")->Get<Picture>();
  bar.SetFillAmount(percentage);
  bar.SetColor(color);
  row.Get<Button>().OnClick.Add(Bind(*this, &PollWindow::Vote, id));
}

// Takes the id by value, because the routine is still running after the reference passed to Vote
// may have ended.
Routine PollWindow::SendVote(std::string id) {
  if (!Connection::MyAccount) co_return;
  // Base64 can contain "+", "/" and "=", so the result is percent-encoded as well before it goes
  // into the query.
  const std::string voter = Extensions::ToBase64(Connection::MyAccount->NickName);
  const WebRequest request =
      Web().Get(fmt::format("{}{}?o={}&n={}", Config().webHost, kPollPath, PercentEncode(id), PercentEncode(voter)),
                kOneQuickTry);
  co_await Until([&] { return request.IsDone(); });
  // A window that began to close during the wait shows no thanks, and neither does a reply without
  // "Voted".
  if (isClosing || !request.Succeeded() || !Contains(request.Body(), "Voted")) co_return;
  MessageBox::Show(Translator::Get("VOTE_VOTED_CAPTION"), Translator::Get("VOTE_VOTED_MESSAGE") + "! :)",
                   Translator::Get("BTN_WHATEVER"));
  Close();
}

}  // namespace kib
