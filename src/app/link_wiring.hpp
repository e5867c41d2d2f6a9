#pragma once

namespace kib {

/// Connects `LinkEvents` to the windows and screens that answer them. Further calls do nothing.
void WireLinkEvents();

}  // namespace kib
