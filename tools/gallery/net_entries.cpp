/*
 * Registers one gallery entry, which opens the connection's reconnecting window in front of a
 * backdrop.
 */
#include "net/connection.hpp"
#include "theme/kit.hpp"
#include "tools/gallery/gallery.hpp"

namespace kib {
namespace {

const GalleryEntry kNetworkIssues("net-issues", [](Harness&) {
  kit::Add(Stage::AddCanvas("Ground"), kit::Backdrop());
  Connection::ShowReconnectingWindow();
});

}  // namespace
}  // namespace kib
