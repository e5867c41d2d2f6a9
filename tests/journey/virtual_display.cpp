#include "tests/journey/virtual_display.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.hpp"
#include "tests/journey/process.hpp"

namespace kib {
namespace {

constexpr char kServer[] = "Xvfb";
constexpr int kPatienceMs = 30'000;

Display* DisplayOf(void* display) { return static_cast<Display*>(display); }

}  // namespace

bool VirtualDisplay::IsInstalled() {
  const char* path = std::getenv("PATH");
  for (const std::string& folder : Split(path ? path : "", ':')) {
    if (!folder.empty() && access((std::filesystem::path(folder) / kServer).c_str(), X_OK) == 0) return true;
  }
  return false;
}

VirtualDisplay::VirtualDisplay() {
  // The server picks a free number and writes it here once it takes clients.
  int ends[2];
  if (pipe(ends) != 0 || (server_ = fork()) < 0) throw std::runtime_error("Cannot start the display");
  if (server_ == 0) {
    dup2(ends[1], 3);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execlp(kServer, kServer, "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", nullptr);
    _exit(127);
  }
  close(ends[1]);
  std::string number;
  for (char digit = 0; !number.ends_with('\n');) {
    pollfd ready{.fd = ends[0], .events = POLLIN};
    if (poll(&ready, 1, kPatienceMs) <= 0 || read(ends[0], &digit, 1) != 1) break;
    number += digit;
  }
  close(ends[0]);
  name_ = ':' + Trim(number);
  display_ = number.ends_with('\n') ? XOpenDisplay(name_.c_str()) : nullptr;
  if (!display_) {
    Stop();
    throw std::runtime_error("The display did not start");
  }
}

VirtualDisplay::~VirtualDisplay() { Stop(); }

void VirtualDisplay::Stop() {
  if (display_) XCloseDisplay(DisplayOf(std::exchange(display_, nullptr)));
  if (server_ > 0) {
    kill(server_, SIGTERM);
    waitpid(std::exchange(server_, -1), nullptr, 0);
  }
}

unsigned long VirtualDisplay::WindowTitled(const std::string& title) {
  Display* display = DisplayOf(display_);
  unsigned long found = 0;
  const bool came = Eventually([&] {
    ::Window root = 0;
    ::Window parent = 0;
    ::Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return false;
    for (unsigned i = 0; i < count && !found; ++i) {
      char* name = nullptr;
      if (XFetchName(display, children[i], &name) && name) {
        if (title == name) found = children[i];
        XFree(name);
      }
    }
    if (children) XFree(children);
    return found != 0;
  });
  if (!came) throw std::runtime_error("No window is titled " + title);
  return found;
}

void VirtualDisplay::Place(const std::string& title, int width, int height) {
  Display* display = DisplayOf(display_);
  XMoveResizeWindow(display, WindowTitled(title), 0, 0, width, height);
  XSync(display, False);
}

}  // namespace kib
