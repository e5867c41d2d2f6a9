/*
 * Opens the shared windows and places them by an origin name. `ParentFor` turns the name into a
 * parent node, and `OpenWindowAt` creates a template there and stretches it over that parent. The
 * escape menu keeps its origin, so that the windows opened from it land in the same place. The
 * reminder box takes another path, through `MessageBox`, and stores its answer in the settings.
 */
#include "engine/scene/stage.hpp"
#include "net/connection.hpp"
#include "platform/platform.hpp"
#include "services/resource_cache.hpp"
#include "services/translator.hpp"
#include "services/windows/esc_menu.hpp"
#include "services/windows/message_box.hpp"
#include "services/windows/window_origin.hpp"

namespace kib {
namespace {

Node& ParentFor(const std::string& origin) {
  if (origin == "Canvas") return Stage::Get("Canvas");
  // "Tour" without a tournament node ends at the stage root, as does any unknown name.
  Node* tournament = origin == "Tour" ? LastTournamentNode() : nullptr;
  return tournament ? *tournament : Stage::Root();
}

}  // namespace

Node& OpenWindowAt(const std::string& origin, std::string_view templatePath) {
  Node& window = ResourceCache::Create(templatePath, ParentFor(origin));
  Connection::FixFullscreenWindowForCanvas(window, origin);
  return window;
}

void Connection::FixFullscreenWindowForCanvas(Node& window, const std::string& origin) {
  window.SetParent(ParentFor(origin));
  window.SetScale(1);
  window.Stretch();
}

void Connection::ShowEscapeMenu(const std::string& origin) {
  auto& menu = OpenWindowAt(origin, "ESCMenu").Get<ESCMenu>();
  // Set before the menu is shown, because its entries pass this origin on when they are clicked.
  menu.Origin = origin;
  menu.Show();
}

void Connection::ShowOptionsMenu(const std::string& origin) { OpenWindowAt(origin, "SoundSettingsWindow"); }

void Connection::DidYouKnowMessage(const std::string& reminder, const std::string& caption,
                                   const std::string& message) {
  // Each reminder has its own setting: "Chat" would be stored as "DidYouKnow_Chat". Once that is
  // 1, no box is created.
  const std::string key = "DidYouKnow_" + reminder;
  if (Settings().GetInt(key) == 1) return;
  MessageBox& box = MessageBox::Create();
  box.AppendButton(Translator::Get("BTN_REMINDLATER"), "#7d7d7d");
  // The key is captured by value because the click comes after this function has returned. The
  // other button stores nothing, so the reminder can appear again.
  box.AppendButton(Translator::Get("BTN_UNSERSTOOD"), "#de9f64").OnClick.Add([key] { Settings().SetInt(key, 1); });
  // Appended buttons do not close a box by themselves; this closes it for both of them.
  box.AnyButtonClicked.Add(Bind(box, &MessageBox::Destroy));
  box.ShowMessage(caption, message, std::nullopt, std::nullopt);
}

}  // namespace kib
