#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web_request.hpp"

namespace kib {

/// Percent-encodes a path or query value, keeping "/".
std::string EscapeUrl(std::string_view text);

/// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view address);

/// Makes HTTPS requests that never block a frame. Time-outs run on the clock that `Update` advances.
class WebClient {
 public:
  virtual ~WebClient() = default;

  /// The request is never done before the next `Update`; an unusable address fails like any other.
  [[nodiscard]] WebRequest Get(std::string url, WebOptions options = {});

  void Update(double seconds);
  bool IsBusy() const { return !running_.empty(); }

  /// Hears, during `Update`, of every certificate that a request was refused for. A certificate with a fault is
  /// refused whatever the check answers.
  using CertificateCheck = std::function<bool(const CertificateFaults&)>;
  void SetCertificateCheck(CertificateCheck check) { certificateCheck_ = std::move(check); }

 protected:
  /// The transfer is called off when it expires or is done.
  virtual void Start(std::weak_ptr<WebTransfer> transfer) = 0;
  /// Brings the transfers up to date.
  virtual void Poll() = 0;

 private:
  std::vector<std::weak_ptr<WebTransfer>> running_;
  CertificateCheck certificateCheck_;
};

}  // namespace kib
