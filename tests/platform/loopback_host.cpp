/*
 * Gives network tests a host on the loopback address, in the clear or with TLS under certificates
 * made on the spot. An acceptor thread starts one thread for each connection, which wraps the
 * socket in a chain of OpenSSL BIOs and hands it to the test's function as a Peer. Since the chain
 * hides TLS, Peer reads and writes the same way in both cases. The acceptor alone adds to the list
 * of connections, and the destructor reads that list only after joining it, so it needs no lock.
 */
#include "tests/platform/loopback_host.hpp"

#include <chrono>
#include <csignal>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kib {
namespace {

constexpr long kDay = 24L * 60 * 60;

std::shared_ptr<EVP_PKEY> MakeKey() { return {EVP_EC_gen("P-256"), EVP_PKEY_free}; }

void SetName(X509_NAME* name, const char* text) {
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(text), -1, -1, 0);
}

// Fills in and signs one certificate. With the same name and key for subject and issuer it signs
// itself, as the authority does; otherwise the issuer's name must equal the authority's subject,
// or no chain can be built.
std::shared_ptr<X509> Issue(const char* subject, EVP_PKEY* key, const char* issuer, EVP_PKEY* issuerKey, int validDays,
                            int extensionKind, const char* extensionValue) {
  std::shared_ptr<X509> certificate(X509_new(), X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  SetName(X509_get_subject_name(x509), subject);
  SetName(X509_get_issuer_name(x509), issuer);
  // Begins a week ago, so that an expired certificate still has its dates in order: with -1 day it
  // was valid from seven days ago until yesterday.
  X509_gmtime_adj(X509_getm_notBefore(x509), -7 * kDay);
  X509_gmtime_adj(X509_getm_notAfter(x509), validDays * kDay);
  X509_set_pubkey(x509, key);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, nullptr, extensionKind, extensionValue);
  // Adds a copy, so the extension made here is still ours to free.
  X509_add_ext(x509, extension, -1);
  X509_EXTENSION_free(extension);
  // Comes last because the signature covers all fields set above.
  X509_sign(x509, issuerKey, EVP_sha256());
  return certificate;
}

}  // namespace

// Calls the condition again on each round, so one that consumes something must collect it across
// calls.
bool Eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto limit = std::chrono::steady_clock::now() + 10s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Keeps the pointer to the name, which has to outlive this object. The key is made before the
// certificate that it signs, by the order of the members in the class.
TestAuthority::TestAuthority(const char* name)
    : name_(name),
      key_(MakeKey()),
      certificate_(Issue(name, key_.get(), name, key_.get(), 1, NID_basic_constraints, "critical,CA:TRUE")) {
  BIO* file = BIO_new_file(File().c_str(), "w");
  PEM_write_bio_X509(file, certificate_.get());
  BIO_free(file);
}

std::shared_ptr<SSL_CTX> TestAuthority::Certify(const std::string& name, int validDays) const {
  const auto key = MakeKey();
  const auto certificate =
      Issue("Test host", key.get(), name_, key_.get(), validDays, NID_subject_alt_name, name.c_str());
  std::shared_ptr<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
  // The context takes its own references to certificate and key, so both locals may go.
  SSL_CTX_use_certificate(context.get(), certificate.get());
  SSL_CTX_use_PrivateKey(context.get(), key.get());
  return context;
}

// Each has a single fault: the stranger's certificate bears the right names, and the expired one
// the right names and authority.
std::vector<std::pair<std::string, std::shared_ptr<SSL_CTX>>> BadCertificates(const TestAuthority& authority) {
  return {{"wrong name", authority.Certify("DNS:elsewhere.example,IP:127.0.0.2")},
          {"unknown authority", TestAuthority("Stranger").Certify("DNS:localhost,IP:127.0.0.1")},
          {"expired", authority.Certify("DNS:localhost,IP:127.0.0.1", -1)}};
}

// Goes on after partial reads. A result shorter than `count` means that the stream ended or
// failed.
std::string Peer::Read(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t filled = 0;
  for (std::size_t got = 0; filled < count && BIO_read_ex(stream_, &bytes[filled], count - filled, &got);) {
    filled += got;
  }
  return bytes.substr(0, filled);
}

// Takes one byte at a time, so that nothing behind the empty line is swallowed; it stays for the
// next Read.
std::string Peer::ReadHead() {
  std::string head;
  while (!head.ends_with("\r\n\r\n")) {
    const std::string next = Read(1);
    if (next.empty()) break;
    head += next;
  }
  return head;
}

void Peer::Write(std::string_view bytes) {
  for (std::size_t sent = 0; !bytes.empty() && BIO_write_ex(stream_, bytes.data(), bytes.size(), &sent);) {
    bytes.remove_prefix(sent);
  }
}

void Peer::Renegotiate() {
  SSL* tls = nullptr;
  // Leaves the pointer null if the chain has no TLS in it.
  BIO_get_ssl(stream_, &tls);
  // The first call only marks the wish; the handshake call sends the request to the client.
  if (tls && SSL_renegotiate(tls) == 1) SSL_do_handshake(tls);
}

bool Peer::Renegotiated() const {
  SSL* tls = nullptr;
  BIO_get_ssl(stream_, &tls);
  return tls && SSL_renegotiate_pending(tls) == 0;
}

LoopbackHost::LoopbackHost(std::shared_ptr<SSL_CTX> tls, std::function<void(Peer&)> serve)
    : tls_(std::move(tls)), serve_(std::move(serve)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // Port 0 lets the system choose a free one, and getsockname then writes it into `address`.
  if (bind(listener_, generic, size) || listen(listener_, SOMAXCONN) || getsockname(listener_, generic, &size)) {
    throw std::runtime_error("Cannot listen on the loopback address");
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] {
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
      connections_.emplace_back(connection, std::thread([this, connection] { Serve(connection); }));
    }
  });
}

// A shutdown wakes a thread blocked in accept or read, which a close need not do. Descriptors are
// closed only after the join, so that their numbers cannot be given out again while a thread still
// uses them.
LoopbackHost::~LoopbackHost() {
  shutdown(listener_, SHUT_RDWR);
  acceptor_.join();
  close(listener_);
  for (auto& [connection, thread] : connections_) {
    shutdown(connection, SHUT_RDWR);
    thread.join();
    close(connection);
  }
}

std::string LoopbackHost::Address(std::string_view scheme, std::string_view host) const {
  return fmt::format("{}://{}:{}", scheme, host, port_);
}

void LoopbackHost::Serve(int connection) const {
  // Blocked for this thread alone, so that a client that raises the signal still fails its test.
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

  // The descriptor stays open when the chain is freed, because the destructor still shuts it down
  // and closes it.
  BIO* stream = BIO_new_socket(connection, BIO_NOCLOSE);
  // The 0 makes this the server's side. The handshake happens with the first read or write.
  if (tls_) stream = BIO_push(BIO_new_ssl(tls_.get(), 0), stream);
  Peer peer(stream);
  serve_(peer);
  BIO_free_all(stream);
  // Tells the client that nothing more comes, though the descriptor lives on until the host ends.
  shutdown(connection, SHUT_WR);
}

}  // namespace kib
