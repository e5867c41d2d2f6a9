#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <openssl/ssl.h>

#include "tests/support/temp_folder.hpp"

namespace kib {

/// Polls until `condition` holds; false after ten seconds.
bool Eventually(const std::function<bool()>& condition);

/// A certificate authority that lasts for one test.
class TestAuthority {
 public:
  explicit TestAuthority(const char* name = "Test authority");

  std::string File() const { return folder_ / "ca.pem"; }
  /// A server's TLS context, for a name such as "DNS:localhost" or "IP:127.0.0.1". Negative days are in the past.
  std::shared_ptr<SSL_CTX> Certify(const std::string& name, int validDays = 1) const;

 private:
  const char* name_;
  TempFolder folder_;
  std::shared_ptr<EVP_PKEY> key_;
  std::shared_ptr<X509> certificate_;
};

/// The host's end of one connection. Every call blocks; a read gives what it has once the client is gone.
class Peer {
 public:
  explicit Peer(BIO* stream) : stream_(stream) {}

  std::string Read(std::size_t count);
  /// An HTTP request up to its empty line.
  std::string ReadHead();
  void Write(std::string_view bytes);
  /// Asks a TLS client for a second handshake, which it would make before its next request reaches the host.
  void Renegotiate();
  /// False while a second handshake that was asked for has not been made.
  bool Renegotiated() const;

 private:
  BIO* stream_;
};

/// Listens on a free port of 127.0.0.1, and runs `serve` on a thread for each connection.
class LoopbackHost {
 public:
  /// Without a TLS context it speaks in the clear.
  LoopbackHost(std::shared_ptr<SSL_CTX> tls, std::function<void(Peer&)> serve);
  ~LoopbackHost();

  std::string Address(std::string_view scheme, std::string_view host = "localhost") const;

 private:
  void Serve(int connection) const;

  std::shared_ptr<SSL_CTX> tls_;
  std::function<void(Peer&)> serve_;
  int listener_;
  int port_ = 0;
  std::vector<std::pair<int, std::thread>> connections_;
  std::thread acceptor_;
};

/// Certificates that a client must refuse when it trusts `authority` and asks for "localhost" or "127.0.0.1".
std::vector<std::pair<std::string, std::shared_ptr<SSL_CTX>>> BadCertificates(const TestAuthority& authority);

}  // namespace kib
