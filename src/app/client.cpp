#include "app/client.hpp"

#include "model/scenes.hpp"
#include "platform/platform.hpp"

namespace kib {

Client::Client() = default;

void Client::Start() { Stage::LoadScene(kMenuScene); }

void Client::RunFrame(float seconds, FunctionRef<void()> draw) {
  Guard([&] { Platform::Current().Update(seconds); });
  stage.RunFrame(seconds, draw);
}

}  // namespace kib
