#include "engine/scene/input.hpp"
#include "net/connection.hpp"

namespace kib {

void Connection::Step() {
  // TODO(InputField): on Control+C, put the selected field's text on the clipboard unless it is empty or masked.
  if (Input::WasPressed(Key::F10)) toggleongui = !toggleongui;
}

}  // namespace kib
