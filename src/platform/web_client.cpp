/*
 * Starts web transfers and settles them once a frame. Get enters a transfer in running_ and passes
 * it to Start; Update polls, ages the transfers, applies timeouts and certificate handlers, and
 * lets go of the finished ones. The list holds weak pointers, so it does not keep a transfer alive
 * that nobody else wants.
 */
#include "platform/web_client.hpp"

#include <algorithm>

#include "base/text.hpp"

namespace kib {

std::string EscapeUrl(std::string_view text) { return PercentEncode(text, Slashes::Keep); }

bool IsWebAddress(std::string_view address) {
  if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == '\x7f'; })) return false;
  for (const std::string_view scheme : {"https://", "http://"}) {
    if (address.starts_with(scheme)) return address.size() > scheme.size() && address[scheme.size()] != '/';
  }
  return false;
}

WebRequest WebClient::Get(std::string url, WebOptions options) {
  auto transfer = std::make_shared<WebTransfer>(WebTransfer{.url = std::move(url), .options = options});
  running_.push_back(transfer);
  Start(transfer);
  return WebRequest(std::move(transfer));
}

namespace {

/// Lets the request's own handler refuse a host that the standard check let through; a transfer that never reached the
/// host has no certificate to decide on.
void AskCertificateHandler(WebTransfer& transfer) {
  // Moved out, so the transfer's hold on the handler ends here whatever is decided.
  const std::shared_ptr<CertificateHandler> handler = std::move(transfer.options.certificateHandler);
  if (!handler || (transfer.status == 0 && !transfer.refusedCertificate)) return;
  const CertificateData data{transfer.certificate, transfer.refusedCertificate.value_or(CertificateFaults{})};
  // The handler is asked even about a certificate that was refused already, but its consent cannot
  // undo that refusal.
  if (handler->ValidateCertificate(data) || transfer.refusedCertificate) return;
  transfer.error = "The host's certificate was refused";
  transfer.body.clear();
  transfer.refusedCertificate = data.faults;
}

}  // namespace

void WebClient::Update(double seconds) {
  Poll();
  // Refusals are gathered during the walk and reported after it, because a Get from the check
  // would add to running_ while erase_if is still going through it.
  std::vector<CertificateFaults> refused;
  std::erase_if(running_, [seconds, &refused](const std::weak_ptr<WebTransfer>& entry) {
    const auto transfer = entry.lock();
    if (!transfer) return true;
    transfer->age += seconds;
    if (transfer->options.timeout > 0 && transfer->age >= transfer->options.timeout) transfer->Fail("Request timeout");
    if (transfer->done) AskCertificateHandler(*transfer);
    if (transfer->done && transfer->refusedCertificate) refused.push_back(*transfer->refusedCertificate);
    return transfer->done;
  });
  // The check may start requests of its own.
  if (refused.empty() || !certificateCheck_) return;
  // Called through a copy, so that the function stays alive even if the member is replaced during
  // a call.
  const CertificateCheck check = certificateCheck_;
  for (const CertificateFaults& faults : refused) check(faults);
}

}  // namespace kib
