/*
 * Serves web requests and game sockets over TLS on the loopback address, and passes them to a
 * StandIn. Everything runs as coroutines on the one thread that calls Run, so peers_ and the
 * outboxes need no locks, but a call that blocks holds up all connections. Accept spawns ServeWeb
 * or ServeGame for each socket; what the StandIn sends comes back through the Transport to Send
 * and Close, and Flush writes it out. KeepTime moves the StandIn's clock and reads console lines.
 */
#include "standin/server/servers.hpp"

#include <array>
#include <chrono>
#include <csignal>
#include <deque>
#include <map>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

#include "standin/host/stand_in.hpp"

namespace kib::standin {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::use_awaitable;
using asio::ip::tcp;
using Task = asio::awaitable<void>;
using TlsStream = asio::ssl::stream<beast::tcp_stream>;

constexpr auto kTick = 20ms;
constexpr auto kPatience = 30s;
/// After the machine has slept, the matches go on where they were.
constexpr double kLongestStep = 1;
/// Error reports are the longest messages.
constexpr std::size_t kLongestMessage = 4 << 20;
/// A client with this many messages unread has stopped reading.
constexpr std::size_t kLongestOutbox = 4096;

// Shared by peers_, ServeGame and a running Flush, so the stream lives until the last of them is
// done with it.
struct Peer {
  Peer(tcp::socket socket, asio::ssl::context& tls) : stream(std::move(socket), tls) {}

  // Cuts the connection without a closing handshake. The pending read then fails, which takes
  // ServeGame out of its loop and into its cleanup.
  void Drop() { beast::get_lowest_layer(stream).close(); }

  websocket::stream<TlsStream> stream;
  // The front message stays here while it is being written. A deque leaves it in place when others
  // are added behind it, so the buffer handed to async_write remains valid.
  std::deque<std::string> outbox;
  // Once set, Send ignores new messages, and Flush says goodbye after those already queued.
  bool closing = false;
};

// Port 0 lets the system choose a free port. The error is thrown anew to name the port that was
// asked for.
tcp::acceptor Listen(asio::io_context& io, std::uint16_t port) {
  try {
    return {io, {asio::ip::address_v4::loopback(), port}};
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot listen on port {}: {}", port, error.code().message()));
  }
}

// At most one Flush may run per peer, since a Beast stream allows a single write at a time. The
// pointer is taken by value to keep the peer alive across each wait.
Task Flush(std::shared_ptr<Peer> peer) {
  try {
    while (!peer->outbox.empty()) {
      co_await peer->stream.async_write(asio::buffer(peer->outbox.front()), use_awaitable);
      // Removed only after the write, so that a filled outbox tells Send and Close that a Flush is
      // at work.
      peer->outbox.pop_front();
    }
    if (peer->closing) co_await peer->stream.async_close(websocket::close_code::normal, use_awaitable);
  } catch (const boost::system::system_error&) {
    peer->Drop();
  }
}

}  // namespace

class Servers::Loop {
 public:
  Loop(const std::string& certificateFile, std::uint16_t webPort, std::uint16_t gamePort)
      : web_(Listen(io_, webPort)), game_(Listen(io_, gamePort)) {
    tls_.use_certificate_chain_file(certificateFile);
    tls_.use_private_key_file(certificateFile, asio::ssl::context::pem);
    // Stopping the context makes Run return, which leaves the caller free to clean up.
    signals_.async_wait([this](beast::error_code, int) { io_.stop(); });
  }

  std::uint16_t WebPort() const { return web_.local_endpoint().port(); }
  std::uint16_t GamePort() const { return game_.local_endpoint().port(); }

  void Run(StandIn& standIn) {
    standIn_ = &standIn;
    // In the background of a shell, reading the terminal must fail instead of stopping the process.
    std::signal(SIGTTIN, SIG_IGN);
    Spawn(Accept(&web_, &Loop::ServeWeb));
    Spawn(Accept(&game_, &Loop::ServeGame));
    Spawn(KeepTime());
    io_.run();
  }

  void Send(ConnectionId connection, const std::string& payload) {
    const auto found = peers_.find(connection);
    if (found == peers_.end() || found->second->closing) return;
    const std::shared_ptr<Peer>& peer = found->second;
    if (peer->outbox.size() >= kLongestOutbox) return peer->Drop();
    peer->outbox.push_back(payload);
    // A size of 1 means that the outbox was empty and no Flush is running. A second message makes
    // it 2 and is picked up by the Flush already started.
    if (peer->outbox.size() == 1) Spawn(Flush(peer));
  }

  void Close(ConnectionId connection) {
    const auto found = peers_.find(connection);
    if (found == peers_.end() || std::exchange(found->second->closing, true)) return;
    // With messages still queued, the running Flush sees the flag when it is done. An empty outbox
    // needs a Flush just for the goodbye.
    if (found->second->outbox.empty()) Spawn(Flush(found->second));
  }

 private:
  /// A task that throws has lost its connection, and simply ends.
  void Spawn(Task task) { asio::co_spawn(io_, std::move(task), asio::detached); }

  Task Accept(tcp::acceptor* acceptor, Task (Loop::*serve)(tcp::socket)) {
    for (;;) {
      try {
        tcp::socket socket = co_await acceptor->async_accept(use_awaitable);
        // Sends small messages at once instead of holding them back to be merged.
        socket.set_option(tcp::no_delay(true));
        Spawn((this->*serve)(std::move(socket)));
        continue;
      } catch (const boost::system::system_error& error) {
        fmt::print(stderr, "Could not accept a connection: {}\n", error.code().message());
      }
      // Keeps a lasting error, such as too many open files, from spinning the loop. The wait
      // stands outside the handler because co_await is not allowed inside a catch block.
      asio::steady_timer pause(io_, 1s);
      co_await pause.async_wait(use_awaitable);
    }
  }

