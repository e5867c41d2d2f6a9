/*
 * Serves the clipboard through SDL, reads the language from the environment and opens addresses in
 * the user's browser through a child process.
 */
#include "platform/desktop/desktop_device.hpp"

#include <array>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <SDL_clipboard.h>
#include <SDL_error.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/log.hpp"

namespace kib {
namespace {

// The game's own variables include the pass phrase.
std::vector<char*> EnvironmentForBrowser() {
  // Holds pointers into the live environment, not copies, and ends with the null that posix_spawnp
  // needs.
  std::vector<char*> variables;
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with("KIB_")) variables.push_back(*variable);
  }
  variables.push_back(nullptr);
  return variables;
}

}  // namespace

std::string DesktopDevice::Clipboard() const {
  // SDL allocates the text, so SDL_free must release it.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot use the clipboard: {}", SDL_GetError());
}

std::string DesktopDevice::SystemLanguage() const {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(name);
    if (!locale || !*locale) continue;
    // Keeps the leading lower-case letters: "de_DE.UTF-8" gives "de" and "fr:en" gives "fr". The
    // locale "C" leaves nothing and so means "en", without a look at the remaining variables.
    const std::string code(locale, std::strspn(locale, "abcdefghijklmnopqrstuvwxyz"));
    return code.empty() ? "en" : code;
  }
  return "en";
}

void DesktopDevice::Browse(const std::string& address) {
  std::string program = "xdg-open";
  // The argument list takes pointers to mutable characters, hence the copies.
  std::string argument = address;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Closes everything above standard error in the child, which would otherwise hold on to
  // inherited files and sockets of the game.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t child = 0;
  // The error number is the return value; errno is not used.
  const int error =
      posix_spawnp(&child, program.c_str(), &files, nullptr, arguments.data(), EnvironmentForBrowser().data());
  posix_spawn_file_actions_destroy(&files);

  if (error != 0) {
    Log::Warning("Cannot start {}: {}", program, std::strerror(error));
    return;
  }
  // The opener may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace kib
