/*
 * Runs the curl web client against loopback hosts and checks what a request reports for good
 * answers, broken ones, bad certificates, other schemes, size limits and stalls. Answer plays the
 * host and picks its reply by the path asked for. Both fixture hosts share it, one with TLS and
 * one without, so a redirect can lead from one to the other. Tests wait through Until, which
 * updates the client with no time passing, so a request's timeout runs down when a test passes
 * seconds to Update itself.
 */
#include <atomic>
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/desktop/curl_web_client.hpp"
#include "tests/platform/loopback_host.hpp"

namespace kib {
namespace {

// The length is given because the text holds a zero byte: 4 + 1 + 4 = 9. Without it the string
// would end at "zero", and a client that cuts bodies at a zero would pass.
const std::string kBody("zero\0byte", 9);

// Members are destroyed in reverse order: the client goes first, then the hosts, then the counter
// their callbacks raise. Keep hangUps above the hosts and root below host.
class Web : public testing::Test {
 protected:
  void Answer(Peer& peer) {
    const std::string head = peer.ReadHead();
    // The space after the path makes the match exact, so "/file" does not answer for "/files".
    const auto asks = [&](const char* path) { return head.starts_with(fmt::format("GET {} ", path)); };
    const auto reply = [&](const char* status, const std::string& rest) {
      peer.Write(fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n{}", status, rest));
    };
    if (asks("/file")) return reply("200 OK", "Content-Length: 9\r\n\r\n" + kBody);
    if (asks("/empty")) return reply("200 OK", "Content-Length: 0\r\n\r\n");
    // No length is announced, so the closing of the connection marks the end of the body.
    if (asks("/unsized")) return reply("200 OK", "\r\n" + kBody);
    // Promises 10 bytes and sends 9, so the close comes one byte early.
    if (asks("/cut")) return reply("200 OK", "Content-Length: 10\r\n\r\n" + kBody);
    if (asks("/moved")) return reply("302 Found", "Location: /file\r\n\r\n");
    if (asks("/to-plain")) return reply("302 Found", "Location: " + plain.Address("http") + "/file\r\n\r\n");
    // Unknown paths end here; what is left below is "/half".
    if (!asks("/half")) return reply("404 Not Found", "Content-Length: 0\r\n\r\n");
    // 18 is twice the body's 9 bytes, so progress stops at exactly 0.5.
    reply("200 OK", "Content-Length: 18\r\n\r\n" + kBody);
    // The client has nothing more to send, so this waits until it closes the connection, which is
    // then counted.
    peer.Read(1);
    ++hangUps;
  }

  bool Until(const std::function<bool()>& condition) {
    return Eventually([&] {
      web->Update(0);
      return condition();
    });
  }

  WebRequest Fetch(const std::string& url, WebOptions options = {}) {
    WebRequest request = web->Get(url, options);
    // Even an address that will be refused must not finish inside Get; the outcome comes with a
    // later update.
    EXPECT_FALSE(request.IsDone());
    EXPECT_TRUE(Until([&] { return request.IsDone(); })) << url;
    return request;
  }

  std::atomic<int> hangUps = 0;
  TestAuthority authority;
  LoopbackHost plain{nullptr, [this](Peer& peer) { Answer(peer); }};
  LoopbackHost host{authority.Certify("DNS:localhost"), [this](Peer& peer) { Answer(peer); }};
  std::string root = host.Address("https");
  std::unique_ptr<WebClient> web = MakeCurlWebClient(authority.File());
};

TEST_F(Web, GivesStatusAndBody) {
  // A status of 200 is not enough to succeed: "/cut" keeps its status but fails, and its 9
  // received bytes are not handed out. "/missing" arrives whole and fails by its status.
  const struct {
    const char* path;
    bool succeeds;
    int status;
    std::string body;
  } cases[] = {{"/file", true, 200, kBody},  {"/empty", true, 200, ""},    {"/unsized", true, 200, kBody},
               {"/moved", true, 200, kBody}, {"/missing", false, 404, ""}, {"/cut", false, 200, ""}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.path);
    const auto request = Fetch(root + expected.path);
    EXPECT_EQ(request.Succeeded(), expected.succeeds) << request.Error();
    EXPECT_EQ(request.Status(), expected.status);
    EXPECT_EQ(request.Body(), expected.body);
  }
}

TEST_F(Web, RefusesBadCertificatesAndSaysWhy) {
  std::vector<CertificateFaults> heard;
  // It is told of each refusal, and cannot turn it into a success.
  web->SetCertificateCheck([&heard](const CertificateFaults& faults) {
    heard.push_back(faults);
    return true;
  });
  // Keyed by the fault's name: whether the name must mismatch, and a message the chain's faults
  // must contain. An empty message leaves the chain unchecked. A fault missing here makes at()
  // throw.
  const std::map<std::string, std::pair<bool, std::string>> expected{
      {"wrong name", {true, ""}},
      {"unknown authority", {false, "unable to get local issuer certificate"}},
      {"expired", {false, "certificate has expired"}}};
  for (const auto& [fault, certificate] : BadCertificates(authority)) {
    SCOPED_TRACE(fault);
    const LoopbackHost bad(certificate, [this](Peer& peer) { Answer(peer); });
    EXPECT_THAT(Fetch(bad.Address("https") + "/file").Error(), testing::HasSubstr("certificate"));
    ASSERT_THAT(heard, testing::SizeIs(1));
    const auto& [nameMismatch, chainFault] = expected.at(fault);
    EXPECT_EQ(heard[0].nameMismatch, nameMismatch);
    if (!chainFault.empty()) EXPECT_THAT(heard[0].chain, testing::Contains(chainFault));
    // Emptied so that the next certificate again has to be reported exactly once.
    heard.clear();
  }
  EXPECT_TRUE(Fetch(root + "/file").Succeeded());
  EXPECT_THAT(heard, testing::IsEmpty());

  web = MakeCurlWebClient("");
  EXPECT_THAT(Fetch(root + "/file").Error(), testing::HasSubstr("certificate"));
}

/// Remembers what it was shown, and answers as told.
struct RecordingHandler final : CertificateHandler {
  bool ValidateCertificate(const CertificateData& certificateData) override {
    shown.push_back(certificateData);
    return answer;
  }
  std::vector<CertificateData> shown;
  bool answer = true;
};

TEST_F(Web, ARequestsOwnHandlerSeesTheHostsCertificateAndMayOnlyRefuseIt) {
  const auto handler = std::make_shared<RecordingHandler>();
  const WebRequest passed = Fetch(root + "/file", {.certificateHandler = handler});
  EXPECT_TRUE(passed.Succeeded());
  ASSERT_THAT(handler->shown, testing::SizeIs(1));
  EXPECT_THAT(handler->shown[0].der, testing::Not(testing::IsEmpty()));
  EXPECT_FALSE(handler->shown[0].faults.nameMismatch);
  EXPECT_THAT(handler->shown[0].faults.chain, testing::IsEmpty());
  // The finished request is still in scope here, so it must have given up its share of the handler
  // by itself.
  EXPECT_EQ(handler.use_count(), 1) << "let go when the request ends";

  handler->answer = false;
  const WebRequest refused = Fetch(root + "/file", {.certificateHandler = handler});
  EXPECT_THAT(refused.Error(), testing::HasSubstr("certificate"));
  EXPECT_EQ(refused.Body(), "");

  // A bad certificate stays refused, and the handler is shown why.
  handler->answer = true;
  for (const auto& [fault, certificate] : BadCertificates(authority)) {
    SCOPED_TRACE(fault);
    handler->shown.clear();
    const LoopbackHost bad(certificate, [this](Peer& peer) { Answer(peer); });
    EXPECT_THAT(Fetch(bad.Address("https") + "/file", {.certificateHandler = handler}).Error(),
                testing::HasSubstr("certificate"));
    ASSERT_THAT(handler->shown, testing::SizeIs(1));
    const CertificateFaults& faults = handler->shown[0].faults;
    EXPECT_TRUE(faults.nameMismatch || !faults.chain.empty());
  }

  // A host that was never reached has no certificate to decide on.
  handler->shown.clear();
  // Nothing is expected to listen on port 1, so the connection fails before any handshake.
  EXPECT_FALSE(Fetch("https://127.0.0.1:1/file", {.certificateHandler = handler}).Succeeded());
  EXPECT_THAT(handler->shown, testing::IsEmpty());
}

TEST_F(Web, AHostMayNotRenegotiateAConnectionKeptOpen) {
  // The check of a second handshake would be made for the request that opened the connection, long ended.
  const auto tls = authority.Certify("DNS:localhost");
  // TLS 1.3 has no renegotiation, so the host is held to 1.2.
  SSL_CTX_set_max_proto_version(tls.get(), TLS1_2_VERSION);
  // Makes a renegotiation a full handshake, in which the certificate is sent again, instead of a
  // resumed session.
  SSL_CTX_set_options(tls.get(), SSL_OP_NO_SESSION_RESUMPTION_ON_RENEGOTIATION);
  std::atomic<bool> renegotiated = false;
  const LoopbackHost keeping(tls, [&renegotiated](Peer& peer) {
    // Counts the requests of one connection: the first opens it, the second is met with a call to
    // renegotiate, and the third shows whether the client went along. An empty head ends the loop.
    for (int request = 0; !peer.ReadHead().empty(); ++request) {
      if (request == 1) peer.Renegotiate();
      if (request == 2) renegotiated = peer.Renegotiated();
      peer.Write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
    }
  });
  for (int request = 0; request < 3; ++request) EXPECT_EQ(Fetch(keeping.Address("https") + "/file").Body(), "ok");
  EXPECT_FALSE(renegotiated);
}

TEST_F(Web, SpeaksOnlyHttps) {
  // In turn: plain HTTP, an HTTPS address that redirects to plain HTTP, a file that does exist,
  // and an empty address.
  for (const auto& url : {plain.Address("http") + "/file", root + "/to-plain", "file://" + authority.File(), {}}) {
    const auto request = Fetch(url);
    EXPECT_FALSE(request.Succeeded()) << url;
    EXPECT_EQ(request.Body(), "");
  }
}

TEST_F(Web, LimitsTheSize) {
  // The limit is inclusive: 9 bytes pass a limit of 9 and fail one of 8. "/unsized" announces no
  // length, so there the bytes must be counted as they arrive.
  for (const char* path : {"/file", "/unsized"}) {
    EXPECT_TRUE(Fetch(root + path, {.maxBytes = kBody.size()}).Succeeded()) << path;
    EXPECT_EQ(Fetch(root + path, {.maxBytes = kBody.size() - 1}).Error(), "The answer is too large") << path;
  }
}

TEST_F(Web, StalledRequestsEndByTimeOutAbortOrDropping) {
  auto timed = web->Get(root + "/half", {.timeout = 3});
  auto aborted = web->Get(root + "/half");
  std::optional dropped = web->Get(root + "/half");
  // Each request stops at 0.5, so a sum of 1.5 means that all three have their half and are
  // stalled.
  ASSERT_TRUE(Until([&] { return timed.Progress() + aborted.Progress() + dropped->Progress() == 1.5f; }));

  // 2.9 seconds stay below the timeout of 3, and 0.2 more make 3.1.
  web->Update(2.9);
  EXPECT_FALSE(timed.IsDone());
  web->Update(0.2);
  EXPECT_EQ(timed.Error(), "Request timeout");
  EXPECT_FALSE(aborted.IsDone());
  aborted.Abort();
  // Abort takes effect at once, with no update in between.
  EXPECT_EQ(aborted.Error(), "Request aborted");
  dropped.reset();
  // The host must see all three connections close, whichever way the request ended.
  EXPECT_TRUE(Until([&] { return hangUps == 3; }));
}

// The é is two bytes in UTF-8, so it becomes two escapes, %C3%A9.
TEST(WebAddresses, EscapingKeepsSlashes) { EXPECT_EQ(EscapeUrl("Audio/a b&é?.mp3"), "Audio/a%20b%26%C3%A9%3F.mp3"); }

}  // namespace
}  // namespace kib