  Task ServeWeb(tcp::socket socket) {
    TlsStream stream(std::move(socket), tls_);
    stream.next_layer().expires_after(kPatience);
    co_await stream.async_handshake(TlsStream::server, use_awaitable);
    // Kept across requests, because a read may already have taken in the start of the next one.
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
      http::request<http::empty_body> request;
      // Renewed for each step, so a client that stalls, or idles between requests for longer than
      // kPatience, loses its connection.
      stream.next_layer().expires_after(kPatience);
      co_await http::async_read(stream, buffer, request, use_awaitable);
      keepAlive = request.keep_alive();

      WebReply reply =
          request.method() == http::verb::get ? standIn_->Get(std::string(request.target())) : WebReply{.status = 405};
      http::response<http::string_body> response(http::int_to_status(reply.status), request.version(),
                                                 std::move(reply.body));
      response.set(http::field::content_type, reply.contentType);
      response.keep_alive(keepAlive);
      response.prepare_payload();
      stream.next_layer().expires_after(kPatience);
      co_await http::async_write(stream, response, use_awaitable);
    }
    co_await stream.async_shutdown(use_awaitable);
  }

  Task ServeGame(tcp::socket socket) {
    const auto peer = std::make_shared<Peer>(std::move(socket), tls_);
    auto& stream = peer->stream;
    beast::get_lowest_layer(stream).expires_after(kPatience);
    co_await stream.next_layer().async_handshake(TlsStream::server, use_awaitable);
    // The WebSocket layer brings its own timeouts, and the timer of the TCP stream must not run
    // beside them.
    beast::get_lowest_layer(stream).expires_never();
    stream.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    stream.read_message_max(kLongestMessage);
    co_await stream.async_accept(use_awaitable);

    // Numbers are not used twice, so a late message for a closed connection cannot reach a newer
    // one.
    const ConnectionId connection = ++lastConnection_;
    // Entered before Connect, since Send drops whatever is meant for an unknown connection,
    // including a greeting sent from within Connect.
    peers_.emplace(connection, peer);
    standIn_->Connect(connection);
    try {
      for (beast::flat_buffer buffer;; buffer.clear()) {
        co_await stream.async_read(buffer, use_awaitable);
        standIn_->Receive(connection, beast::buffers_to_string(buffer.data()));
      }
    } catch (const boost::system::system_error&) {
      peer->Drop();
    }
    // Taken out before Disconnect, so that anything the StandIn still sends to this connection is
    // dropped.
    peers_.erase(connection);
    standIn_->Disconnect(connection);
  }

  Task KeepTime() {
    asio::steady_timer timer(io_);
    for (auto before = std::chrono::steady_clock::now();;) {
      timer.expires_after(kTick);
      co_await timer.async_wait(use_awaitable);
      const auto now = std::chrono::steady_clock::now();
      // Advances by the time really passed, so late ticks do not slow the matches: a tick after 50
      // ms counts 0.05, and one after ten minutes counts 1.
      standIn_->Advance(std::min(kLongestStep, std::chrono::duration<double>(now - before).count()));
      before = now;
      ReadConsole();
    }
  }

  /// Polled, because standard input may be a plain file, and a terminal must not be left non-blocking.
  void ReadConsole() {
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    // A timeout of 0 makes poll return at once, so the other coroutines are not held up.
    if (!consoleOpen_ || poll(&input, 1, 0) <= 0) return;
    std::array<char, 4096> chunk{};
    const ssize_t size = read(STDIN_FILENO, chunk.data(), chunk.size());
    // End of input or a failed read closes the console for good.
    consoleOpen_ = size > 0;
    if (consoleOpen_) typed_.append(chunk.data(), size);
    // A chunk may end in the middle of a line. From "ab\ncd" the line "ab" is run, and "cd" waits
    // for its line break.
    for (auto end = typed_.find('\n'); end != std::string::npos; end = typed_.find('\n')) {
      fmt::print(stderr, "{}\n", standIn_->RunConsoleLine(typed_.substr(0, end)));
      typed_.erase(0, end + 1);
    }
  }

  asio::ssl::context tls_{asio::ssl::context::tls_server};
  // Stands above the signals, acceptors and peers, which are built on it and have to be destroyed
  // before it.
  asio::io_context io_{1};
  asio::signal_set signals_{io_, SIGINT, SIGTERM, SIGHUP};
  tcp::acceptor web_;
  tcp::acceptor game_;
  std::map<ConnectionId, std::shared_ptr<Peer>> peers_;
  ConnectionId lastConnection_ = 0;
  // Not owned. It is set by Run before any coroutine starts, and has to outlive the loop's run.
  StandIn* standIn_ = nullptr;
  std::string typed_;
  bool consoleOpen_ = true;
};

Servers::Servers(const std::string& certificateFile, std::uint16_t webPort, std::uint16_t gamePort)
    : loop_(std::make_unique<Loop>(certificateFile, webPort, gamePort)) {}

// Defined here because the unique_ptr can only delete Loop where its full type is known.
Servers::~Servers() = default;

std::uint16_t Servers::WebPort() const { return loop_->WebPort(); }

std::uint16_t Servers::GamePort() const { return loop_->GamePort(); }

// Both callbacks hold this pointer, so the Servers object must stay in place for as long as the
// transport is used.
Transport Servers::MakeTransport() {
  return {.send = [this](ConnectionId connection, const std::string& payload) { loop_->Send(connection, payload); },
          .close = [this](ConnectionId connection) { loop_->Close(connection); }};
}

void Servers::Run(StandIn& standIn) { loop_->Run(standIn); }

}  // namespace kib::standin
