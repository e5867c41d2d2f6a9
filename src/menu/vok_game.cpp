#include "menu/vok_game.hpp"

#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "match/seasonal/bunbun_peeker.hpp"
#include "menu/start/admin_pass_window.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "services/resource_cache.hpp"

namespace kib {
namespace {

constexpr float kNarrowestWideScreen = 1.73f;
constexpr float kPollSeconds = 1;
constexpr double kFriendsPollSeconds = 10;

}  // namespace

bool VokGame::IsCRT() { return Stage::ScreenSize().x / Stage::ScreenSize().y < kNarrowestWideScreen; }

Moment VokGame::CurrentServerTime() {
  const Moment now = Moment::Now();
  const std::int64_t wholeSeconds = (now - LoginTime).Ticks / kTicksPerSecond;
  return Moment::TryFromTicks(ServerTime.Ticks() + wholeSeconds * kTicksPerSecond).value_or(now);
}

void VokGame::CopyToClipboard(const std::string& text) { ThisDevice().SetClipboard(text); }

void VokGame::LoadLevel(int scene) { Stage::LoadScene(scene); }

int VokGame::LoadedLevel() { return Stage::LoadedScene(); }

void VokGame::Step() {
  HandleKeys();
  HandleOneMessage();
  updateTimer += Time::Delta();
  if (updateTimer > kPollSeconds) {
    updateTimer = 0;
    Poll();
  }
}

void VokGame::OnDestroyed() {
  DeleteEvents();
  if (instance == this) instance = nullptr;
}

void VokGame::HandleKeys() {
  if (Input::WasPressed(Key{'A'})) BunbunPeeker::CreateRandomPeeker();
  if (Input::IsHeld(Key{'A'}) && Input::IsHeld(Key{'B'}) && Input::IsHeld(Key{'C'})) {
    Settings().SetInt("TopToFriends", -1);
    if (!Stage::Find<AdminPassWindow>()) ResourceCache::Create("AdminPasswordPanel", Stage::Get("Canvas"));
  }
  if (chatSelected && Input::WasPressed(Key::Enter)) ChatInputConfirm();
}

void VokGame::HandleOneMessage() {
  if (forMain.empty()) return;
  RJMMessage message = std::move(forMain.front());
  forMain.pop_front();
  ExceptionReporter::Report();
  Guard([&] { ParseMessage(message); });
}

void VokGame::Poll() {
  if (Connection::instance && Connection::instance->InRoom) Connection::Send("GetMyRoomState");
  if (Connection::MyAccount && (Moment::Now() - LastFriendTime).TotalSeconds() > kFriendsPollSeconds) {
    LastFriendTime = Moment::Now();
    Connection::Send("GetFriends");
  }
  RefreshNewMessagesCounter();
}

}  // namespace kib
