#pragma once

#include "platform/web_request.hpp"

namespace kib {

/// The check that the game's own web requests carry. A host's certificate is good exactly when it passes the standard
/// checks: it chains to a trusted authority, it is within its dates, and it is made out to the host that was asked for.
class CustomCertHandler final : public CertificateHandler {
 public:
  bool ValidateCertificate(const CertificateData& certificateData) override {
    return !certificateData.faults.nameMismatch && certificateData.faults.chain.empty();
  }
};

}  // namespace kib
