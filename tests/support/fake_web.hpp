#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/web_client.hpp"

namespace kib {

/// Answers each request in the next `Update`, by the latest rule whose `part` occurs in the address, else with 404.
class FakeWeb : public WebClient {
 public:
  /// Runs at every `Update` until the transfer is done.
  using Handler = std::function<void(WebTransfer&)>;

  void Handle(std::string part, Handler handler) { rules_.emplace_back(std::move(part), std::move(handler)); }
  void Serve(std::string part, std::string body, int status = 200);
  /// Fails as if the host could not be reached.
  void Refuse(std::string part);
  /// Leaves requests waiting, until their time-out or a later rule.
  void Stall(std::string part);

  int CountRequests(std::string_view part) const;

  /// Every address that was asked for.
  std::vector<std::string> requested;

 private:
  void Start(std::weak_ptr<WebTransfer> transfer) override;
  void Poll() override;

  std::deque<std::pair<std::string, Handler>> rules_;
  std::vector<std::weak_ptr<WebTransfer>> waiting_;
};

}  // namespace kib
