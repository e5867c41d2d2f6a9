/*
 * Collects breadcrumbs and recorded errors in one bounded text, and sends it to the game host on
 * `Report`. `Info` writes the breadcrumbs, while errors come in through a listener, so `Exception`
 * and `Guarded` do not write them to the trail themselves.
 */
#include "net/exception_reporter.hpp"

#include "base/error_text.hpp"
#include "base/guard.hpp"
#include "base/text.hpp"
#include "net/connection.hpp"
#include "net/setting_keys.hpp"
#include "platform/platform.hpp"

namespace kib {
namespace {

constexpr std::size_t kMaxTrailBytes = 64 * 1024;
/// Shorter stored values, such as "0", stand for no secret at all.
constexpr std::size_t kShortestSecret = 4;

/// An error may quote the text that caused it, and that text may be a login reply.
std::string WithoutSecrets(std::string text) {
  for (const char* key : {SettingKey::kPlayerKey, SettingKey::kAdminPass}) {
    const std::string secret = Settings().GetString(key);
    if (secret.size() >= kShortestSecret) text = Replace(text, secret, "***");
  }
  return text;
}

}  // namespace

// The value itself carries no meaning: initializing it is what registers the listener, without any
// call from elsewhere.
const bool ExceptionReporter::listening_ = [] {
  ErrorRecorded().Add([](const std::exception& error) {
    hasException = true;
    Append("ex: ");
    Append(ErrorText(error));
    if (!currentStep.empty()) Append("\n   at " + currentStep);
  });
  return true;
}();

void ExceptionReporter::Info(std::string_view text) {
  currentStep = text;
  Append(text);
  Append("\n");
}

void ExceptionReporter::Exception(const std::exception& error) { RecordError(error); }

bool ExceptionReporter::Guarded(std::string_view breadcrumb, FunctionRef<void()> work) {
  Info(breadcrumb);
  return Guard(work);
}

void ExceptionReporter::Report() {
  // Without a connection the trail is kept, so a later call can still send it.
  if (!hasException || !Connection::instance) return;
  Connection::Send("ExceptionReport", WithoutSecrets(exceptionBuffer));
  Clear();
}

// `currentStep` is kept, so an error right after a report still names the last breadcrumb.
void ExceptionReporter::Clear() {
  exceptionBuffer.clear();
  hasException = false;
}

void ExceptionReporter::Append(std::string_view text) {
  exceptionBuffer += text;
  // The oldest bytes go first: at 65,540 bytes the first 4 are cut, and the newest 65,536 remain.
  if (exceptionBuffer.size() > kMaxTrailBytes) exceptionBuffer.erase(0, exceptionBuffer.size() - kMaxTrailBytes);
}

}  // namespace kib
