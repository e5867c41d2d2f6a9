/*
 * Runs an Xvfb server and, on request, openbox as child processes, and handles the windows on that
 * display through Xlib. The constructor starts the server, reads its number from a pipe and opens
 * the connection that the later calls share. Windows are looked up by title anew at each call, so
 * none of their handles is kept. `Place` resizes a window directly, while `SetState` asks the
 * window manager and so needs `StartWindowManager` first.
 */
#include "tests/journey/virtual_display.hpp"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/text.hpp"
#include "tests/journey/process.hpp"

namespace kib {
namespace {

constexpr char kServer[] = "Xvfb";
constexpr char kManager[] = "openbox";
constexpr int kPatienceMs = 30'000;

Display* DisplayOf(void* display) { return static_cast<Display*>(display); }

/// A window of the game that goes away, as when the game ends, fails its test rather than ending the test program.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

/// Also within others, as a window manager puts each window in a frame of its own.
::Window Titled(Display* display, ::Window under, const std::string& title) {
  ::Window root = 0;
  ::Window parent = 0;
  ::Window* children = nullptr;
  unsigned count = 0;
  // A window that has gone since its parent was listed makes the query fail, which counts as not
  // found.
  if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
  ::Window found = 0;
  for (unsigned i = 0; i < count && !found; ++i) {
    char* name = nullptr;
    if (XFetchName(display, children[i], &name) && name) {
      if (title == name) found = children[i];
      XFree(name);
    }
    if (!found) found = Titled(display, children[i], title);
  }
  if (children) XFree(children);
  return found;
}

/// Runs a program of the system as a child that dies with this process, its output dropped. `channel`, where one is
/// given, becomes its descriptor 3.
pid_t StartQuietly(std::vector<std::string> command, std::vector<std::string> variables, int channel = -1) {
  // The given variables stand before the inherited ones because getenv takes the first match, so a
  // given `DISPLAY` wins over that of the test's own environment.
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  std::vector<char*> argv;
  std::vector<char*> envp;
  // The pointers lead into the strings of both vectors, which must not change from here on. The
  // lists are built before the fork, so the child has little to do before it becomes the program.
  for (std::string& part : command) argv.push_back(part.data());
  for (std::string& variable : variables) envp.push_back(variable.data());
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot start " + command[0]);
  if (child == 0) {
    // The setting outlasts the exec. Linux ties it to the thread that forked, so the child also
    // gets the signal when that thread ends.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // Where the descriptor is 3 already, this changes nothing, and it stays open for the program
    // because `pipe` does not mark it to close on exec.
    if (channel >= 0) dup2(channel, 3);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execvpe(argv[0], argv.data(), envp.data());
    // Reached only when the program could not be run. `_exit` leaves out the exit handlers and
    // buffers that the fork copied from the test program.
    _exit(127);
  }
  return child;
}

// Waits until the child has ended, so that no zombie stays behind. The id becomes -1, which makes
// a second call do nothing.
void EndChild(pid_t& child) {
  if (child <= 0) return;
  kill(child, SIGTERM);
  waitpid(std::exchange(child, -1), nullptr, 0);
}

bool IsOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  for (const std::string& folder : Split(path ? path : "", ':')) {
    if (!folder.empty() && access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

}  // namespace

bool VirtualDisplay::IsInstalled() { return IsOnPath(kServer); }

bool VirtualDisplay::HasWindowManager() { return IsOnPath(kManager); }

VirtualDisplay::VirtualDisplay() {
  // The server picks a free number and writes it here once it takes clients.
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("Cannot start the display");
  server_ = StartQuietly({kServer, "-displayfd", "3", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}, {}, ends[1]);
  // With this copy closed, the server holds the last writing end, so its early death ends the
  // reading at once instead of after the whole patience.
  close(ends[1]);
  std::string number;
  // The patience holds for each byte. The bytes "7" and newline give the name ":7"; a number
  // without its newline is incomplete and is not used.
  for (char digit = 0; !number.ends_with('\n');) {
    pollfd ready{.fd = ends[0], .events = POLLIN};
    if (poll(&ready, 1, kPatienceMs) <= 0 || read(ends[0], &digit, 1) != 1) break;
    number += digit;
  }
  close(ends[0]);
  name_ = ':' + Trim(number);
  XSetErrorHandler(IgnoreError);
  display_ = number.ends_with('\n') ? XOpenDisplay(name_.c_str()) : nullptr;
  // The destructor does not run for a constructor that throws, so the server is ended here.
  if (!display_) {
    Stop();
    throw std::runtime_error("The display did not start");
  }
}

VirtualDisplay::~VirtualDisplay() { Stop(); }

// The connection is closed before the server ends, because Xlib ends the whole program when it
// finds its server gone. Parts that were never started, or are stopped already, are passed over.
void VirtualDisplay::Stop() {
  EndChild(manager_);
  if (display_) XCloseDisplay(DisplayOf(std::exchange(display_, nullptr)));
  EndChild(server_);
}

unsigned long VirtualDisplay::WindowTitled(const std::string& title) {
  ::Window found = 0;
  if (!Eventually(
          [&] { return (found = Titled(DisplayOf(display_), DefaultRootWindow(DisplayOf(display_)), title)) != 0; })) {
    throw std::runtime_error("No window is titled " + title);
  }
  return found;
}

void VirtualDisplay::Place(const std::string& title, int width, int height) {
  Display* display = DisplayOf(display_);
  XMoveResizeWindow(display, WindowTitled(title), 0, 0, width, height);
  // Xlib keeps requests in a buffer; this sends them and waits until the server has handled them.
  XSync(display, False);
}

void VirtualDisplay::StartWindowManager() {
  manager_ = StartQuietly({kManager, "--sm-disable"}, {"DISPLAY=" + name_});
  // A manager that runs says so on the root window.
  Display* display = DisplayOf(display_);
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
  const bool runs = Eventually([&] {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* value = nullptr;
    XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType, &type, &format, &count,
                       &left, &value);
    if (value) XFree(value);
    // A property that is not there yet leaves the count at 0, and the question is asked again.
    return count > 0;
  });
  if (!runs) throw std::runtime_error("The window manager did not start");
}

void VirtualDisplay::SetState(const std::string& title, bool on, const std::vector<std::string>& states) {
  Display* display = DisplayOf(display_);
  const ::Window window = WindowTitled(title);
  // Taken before the message is sent, as the manager may change the size at any moment after it.
  const std::pair<int, int> before = SizeOf(title);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = on ? 1 : 0;
  // The message has room for two states, and an unused place stays 0.
  for (std::size_t i = 0; i < states.size() && i < 2; ++i) {
    event.xclient.data.l[1 + i] = static_cast<long>(XInternAtom(display, states[i].c_str(), False));
  }
  // From a pager, which the manager obeys at once.
  event.xclient.data.l[3] = 2;
  // Sent to the root window with these masks, as that is where a window manager listens for
  // requests.
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display, False);
  std::pair<int, int> last = before;
  int steady = 0;
  const bool settled = Eventually([&] {
    const std::pair<int, int> now = SizeOf(title);
    steady = now == last ? steady + 1 : 0;
    last = now;
    // A jump from 1280 × 720 to 1920 × 1080 sets `steady` to 0 at the first new reading, and
    // twenty more equal ones end the wait. A state that leaves the size as it was therefore ends
    // in the exception below.
    return now != before && steady >= 20;
  });
  if (!settled) throw std::runtime_error("The window manager left the size of " + title + " as it was");
}

std::pair<int, int> VirtualDisplay::SizeOf(const std::string& title) {
  XWindowAttributes attributes{};
  // If the window goes away between the lookup and this call, the size stays 0 × 0.
  XGetWindowAttributes(DisplayOf(display_), WindowTitled(title), &attributes);
  return {attributes.width, attributes.height};
}

}  // namespace kib
