#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kib {

/// One step of asking for a review, to be polled once a frame.
struct ReviewOperation {
  bool IsDone() const { return done; }

  bool done = false;
  /// The name of the error code; empty on success.
  std::string error;
};

/// A local in-app review service. Its prompt is a placeholder, which the game draws while `IsShowing`.
class ReviewService {
 public:
  using Operation = std::shared_ptr<const ReviewOperation>;

  virtual ~ReviewService() = default;

  /// Done in the next `Update`. The result is the flow's information.
  [[nodiscard]] Operation RequestReviewFlow();
  /// Shows the prompt, and is done when that is closed. Fails for a flow whose request did not succeed.
  [[nodiscard]] Operation LaunchReviewFlow(const Operation& flow);

  bool IsShowing() const { return launch_ != nullptr; }
  void Close();

  void Update();

 protected:
  virtual std::string RequestError() const { return {}; }

 private:
  std::vector<std::shared_ptr<ReviewOperation>> requests_;
  std::shared_ptr<ReviewOperation> launch_;
};

}  // namespace kib
