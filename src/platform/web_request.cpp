/*
 * Whichever ending comes first settles the transfer; a later `Answer` or `Fail` returns at once
 * and leaves the result untouched.
 */
#include "platform/web_request.hpp"

#include <fmt/format.h>

namespace kib {

void WebTransfer::Answer(int httpStatus, std::string bytes) {
  if (done) return;
  done = true;
  progress = 1;
  status = httpStatus;
  body = std::move(bytes);
  if (status / 100 != 2) error = fmt::format("HTTP status {}", status);
}

void WebTransfer::Fail(std::string reason) {
  if (done) return;
  done = true;
  error = std::move(reason);
}

}  // namespace kib
