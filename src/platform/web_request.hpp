#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kib {

/// Why a host's certificate was refused.
struct CertificateFaults {
  /// The certificate is not made out to the host that was asked for.
  bool nameMismatch = false;
  /// What the check of the chain of authorities found, one text for each fault.
  std::vector<std::string> chain;
};

/// What a request's certificate handler is shown of its host's certificate.
struct CertificateData {
  /// DER; empty when the request went over a connection that an earlier one had opened and checked.
  std::string der;
  /// What the standard check found: nothing, for a certificate that passed it.
  CertificateFaults faults;
};

/// Decides, for one request, on its host's certificate, once the standard check has been made. A certificate that
/// failed that check stays refused whatever the handler answers.
class CertificateHandler {
 public:
  virtual ~CertificateHandler() = default;
  virtual bool ValidateCertificate(const CertificateData& certificateData) = 0;
};

struct WebOptions {
  /// Seconds for the whole request; 0 for no limit.
  double timeout = 0;
  /// A longer body fails the request.
  std::size_t maxBytes = std::size_t{32} << 20;
  /// Kept until the request ends.
  std::shared_ptr<CertificateHandler> certificateHandler;
};

/// What a `WebClient` and the holder of a `WebRequest` share.
struct WebTransfer {
  /// Ends the transfer with the host's answer; a status outside 200 to 299 is a failure.
  void Answer(int httpStatus, std::string bytes);
  void Fail(std::string reason);

  std::string url;
  WebOptions options;
  double age = 0;
  bool done = false;
  float progress = 0;
  int status = 0;
  std::string error;
  std::string body;
  /// Set when the request failed on the host's certificate.
  std::optional<CertificateFaults> refusedCertificate;
  /// The host's certificate, DER, when this request's connection was opened for it.
  std::string certificate;
};

/// A GET under way, to be polled once a frame. Dropping it aborts it.
class WebRequest {
 public:
  explicit WebRequest(std::shared_ptr<WebTransfer> transfer) : transfer_(std::move(transfer)) {}
  WebRequest(WebRequest&&) = default;
  WebRequest& operator=(WebRequest&&) = default;

  bool IsDone() const { return transfer_->done; }
  bool Succeeded() const { return IsDone() && Error().empty(); }
  /// From 0 to 1; it stands still exactly while no bytes arrive.
  float Progress() const { return transfer_->progress; }
  /// The HTTP status; 0 without an answer.
  int Status() const { return transfer_->status; }
  /// Empty unless the request failed.
  const std::string& Error() const { return transfer_->error; }
  /// Text or bytes.
  const std::string& Body() const { return transfer_->body; }
  /// The body, handed over whole where a copy of a large one would cost its size again; it is empty after.
  std::string TakeBody() { return std::move(transfer_->body); }

  void Abort() { transfer_->Fail("Request aborted"); }

 private:
  std::shared_ptr<WebTransfer> transfer_;
};

}  // namespace kib
