/*
 * Drives the socket plugin against a WebSocket host written by hand, so that the host can also
 * break off or send too much. The plugin reports through queued lines of text whose first letter
 * tells the kind: o for opened, m for a message, c for closed, e for an error. Taking the queue
 * empties it, so the fixture's Lines collects over several takes. The last two tests look at the
 * event queue and at the set-up without any connection.
 */
#include <atomic>

#include <gmock/gmock.h>
#include <openssl/sha.h>

#include "base/base64.hpp"
#include "platform/desktop/beast_socket.hpp"
#include "platform/desktop/socket_events.hpp"
#include "platform/files.hpp"
#include "tests/platform/loopback_host.hpp"

namespace kib {
namespace {

using testing::StartsWith;

// The high bit marks a frame that is complete in itself; the low digit is the kind, 1 for text and
// 8 for close.
constexpr char kTextFrame = '\x81';
constexpr char kCloseFrame = '\x88';

// Answers the handshake as the WebSocket protocol asks: the client's key, joined with a fixed
// text, is hashed with SHA-1 and sent back in Base64. The key is 16 bytes in Base64, hence 24
// characters. False if the client left or sent no key.
bool AcceptUpgrade(Peer& peer) {
  constexpr std::string_view kKeyField = "Sec-WebSocket-Key: ";
  constexpr std::size_t kKeyLength = 24;
  const std::string head = peer.ReadHead();
  const auto field = head.find(kKeyField);
  if (field == std::string::npos) return false;
  const std::string key = head.substr(field + kKeyField.size(), kKeyLength) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
  std::string digest(SHA_DIGEST_LENGTH, '\0');
  EVP_Digest(key.data(), key.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr, EVP_sha1(), nullptr);
  peer.Write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: upgrade\r\nSec-WebSocket-Accept: " +
             ToBase64(digest) + "\r\n\r\n");
  return true;
}

// A host sends its frames unmasked. Lengths below 126 fit in the second byte, so "one" goes out as
// 81 03 and three letters; longer ones follow a marker as eight bytes, highest first.
void SendFrame(Peer& peer, char kind, const std::string& payload) {
  std::string frame(1, kind);
  if (payload.size() < 126) {
    frame += static_cast<char>(payload.size());
  } else {
    frame += '\x7f';
    for (int shift = 56; shift >= 0; shift -= 8) frame += static_cast<char>(payload.size() >> shift);
  }
  peer.Write(frame + payload);
}

/// A short text message; none when the client closes.
std::optional<std::string> ReadText(Peer& peer) {
  // Two bytes of header and four of mask, which a client must send. That leaves room for texts
  // below 126 bytes only.
  const std::string head = peer.Read(6);
  if (head.size() < 6) return {};
  std::string text = peer.Read(head[1] & 0x7f);
  // The mask repeats every four bytes, so the letter at index 5 is undone with head[3].
  for (std::size_t index = 0; index < text.size(); ++index) text[index] ^= head[2 + index % 4];
  if (head[0] != kTextFrame) return {};
  return text;
}

// "vanish" returns without a close frame, which the client must see as an error. All other ways
// out of the loop send one, also when the client closed first.
void Echo(Peer& peer) {
  if (!AcceptUpgrade(peer)) return;
  while (const auto text = ReadText(peer)) {
    if (*text == "vanish") return;
    if (*text == "close") break;
    if (*text == "longest") {
      SendFrame(peer, kTextFrame, std::string(kMaxSocketMessageBytes, 'x'));
    } else if (*text == "too long") {
      SendFrame(peer, kTextFrame, std::string(kMaxSocketMessageBytes + 1, 'x'));
    } else {
      SendFrame(peer, kTextFrame, *text);
    }
  }
  SendFrame(peer, kCloseFrame, "");
}

class Socket : public testing::Test {
 protected:
  // May return more lines than asked for, so an exact comparison also catches a surplus line that
  // arrived with them.
  std::string Lines(int count) {
    std::string lines;
    EXPECT_TRUE(Eventually([&] { return std::ranges::count(lines += socket->GetQueuedCommands(), '\n') >= count; }));
    return lines;
  }

  void Open(const std::string& address) {
    socket->MakeConnection(address);
    ASSERT_EQ(Lines(1), "o\n") << address;
  }

