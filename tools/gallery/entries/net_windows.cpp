/*
 * Registers one picture, the reconnecting window, shown once the services have started.
 */
#include "net/connection.hpp"
#include "tests/harness/set_up.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

const GalleryEntry kNetworkIssues("net-issues", [](Harness& game) {
  StartServices(game);
  Connection::ShowReconnectingWindow();
});

}  // namespace
}  // namespace kib
