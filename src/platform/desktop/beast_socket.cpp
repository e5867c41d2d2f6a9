/*
 * Runs a WebSocket client on one background thread for a caller on another. A well-formed address
 * gets a session, which the handlers carry through resolving, connecting, TLS if the address is
 * secure, and the WebSocket handshake, then through a chain of reads beside a queue of writes.
 * What happens is noted in the shared events under the session's number, and the caller polls for
 * it. Posted calls run in order, so Open comes before Send and Close.
 */
#include "platform/desktop/beast_socket.hpp"

#include <chrono>
#include <deque>
#include <future>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <fmt/format.h>

#include "platform/desktop/socket_address.hpp"
#include "platform/desktop/socket_events.hpp"

namespace kib {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

constexpr std::chrono::seconds kConnectTime{15};
// A host that is silent is pinged after half of this.
constexpr std::chrono::seconds kSilenceTime{30};
constexpr std::chrono::milliseconds kFarewellTime{500};

/// One attempt to connect and what follows from it. Used on the socket's thread only.
class Session {
 public:
  virtual ~Session() = default;

  virtual void Open() = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
};

// Transport is a TCP stream or TLS over one. Pending handlers share ownership, so a session that
// its owner has let go of lives until they are gone.
template <class Transport>
class SessionOver : public Session, public std::enable_shared_from_this<SessionOver<Transport>> {
 public:
  template <class... Tls>
  SessionOver(SocketAddress address, SocketEvents& events, int number, asio::io_context& io, Tls&... tls)
      : address_(std::move(address)), events_(events), number_(number), resolver_(io), stream_(io, tls...) {}

  void Open() override { resolver_.async_resolve(address_.host, address_.port, Then(&SessionOver::OnResolved)); }

  void Send(std::string text) override {
    if (state_ != State::Open) return;
    outbox_.push_back(std::move(text));
    // A stream takes one write at a time. The first of two quick messages makes the size 1 and
    // starts a write; the second makes it 2 and waits for OnWritten.
    if (outbox_.size() == 1) Flush();
  }

  void Close() override {
    if (state_ == State::Connecting) Drop();
    if (state_ != State::Open) return;
    state_ = State::Closing;
    // Otherwise a write is under way, and OnWritten empties the queue before the closing handshake
    // starts.
    if (outbox_.empty()) Flush();
  }

 private:
  enum class State { Connecting, Open, Closing, Ended };

  /// The handler that goes on with `step` unless the operation failed or the session has ended meanwhile.
  template <class... Results>
  auto Then(void (SessionOver::*step)(Results...)) {
    return [self = this->shared_from_this(), step](error_code error, Results... results) {
      // Drop cancels the pending operations, but their handlers still run. They stop here, so a
      // session reports its end at most once.
      if (self->state_ == State::Ended) return;
      if (error == websocket::error::closed) return self->OnClosed();
      if (error) return self->Fail(error.message());
      ((*self).*step)(results...);
    };
  }

  beast::tcp_stream& Wire() { return beast::get_lowest_layer(stream_); }

  void OnResolved(const tcp::resolver::results_type& endpoints) {
    Wire().expires_after(kConnectTime);
    Wire().async_connect(endpoints, Then(&SessionOver::OnConnected));
  }

  void OnConnected(const tcp::endpoint&) {
    error_code ignored;
    Wire().socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Transport, TlsStream>) {
      if (!ExpectHost(stream_.next_layer().native_handle())) return Fail("The host name cannot be verified");
      stream_.next_layer().async_handshake(TlsStream::client, Then(&SessionOver::Upgrade));
    } else {
      Upgrade();
    }
  }