  TestAuthority authority;
  std::shared_ptr<SSL_CTX> tls = authority.Certify("DNS:localhost,IP:127.0.0.1");
  LoopbackHost echo{tls, Echo};
  // Declared after the host, and so destroyed before it.
  std::unique_ptr<SocketPlugin> socket = MakeBeastSocket(authority.File());
};

TEST_F(Socket, CarriesTextsInOrder) {
  const LoopbackHost plain(nullptr, Echo);
  // The second address ends in a line break, which must do no harm.
  for (const auto& address :
       {echo.Address("wss"), echo.Address("wss", "127.0.0.1") + "/game?v=1\r\n", plain.Address("ws")}) {
    Open(address);
    // A line break inside a message would let it pose as a second line, here a false "c", so it is
    // taken out on the way.
    for (const char* text : {"one", "two", "forged\nc"}) socket->NativeSocketMessage(text);
    EXPECT_EQ(Lines(3), "mone\nmtwo\nmforgedc\n");
    socket->DestroyConnection();
    // The second call adds nothing: one "c" is expected.
    socket->DestroyConnection();
    EXPECT_EQ(socket->GetQueuedCommands(), "c\n");
  }
}

TEST_F(Socket, RefusesBadCertificates) {
  for (const auto& [fault, certificate] : BadCertificates(authority)) {
    const LoopbackHost host(certificate, Echo);
    // Tried by name and by number, as a certificate lists the two as different kinds of entry.
    for (const char* name : {"localhost", "127.0.0.1"}) {
      socket->MakeConnection(host.Address("wss", name));
      EXPECT_THAT(Lines(1), StartsWith("ecertificate verify failed")) << fault << ", " << name;
    }
  }
}

TEST_F(Socket, UnusableAddressesFail) {
  for (const char* address : {"", "wss://", "localhost", "https://localhost", "wss://a b", "wss://localhost:99999",
                              "<html>Not found</html>", "wss://127.0.0.1:1"}) {
    socket->MakeConnection(address);
    EXPECT_THAT(Lines(1), StartsWith("e")) << address;
  }
  // Closing after a failure still reports a "c", unlike closing a socket that was never used.
  socket->DestroyConnection();
  EXPECT_EQ(socket->GetQueuedCommands(), "c\n");
}

TEST_F(Socket, IdleSocketIgnoresSendingAndClosing) {
  socket->InitializePlugin();
  socket->NativeSocketMessage("lost");
  socket->DestroyConnection();
  // Expects "o" as the only line, so the calls above must have queued nothing.
  Open(echo.Address("wss"));
}

TEST_F(Socket, ReportsHowTheHostEndedIt) {
  // "longest" has exactly the permitted size and arrives; "too long" has one byte more and ends in
  // an error.
  for (const auto& [request, kind] : {std::pair{"close", "c"}, {"vanish", "e"}, {"too long", "e"}, {"longest", "m"}}) {
    Open(echo.Address("wss"));
    socket->NativeSocketMessage(request);
    EXPECT_EQ(Lines(1).substr(0, 1), kind) << request;
  }
}

TEST_F(Socket, OldSocketFallsSilent) {
  const LoopbackHost mute(nullptr, [](Peer& peer) { peer.Read(1 << 20); });
  // Speaks TLS to a host that reads and never answers, so this attempt is still in its handshake
  // when the next one replaces it.
  socket->MakeConnection(mute.Address("wss"));
  Open(echo.Address("wss"));
  for (int count = 0; count < 200; ++count) socket->NativeSocketMessage("old");
  socket->MakeConnection(echo.Address("wss"));

  std::string lines;
  // Echoes of "old" may come in until the new socket opens. From its "o" on, only the new one may
  // be heard.
  ASSERT_TRUE(Eventually([&] { return (lines += socket->GetQueuedCommands()).ends_with("o\n"); }));
  socket->NativeSocketMessage("new");
  EXPECT_EQ(Lines(1), "mnew\n");
}

TEST_F(Socket, LastMessagesGoOutAtQuit) {
  std::atomic<int> received = 0;
  const LoopbackHost counter(tls, [&](Peer& peer) {
    AcceptUpgrade(peer);
    while (ReadText(peer)) ++received;
  });
  Open(counter.Address("wss"));
  for (int count = 0; count < 20; ++count) socket->NativeSocketMessage("bye");
  // Destroys the plugin straight after queuing; the messages have to leave before it goes.
  socket.reset();
  EXPECT_TRUE(Eventually([&] { return received == 20; }));
}

// Events carry the number of their socket. Those of the first are dropped once the second has
// begun, and the second's failure is dropped because its close came earlier.
TEST(SocketEvents, OnlyTheLatestLiveSocketIsHeard) {
  SocketEvents events;
  const int first = events.BeginSocket();
  const int second = events.BeginSocket();
  events.Opened(second);
  events.Received(first, "late");
  events.Failed(first, "late");
  events.Closed(second);
  events.Failed(second, "after the close");
  EXPECT_EQ(events.Count(), 2u);
  EXPECT_EQ(events.Take(), "o\nc\n");
  EXPECT_EQ(events.Count(), 0u);
  events.EndSocket();
  EXPECT_EQ(events.Count(), 0u);
}

TEST(SocketSetUp, UnusableCaFileIsAnError) {
  const TempFolder folder;
  ReplaceFile(folder / "ca.pem", "no certificate");
  EXPECT_THROW(MakeBeastSocket(folder / "ca.pem"), std::runtime_error);
}

}  // namespace
}  // namespace kib
