/*
 * Passes pop-up addresses to the device and rating requests to the Android socket, dropping the
 * latter without an instance.
 */
#include "net/android_socket.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"

namespace kib {

void Connection::OpenPopUp(const std::string& address) { ThisDevice().OpenAddress(address); }

void Connection::RequestPhoneRate(bool diagnostic) {
  if (AndroidSocket::instance) AndroidSocket::instance->RequestReviewPanel(diagnostic);
}

}  // namespace kib
