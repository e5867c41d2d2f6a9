#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.hpp"
#include "platform/input_event.hpp"

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace kib {

class Bitmap;

/// Holds the connection to the display open while it lives. Opening it sets the program's locale for a moment, so a
/// program that reads numbers on other threads while its window is made opens the display before they start.
class DisplayConnection {
 public:
  DisplayConnection();
  ~DisplayConnection();
  DisplayConnection(const DisplayConnection&) = delete;
  DisplayConnection& operator=(const DisplayConnection&) = delete;

 private:
  bool open_ = false;
};

struct WindowOptions {
  std::string title;
  int width = 1280;
  int height = 720;
  /// Draws into memory, so it needs no display.
  bool offscreen = false;
  /// Off screen too, draws only what changed, which shows nothing more; for checking that it draws the same.
  bool keepFrames = false;
};

/// The program's window and its input. The game is drawn in the view: the whole window, less bars above and below
/// when the window is narrower than 16:9.
class Window {
 public:
  /// Throws, with a line fit for the player, when there is no display.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// The view in a window of that many pixels, from its top left corner.
  static Rect ViewIn(Vec2 windowSize);
  /// The key that has this SDL name, such as "Escape", "Return" or "A".
  static std::optional<Key> KeyNamed(std::string_view name);

  /// What the player did since the last call.
  std::vector<InputEvent> PollEvents();
  /// The first finger is the pointer. A second one is the secondary button while this is on, and else ignored.
  void SetMultiTouch(bool enabled) { multiTouch_ = enabled; }
  bool CloseRequested() const { return closeRequested_; }
  bool IsMinimized() const;
  bool HasFocus() const;

  Vec2 PixelSize() const;
  Rect View() const { return ViewIn(PixelSize()); }
  /// Between window pixels from the top left and view pixels from the bottom left.
  Vec2 ToView(Vec2 windowPixel) const;
  Vec2 FromView(Vec2 viewPixel) const;

  /// What has been drawn since the last `Present`.
  Bitmap Screenshot() const;
  void Present();
  /// Shows only these rectangles of what has been drawn, in window pixels from the top left, where the window keeps
  /// its frames; else the whole of it. None shows nothing new.
  void Present(std::span<const Rect> parts);
  /// What of the parts lies within the whole, into `merged`, where two that lie close are joined into the rectangle
  /// around them: it covers every part, and each rectangle holds few pixels that no part does.
  static std::span<const Rect> Merged(std::span<const Rect> parts, const Rect& whole, std::vector<Rect>& merged);
  /// Whether what was drawn stays, so that a frame needs to draw only what changed. So it is where the processor
  /// draws the pixels: there every pixel costs, and a frame is shown by copying it to the display, which keeps it.
  bool KeepsFrames() const { return copyPart_ || keepsOffscreen_; }
  /// Whether the frame that was kept is gone, after the window's size changed, so that the next must be drawn whole.
  bool LostKeptFrame() const { return copyPart_ && !keptSize_; }

  SDL_Window* NativeWindow() const { return window_; }
  SDL_Renderer* NativeRenderer() const { return renderer_; }

 private:
  using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  void KeepFramesWherePossible();
  void TakeNewSize();
  static int NoteResize(void* window, SDL_Event* event);
  void Translate(const SDL_Event& event, std::vector<InputEvent>& events);
  PointerMoved MovedTo(int x, int y) const;
  void Close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  CopyPart copyPart_ = nullptr;
  void* display_ = nullptr;
  unsigned long drawable_ = 0;
  /// The rectangles copied to the display this frame, kept from frame to frame.
  std::vector<Rect> copies_;
  /// The display lost what it showed, or never had it.
  bool showWhole_ = true;
  /// The size of the driver's buffer that keeps the frame, while it is known. A swap has the driver take the
  /// window's size again when the next frame is drawn.
  std::optional<Vec2> keptSize_;
  /// The window's size when this frame began, at which it is drawn.
  Vec2 frameSize_;
  /// The window's size changed since this frame began.
  bool resized_ = false;
  bool keepsOffscreen_ = false;
  bool closeRequested_ = false;
  bool multiTouch_ = false;
  int fingers_ = 0;
};

}  // namespace kib
