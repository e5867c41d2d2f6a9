#include "platform/window.hpp"

#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <malloc.h>

#include "base/text.hpp"
#include "platform/bitmap.hpp"

namespace kib {
namespace {

constexpr float kNarrowestAspect = 16.0f / 9;
constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;

constexpr unsigned kGlRenderer = 0x1F01;
constexpr int kGlxScreen = 0x800C;
constexpr std::string_view kCopyPartExtension = "GLX_MESA_copy_sub_buffer";
constexpr std::string_view kSoftwareDrivers[] = {"llvmpipe", "softpipe", "swrast"};
/// The software driver takes the memory for each frame's work anew, in many small blocks, and gives it back at the
/// end of the frame. Given back to the system at once, it would be faulted in again every frame.
constexpr int kFreeMemoryKept = 32 << 20;
/// How many pixels more a copy to the display may carry, where that spares one copy: a square of 256 pixels. Each copy
/// waits for the display's answer, about 0.05 ms on a quiet machine and more on a busy one, while the display copies
/// a pixel in about a nanosecond.
constexpr float kPixelsWorthACopy = 256 * 256;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape}, {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_TAB, Key::Tab},        {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},      {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},      {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},        {SDLK_LSHIFT, Key::Shift},   {SDLK_RSHIFT, Key::Shift},
    {SDLK_LCTRL, Key::Control},  {SDLK_RCTRL, Key::Control},  {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
};

constexpr std::pair<int, PointerButton> kButtons[] = {
    {SDL_BUTTON_LEFT, PointerButton::Primary},
    {SDL_BUTTON_RIGHT, PointerButton::Secondary},
    {SDL_BUTTON_MIDDLE, PointerButton::Middle},
};

std::optional<Key> KeyOf(SDL_Keycode code) {
  for (const auto& [known, key] : kKeys) {
    if (known == code) return key;
  }
  if (code >= SDLK_F1 && code <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + code - SDLK_F1);
  if (code >= ' ' && code <= '~') return static_cast<Key>(SDL_toupper(code));
  return std::nullopt;
}

/// Without a display SDL falls back on a driver that shows nothing, which would leave the player waiting.
bool FellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// The graphics driver does not free its globals when it is unloaded, and the leak checker would report them.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* found) {
        static_cast<std::vector<std::string>*>(found)->emplace_back(library->dlpi_name);
        return 0;
      },
      &paths);
  for (const std::string& path : paths) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

DisplayConnection::DisplayConnection() : open_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}

DisplayConnection::~DisplayConnection() {
  if (open_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const WindowOptions& options) {
  if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || FellBackOnNoDisplay()) {
    Close();
    throw std::runtime_error("There is no display to open a window on.");
  }

  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                             options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) {
    const std::string reason = SDL_GetError();
    Close();
    throw std::runtime_error(fmt::format("Cannot open a window: {}", reason));
  }
  KeepLibrariesLoaded();
  if (!options.offscreen) SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
  if (!options.offscreen) KeepFramesWherePossible();
  if (copyPart_) SDL_AddEventWatch(&Window::NoteResize, this);
  frameSize_ = PixelSize();
  keepsOffscreen_ = options.offscreen && options.keepFrames;
}

