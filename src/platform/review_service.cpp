/*
 * Hands out review operations that the caller polls while the service holds the same object and
 * marks it done. Requests finish in the next Update, and a launch finishes when Close is called.
 */
#include "platform/review_service.hpp"

#include <utility>

namespace kib {

ReviewService::Operation ReviewService::RequestReviewFlow() {
  return requests_.emplace_back(std::make_shared<ReviewOperation>());
}

ReviewService::Operation ReviewService::LaunchReviewFlow(const Operation& flow) {
  if (!flow || !flow->done || !flow->error.empty()) {
    return std::make_shared<ReviewOperation>(ReviewOperation{.done = true, .error = "InvalidFlow"});
  }
  // Finishes a prompt that is still showing; its caller would otherwise poll an operation that
  // never gets done.
  Close();
  launch_ = std::make_shared<ReviewOperation>();
  return launch_;
}

void ReviewService::Close() {
  if (const auto launch = std::exchange(launch_, nullptr)) launch->done = true;
}

void ReviewService::Update() {
  for (const auto& request : std::exchange(requests_, {})) *request = {.done = true, .error = RequestError()};
}

}  // namespace kib
