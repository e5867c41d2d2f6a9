/*
 * Puts the socket bridge, its client and a connection on a stage over a fake platform, and lets
 * the test speak for the game host. Push hands a message to the fake socket, Run moves clock,
 * platform and stage on until it is read, and TakeSent tells what went out. Much of the link's
 * state is static, so the constructor resets it before the components are added.
 */
#pragma once

#include <gmock/gmock.h>

#include "base/text.hpp"
#include "catalogue/props.hpp"
#include "engine/scene/stage.hpp"
#include "net/android_socket.hpp"
#include "net/connection.hpp"
#include "net/exception_reporter.hpp"
#include "net/link_events.hpp"
#include "net/web_socket_mini_client.hpp"
#include "services/translator.hpp"
#include "tests/support/fake_platform.hpp"

namespace kib {

using Lines = std::vector<std::string>;

/// The bridge, the socket client and a connection on a bare stage, with the test as the game host.
class LinkTest : public testing::Test, public Tracked {
 protected:
  // A power of two, so that adding it up in Run is exact: Run(2) is 64 frames.
  static constexpr float kFrame = 1.0f / 32;
  // Run rounds this up to 12 frames, 0.375 seconds.
  static constexpr float kOnePoll = 0.35f;

  LinkTest() {
    WebSocketMiniClient::State = WebSocketMiniClient::laststate_ = SocketState::Closed;
    Connection::MyAccount = std::make_shared<VokAccount>();
    Connection::MyLobby = nullptr;
    Connection::registerDatas.reset();
    Connection::Inbox.reset();
    Connection::PlayerSessions.Clear();
    Connection::BlockReconnecting = Connection::IsInitialReconnecting = false;
    // The clock starts at the same moment in each test, so times left by an earlier one would hold
    // back requests in this one.
    Connection::LastSimpleProfileRequestTime = Connection::LastHiTime = {};
    ExceptionReporter::Clear();
    Props::Load();
    Translator::ParseLanguage({});
    // Texts become their keys, with (%1) where a value goes in, so expectations such as
    // FRIENDADDED_MESSAGE(Bo) do not hang on the wording.
    for (auto& [key, text] : Translator::Texts) text = key + (Contains(text, "%1") ? "(%1)" : "()");

    Stage::Root().AddChild("AndroidSocket").Add<AndroidSocket>();
    Stage::Root().AddChild().Add<WebSocketMiniClient>();
    link = Stage::Root().AddChild().Add<Connection>();
    link->OnOpen.Add(*this, [this] { ++opens; });
    link->OnClose.Add(*this, [this] { ++closes; });
    LinkEvents::ConnectionFailed.Add(*this, [this] { ++failures; });
    LinkEvents::NoticeGiven.Add(*this, [this](const Notice& notice) { notices.push_back(notice); });
    Run(kFrame);
  }

  void Run(float seconds) {
    for (float time = 0; time < seconds; time += kFrame) {
      // Time moves first, so that the platform and the stage see the new moment in the same frame.
      clock.Advance(Duration::FromSeconds(kFrame));
      platform.Update(kFrame);
      stage.RunFrame(kFrame);
    }
  }

  void Push(const Lines& lines) {
    socket.Receive(RJMMessage::Create(lines[0], Lines(lines.begin() + 1, lines.end())).Serialize());
  }

  void Deliver(const Lines& lines) {
    Push(lines);
    Run(kOnePoll);
  }

  /// From now on the host accepts every handshake, login and registration.
  void AcceptEveryone() {
    socket.Opened.Add(*this, [this] { Push({"AuthorizeRequest", "abc"}); });
    socket.MessageSent.Add(*this, [this](const std::string& payload) {
      const std::string command = RJMMessage(payload).Command();
      if (command == "AuthorizeProcessAnswer") Push({"AuthorizeProcess", "1", "73"});
      if (command == "Login" || command == "Register") Push({"Login", "1"});
    });
    link->OnMessage.Add(*this, [this](const Connection::MessageArgs& args) {
      if (args.Message.Command() == "Login") link->LoggedIn = true;
    });
  }

  void LogIn() {
    AcceptEveryone();
    link->InitialConnect();
    Run(2);
  }

  /// What was sent since the last call.
  std::vector<Lines> TakeSent() {
    std::vector<Lines> messages;
    for (const std::string& payload : std::exchange(socket.sent, {})) {
      messages.push_back(RJMMessage(payload).lines);
      // A newline follows each line on the wire, so reading leaves an empty one at the end.
      messages.back().pop_back();
    }
    return messages;
  }

  WallClockOverride clock{Moment::FromDate(2024, 5, 1)};
  // Members die in reverse order, so the stage goes before the platform its components use.
  FakePlatform platform;
  FakeSocket& socket = platform.fakeSocket;
  Stage stage;
  Ref<Connection> link;
  int opens = 0;
  int closes = 0;
  int failures = 0;
  std::vector<Notice> notices;
};

}  // namespace kib