/// A software driver draws into memory of its own and copies that to the display, so copying only the parts that
/// changed leaves the rest as it was, at a fraction of the cost. A graphics card swaps its buffers as usual.
void Window::KeepFramesWherePossible() {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name != std::string_view("opengl") ||
      SDL_GetCurrentVideoDriver() != std::string_view("x11") || !SDL_GL_GetCurrentContext()) {
    return;
  }
  const auto proc = [](const char* name) { return SDL_GL_GetProcAddress(name); };
  const auto getString = reinterpret_cast<const char* (*)(unsigned)>(proc("glGetString"));
  const auto currentDisplay = reinterpret_cast<void* (*)()>(proc("glXGetCurrentDisplay"));
  const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(proc("glXGetCurrentDrawable"));
  const auto currentContext = reinterpret_cast<void* (*)()>(proc("glXGetCurrentContext"));
  const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(proc("glXQueryContext"));
  const auto queryExtensions = reinterpret_cast<const char* (*)(void*, int)>(proc("glXQueryExtensionsString"));
  const auto copyPart = reinterpret_cast<CopyPart>(proc("glXCopySubBufferMESA"));
  if (!getString || !currentDisplay || !currentDrawable || !currentContext || !queryContext || !queryExtensions ||
      !copyPart) {
    return;
  }
  const char* driver = getString(kGlRenderer);
  void* display = currentDisplay();
  int screen = 0;
  if (!driver || !display || queryContext(display, currentContext(), kGlxScreen, &screen) != 0) return;
  const char* extensions = queryExtensions(display, screen);
  const auto software = [&](std::string_view name) {
    return std::string_view(driver).find(name) != std::string_view::npos;
  };
  if (!extensions || !std::ranges::any_of(kSoftwareDrivers, software)) return;
  for (const std::string_view extension : SplitViews(extensions, ' ')) {
    if (extension != kCopyPartExtension) continue;
    copyPart_ = copyPart;
    display_ = display;
    drawable_ = currentDrawable();
  }
#ifdef __GLIBC__
  mallopt(M_TRIM_THRESHOLD, kFreeMemoryKept);
#endif
}

Window::~Window() { Close(); }

void Window::Close() {
  if (copyPart_) SDL_DelEventWatch(&Window::NoteResize, this);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Rect Window::ViewIn(Vec2 windowSize) {
  const float height = std::min(windowSize.y, std::round(windowSize.x / kNarrowestAspect));
  return {0, std::floor((windowSize.y - height) / 2), windowSize.x, height};
}

std::optional<Key> Window::KeyNamed(std::string_view name) {
  return KeyOf(SDL_GetKeyFromName(std::string(name).c_str()));
}

std::vector<InputEvent> Window::PollEvents() {
  std::vector<InputEvent> events;
  for (SDL_Event event; SDL_PollEvent(&event);) Translate(event, events);
  if (copyPart_) TakeNewSize();
  return events;
}

/// The driver copies a part of the window from a buffer that keeps the size the window had when the frame was last
/// swapped, and a part beyond that buffer is an error that ends the program, while a smaller window would show a
/// corner of it. So after a size change the buffer is swapped once, which shows the last frame again and has the
/// driver take the new size before the next frame is drawn, and that frame is drawn and shown whole.
void Window::TakeNewSize() {
  resized_ = false;
  frameSize_ = PixelSize();
  if (keptSize_ && *keptSize_ != frameSize_) {
    SDL_RenderPresent(renderer_);
    keptSize_.reset();
  }
  if (!keptSize_) showWhole_ = true;
}

int Window::NoteResize(void* window, SDL_Event* event) {
  auto& self = *static_cast<Window*>(window);
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      event->window.windowID == SDL_GetWindowID(self.window_)) {
    self.resized_ = true;
  }
  return 0;
}

void Window::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) events.emplace_back(PointerLeft{});
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        showWhole_ = true;
      }
      break;
    case SDL_MOUSEMOTION:
      events.emplace_back(MovedTo(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      events.emplace_back(MovedTo(event.button.x, event.button.y));
      for (const auto& [code, button] : kButtons) {
        if (code == event.button.button) events.emplace_back(ButtonChanged{button, down});
      }
      if (!down && event.button.which == SDL_TOUCH_MOUSEID) events.emplace_back(PointerLeft{});
      break;
    }
    // SDL reports the first finger as the mouse as well.
    case SDL_FINGERDOWN:
      if (++fingers_ == 2 && multiTouch_) events.emplace_back(ButtonChanged{PointerButton::Secondary, true});
      break;
    case SDL_FINGERUP:
      if (fingers_ == 2) events.emplace_back(ButtonChanged{PointerButton::Secondary, false});
      fingers_ = std::max(0, fingers_ - 1);
      break;
    case SDL_MOUSEWHEEL:
      events.emplace_back(WheelTurned{event.wheel.preciseY});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym))
        events.emplace_back(KeyChanged{*key, event.type == SDL_KEYDOWN});
      break;
    case SDL_TEXTINPUT:
      events.emplace_back(TextTyped{event.text.text});
      break;
    default:
      break;
  }
}