  bool ExpectHost(SSL* tls) const {
    const char* host = address_.host.c_str();
    // Succeeds only for a literal IP address, which is then matched with the addresses in the
    // certificate. A name such as game.kib.example goes on to the next line, which also announces
    // it to the host.
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host)) return true;
    return SSL_set1_host(tls, host) && SSL_set_tlsext_host_name(tls, host);
  }

  void Upgrade() {
    // The deadline for connecting would otherwise cut off the open connection; the WebSocket
    // stream's own time-outs take over.
    Wire().expires_never();
    stream_.set_option(websocket::stream_base::timeout{kConnectTime, kSilenceTime, true});
    stream_.read_message_max(kMaxSocketMessageBytes);
    stream_.async_handshake(address_.authority, address_.target, Then(&SessionOver::OnOpen));
  }

  void OnOpen() {
    state_ = State::Open;
    events_.Opened(number_);
    Read();
  }

  // One read stays pending while the session lasts, as pings and the host's close are handled
  // during reads too.
  void Read() { stream_.async_read(inbox_, Then(&SessionOver::OnRead)); }

  void OnRead(std::size_t size) {
    const std::string_view text(static_cast<const char*>(inbox_.data().data()), inbox_.size());
    if (!events_.Received(number_, text)) return Fail("Too many messages are waiting");
    inbox_.consume(size);
    Read();
  }

  void Flush() {
    if (!outbox_.empty()) {
      // The buffer only refers to the text, so the message stays at the front until it is written.
      // Appending to a deque does not move it.
      stream_.async_write(asio::buffer(outbox_.front()), Then(&SessionOver::OnWritten));
    } else if (state_ == State::Closing) {
      stream_.async_close(websocket::close_code::normal, Then(&SessionOver::OnClosed));
    }
  }

  void OnWritten(std::size_t) {
    outbox_.pop_front();
    Flush();
  }

  void OnClosed() {
    events_.Closed(number_);
    Drop();
  }

  void Fail(std::string_view reason) {
    events_.Failed(number_, reason);
    Drop();
  }

  void Drop() {
    state_ = State::Ended;
    resolver_.cancel();
    Wire().close();
  }

  const SocketAddress address_;
  SocketEvents& events_;
  const int number_;
  tcp::resolver resolver_;
  websocket::stream<Transport, false> stream_;
  beast::flat_buffer inbox_;
  std::deque<std::string> outbox_;
  State state_ = State::Connecting;
};

class BeastSocket final : public SocketPlugin {
 public:
  explicit BeastSocket(const std::string& caFile) {
    SSL_CTX_set_min_proto_version(tls_.native_handle(), TLS1_2_VERSION);
    tls_.set_verify_mode(asio::ssl::verify_peer);
    // Reading the system's authorities is slow, so the socket's thread does it, ahead of its first connection.
    asio::post(io_, [this] { SSL_CTX_set_default_verify_paths(tls_.native_handle()); });
    error_code error;
    if (!caFile.empty()) error = tls_.load_verify_file(caFile, error);
    if (error) throw std::runtime_error(fmt::format("Cannot read certificates from {}", caFile));
  }

  // The last messages before a quit get a moment to go out.
  ~BeastSocket() override {
    // Without the work guard, run() returns once no session has anything pending. If the closing
    // takes 80 ms, so does the wait; a silent host costs the full 500 ms, and stop() then abandons
    // the rest.
    CloseSession();
    work_.reset();
    if (thread_.valid()) thread_.wait_for(kFarewellTime);
    io_.stop();
  }

  void InitializePlugin() override {
    if (!thread_.valid()) thread_ = std::async(std::launch::async, [this] { io_.run(); });
  }

  void MakeConnection(const std::string& address) override {
    InitializePlugin();
    // Taken before the address is parsed, so that a malformed one has a number to fail under. The
    // earlier session is closed either way.
    const int number = events_.BeginSocket();
    CloseSession();
    const auto parsed = SocketAddress::Parse(address);
    if (!parsed) return events_.Failed(number, "The address is malformed");
    if (parsed->secure) {
      session_ = std::make_shared<SessionOver<TlsStream>>(*parsed, events_, number, io_, tls_);
    } else {
      session_ = std::make_shared<SessionOver<beast::tcp_stream>>(*parsed, events_, number, io_);
    }
    asio::post(io_, [session = session_] { session->Open(); });
  }

  void NativeSocketMessage(const std::string& text) override {
    if (session_) asio::post(io_, [session = session_, text] { session->Send(text); });
  }

  void DestroyConnection() override {
    events_.EndSocket();
    CloseSession();
  }

  std::string GetQueuedCommands() override { return events_.Take(); }
  std::size_t CountQueued() override { return events_.Count(); }

 private:
  void CloseSession() {
    // The exchange leaves session_ null, so a second call posts nothing and later messages are
    // dropped.
    if (session_) asio::post(io_, [session = std::exchange(session_, nullptr)] { session->Close(); });
  }

  SocketEvents events_;
  asio::ssl::context tls_{asio::ssl::context::tls_client};
  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_{io_.get_executor()};
  std::shared_ptr<Session> session_;
  // A future from std::async waits for its thread when destroyed. As the last member it goes
  // first, so the thread has ended before the members it uses are destroyed.
  std::future<void> thread_;
};

}  // namespace

std::unique_ptr<SocketPlugin> MakeBeastSocket(const std::string& caFile) {
  return std::make_unique<BeastSocket>(caFile);
}

}  // namespace kib
