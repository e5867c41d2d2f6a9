/*
 * Holds requests until Poll, which matches each one against the rules and keeps those that are
 * still unanswered.
 */
#include "tests/support/fake_web.hpp"

#include <algorithm>

namespace kib {
namespace {

constexpr int kNotFound = 404;

}  // namespace

void FakeWeb::Serve(std::string part, std::string body, int status) {
  Handle(std::move(part), [body = std::move(body), status](WebTransfer& transfer) { transfer.Answer(status, body); });
}

void FakeWeb::Refuse(std::string part) {
  Handle(std::move(part), [](WebTransfer& transfer) { transfer.Fail("Couldn't connect to server"); });
}

void FakeWeb::Stall(std::string part) {
  Handle(std::move(part), [](WebTransfer&) {});
}

int FakeWeb::CountRequests(std::string_view part) const {
  return static_cast<int>(
      std::ranges::count_if(requested, [&](const std::string& url) { return url.find(part) != std::string::npos; }));
}

void FakeWeb::Start(std::weak_ptr<WebTransfer> transfer) {
  // The transfer must still be alive here, as the lock isn't tested; Poll does allow for one that
  // is gone.
  requested.push_back(transfer.lock()->url);
  waiting_.push_back(std::move(transfer));
}

void FakeWeb::Poll() {
  // The list is taken out first, so a request that a handler starts joins a fresh list and waits
  // for the next Poll.
  for (const auto& entry : std::exchange(waiting_, {})) {
    const auto transfer = entry.lock();
    if (!transfer || transfer->done) continue;
    // Searched from the back, so a later rule overrides an earlier one, even for a request that is
    // already stalled.
    const auto rule = std::find_if(rules_.rbegin(), rules_.rend(), [&](const auto& candidate) {
      return transfer->url.find(candidate.first) != std::string::npos;
    });
    if (rule == rules_.rend()) {
      transfer->Answer(kNotFound, {});
    } else {
      rule->second(*transfer);
    }
    if (!transfer->done) waiting_.push_back(entry);
  }
}

}  // namespace kib