PointerMoved Window::MovedTo(int x, int y) const {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  const float density = PixelSize().x / std::max(width, 1);
  return {ToView(Vec2{x + 0.5f, y + 0.5f} * density)};
}

bool Window::IsMinimized() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED; }

bool Window::HasFocus() const { return SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS; }

Vec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::ToView(Vec2 windowPixel) const { return {windowPixel.x, View().Max().y - windowPixel.y}; }

Vec2 Window::FromView(Vec2 viewPixel) const { return ToView(viewPixel); }

Bitmap Window::Screenshot() const {
  const Vec2 size = PixelSize();
  Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Data(), bitmap.Width() * sizeof(Pixel))) {
    throw std::runtime_error(fmt::format("Cannot read the window: {}", SDL_GetError()));
  }
  std::for_each_n(bitmap.Data(), bitmap.Width() * bitmap.Height(), [](Pixel& pixel) { pixel.a = 255; });
  return bitmap;
}

void Window::Present() {
  const Rect whole = Rect::Between({}, PixelSize());
  Present(std::span(&whole, 1));
}

void Window::Present(std::span<const Rect> parts) {
  if (!copyPart_) {
    if (!parts.empty()) SDL_RenderPresent(renderer_);
    return;
  }
  const Vec2 size = frameSize_;
  const Rect whole = Rect::Between({}, size);
  if (std::exchange(showWhole_, false)) parts = std::span(&whole, 1);
  if (parts.empty()) return;
  SDL_RenderFlush(renderer_);
  if (!keptSize_) {
    // Drawing had the driver ask the display for the window's size, and the display sent any change before that
    // answer. Where the size changed again meanwhile, the buffer may not be the frame's size, and only a swap, which
    // copies the buffer whole, is safe.
    SDL_PumpEvents();
    if (resized_) {
      SDL_RenderPresent(renderer_);
      return;
    }
    keptSize_ = frameSize_;
  }
  // The display's rows run upwards.
  for (const Rect& part : Merged(parts, whole, copies_)) {
    copyPart_(display_, drawable_, static_cast<int>(part.x), static_cast<int>(size.y - part.Max().y),
              static_cast<int>(part.width), static_cast<int>(part.height));
  }
}

/// Each copy to the display waits for the display's answer, which costs as much as copying many pixels more. So two
/// parts are copied as the one rectangle around them where that adds few pixels to copy.
std::span<const Rect> Window::Merged(std::span<const Rect> parts, const Rect& whole, std::vector<Rect>& merged) {
  constexpr auto area = [](const Rect& rect) { return rect.width * rect.height; };
  merged.clear();
  for (const Rect& part : parts) {
    Rect shown = part.Intersection(whole);
    if (shown.IsEmpty()) continue;
    // A merge can bring the rectangle near others that were kept apart, so the search starts again after it.
    for (std::size_t i = 0; i < merged.size();) {
      const Rect& other = merged[i];
      const Rect around =
          Rect::Between({std::min(other.x, shown.x), std::min(other.y, shown.y)},
                        {std::max(other.Max().x, shown.Max().x), std::max(other.Max().y, shown.Max().y)});
      if (area(around) > area(other) + area(shown) + kPixelsWorthACopy) {
        ++i;
        continue;
      }
      shown = around;
      merged[i] = merged.back();
      merged.pop_back();
      i = 0;
    }
    merged.push_back(shown);
  }
  return merged;
}

}  // namespace kib
