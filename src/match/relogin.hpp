#pragma once

namespace kib {

class RJMMessage;

/// Handles the "Login" reply to a login that the connection repeated outside the menu.
void AcceptRelogin(RJMMessage& message);

}  // namespace kib
