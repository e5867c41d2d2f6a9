/*
 * Drives the menu controller frame by frame: keys first, then at most one waiting server message,
 * then the requests that are due about once a second. Messages are pushed onto `forMain` and leave
 * it here from the front, so they are handled in order of arrival. The static helpers for clock,
 * clipboard and scenes work without an instance.
 */
#include "menu/vok_game.hpp"

#include "base/log.hpp"
#include "engine/scene/input.hpp"
#include "engine/scene/stage.hpp"
#include "engine/scene/time.hpp"
#include "match/seasonal/bunbun_peeker.hpp"
#include "menu/start/admin_pass_window.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "platform/platform.hpp"
#include "platform/web_request.hpp"
#include "services/resource_cache.hpp"

namespace kib {
namespace {

constexpr float kNarrowestWideScreen = 1.73f;
constexpr float kPollSeconds = 1;
constexpr double kFriendsPollSeconds = 10;

}  // namespace

// 1024 by 768 gives 1.33 and counts as narrow; 1920 by 1080 gives 1.78 and does not.
bool VokGame::IsCRT() { return Stage::ScreenSize().x / Stage::ScreenSize().y < kNarrowestWideScreen; }

Moment VokGame::CurrentServerTime() {
  const Moment now = Moment::Now();
  // The integer division drops the fraction: 2.7 seconds after the login adds 2. A sum outside the
  // range of `Moment` falls back to the device's clock.
  const std::int64_t wholeSeconds = (now - LoginTime).Ticks / kTicksPerSecond;
  return Moment::TryFromTicks(ServerTime.Ticks() + wholeSeconds * kTicksPerSecond).value_or(now);
}

bool VokGame::RemoteCertificateValidationCallback(const CertificateFaults& faults) {
  ExceptionReporter::Info("RemoteCertificateValidationCallback()");
  if (!faults.nameMismatch && faults.chain.empty()) return true;
  std::string reasons = "The server could not be validated for the following reason(s):";
  if (faults.nameMismatch) reasons += "\nThe certificate name does not match the authenticated name.";
  for (const std::string& status : faults.chain) reasons += "\n" + status;
  Log::Write(Log::Level::Debug, reasons);
  return false;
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
  // A newer menu may have registered itself already, and its pointer must survive the end of this
  // one.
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
  // Taken off the queue before its handler runs, so a message that makes the handler throw is not
  // handled again in the next frame.
  forMain.pop_front();
  ExceptionReporter::Report();
  Guard([&] { ParseMessage(message); });
}

void VokGame::Poll() {
  if (Connection::instance && Connection::instance->InRoom) Connection::Send("GetMyRoomState");
  if (Connection::MyAccount && (Moment::Now() - LastFriendTime).TotalSeconds() > kFriendsPollSeconds) {
    // Static, so the ten seconds run on across menu starts.
    LastFriendTime = Moment::Now();
    Connection::Send("GetFriends");
  }
  RefreshNewMessagesCounter();
}

}  // namespace kib
