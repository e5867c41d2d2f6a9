#include <filesystem>
#include <random>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "base/log.hpp"
#include "standin/host/stand_in.hpp"
#include "standin/server/credentials.hpp"
#include "standin/server/servers.hpp"

namespace kib::standin {
namespace {

namespace fs = std::filesystem;

struct Options {
  std::string dataDir;
  std::uint16_t webPort = 8443;
  std::uint16_t gamePort = 1522;
  // Differs from start to start unless --seed replaces it.
  Settings settings{.seed = std::random_device()()};
};

/// The lock lasts as long as the process. `scripts/play` tests it to find a running stand-in.
void LockFolder(const fs::path& dataDir) {
  // The descriptor is never closed, because closing it would give up the lock. The kernel frees it
  // when the process ends, even after a crash, so a lock file left behind blocks nobody.
  const int lock = open((dataDir / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock < 0) throw std::runtime_error("Cannot write to " + dataDir.string());
  if (flock(lock, LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("Another stand-in uses " + dataDir.string());
}

// Takes the ports from the servers and not from the options, where 0 may stand for a port yet to
// be picked.
std::string ClientEnvironment(const Servers& servers, const Credentials& credentials) {
  return fmt::format(
      "KIB_WEB_HOST=https://localhost:{0}\nKIB_GAME_HOST=localhost\nKIB_GAME_PORT={1}\nKIB_SECONDARY_PORT={1}\n"
      "KIB_CA_FILE={2}\nKIB_PASS_PHRASE={3}\n",
      servers.WebPort(), servers.GamePort(), credentials.authorityFile.string(), credentials.passPhrase);
}

void Serve(const Options& options) {
  // Takes all rights from group and others for files created from here on, the log among them, so
  // it has to come first.
  umask(S_IRWXG | S_IRWXO);
  // Made absolute because client.env passes the path on to programs that may run in another
  // folder.
  const fs::path dataDir = fs::absolute(options.dataDir);
  const fs::path environmentFile = dataDir / "client.env";
  fs::create_directories(dataDir);
  LockFolder(dataDir);
  fs::remove(environmentFile);
  Log::WriteToFile(dataDir / "standin.log");
  Log::WriteToConsole(Log::Level::Warning);

  const Credentials credentials(dataDir);
  Servers servers(credentials.serverFile, options.webPort, options.gamePort);
  Settings settings = options.settings;
  settings.databasePath = dataDir / "accounts.sqlite";
  // Goes from the program's file to the folder above its own: /opt/kib/bin/standin leads to
  // /opt/kib/share.
  settings.shareDir = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
  settings.socketAddress = fmt::format("wss://localhost:{}", servers.GamePort());
  settings.passPhrase = credentials.passPhrase;
  settings.adminPass = credentials.adminPass;
  // Declared after servers and so destroyed before it, because the transport calls back into
  // servers.
  StandIn standIn(settings, servers.MakeTransport());

  WritePrivateFile(environmentFile, ClientEnvironment(servers, credentials));
  fmt::print(stderr, "Serving https://localhost:{} and {}\n", servers.WebPort(), settings.socketAddress);
  servers.Run(standIn);
  fs::remove(environmentFile);
}

}  // namespace
}  // namespace kib::standin

int main(int argc, char** argv) try {
  // Declared before app, which keeps references to these fields and fills them while parsing.
  kib::standin::Options options;
  CLI::App app("The local game host and web host of KIB!. It listens on the loopback address only.");
  app.add_option("--data-dir", options.dataDir, "Folder for accounts, secrets and client.env")->required();
  app.add_option("--web-port", options.webPort, "HTTPS port; 0 picks a free one")->capture_default_str();
  app.add_option("--game-port", options.gamePort, "Socket port; 0 picks a free one")->capture_default_str();
  app.add_option("--seed", options.settings.seed, "Makes deals and lots repeatable");
  app.add_option("--speed", options.settings.speed, "Runs rooms and matches this many times as fast")
      ->check(CLI::Range(0.1, 1000.0));
  app.add_flag("--ads", options.settings.ads, "Lets clients show adverts");
  app.footer("Standard input takes notices for players: send NICKNAME COMMAND ARG...");
  CLI11_PARSE(app, argc, argv);
  kib::standin::Serve(options);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "kib-standin: {}\n", error.what());
  return 1;
}
