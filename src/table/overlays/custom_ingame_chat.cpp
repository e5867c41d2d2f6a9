/*
 * Opens and closes the chat field and sends what is typed. `isOpen` changes at once, while the
 * node stays active until the hide clip calls OnHide.
 */
#include "table/overlays/custom_ingame_chat.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/input.hpp"
#include "engine/ui/text_input.hpp"
#include "net/connection.hpp"

namespace kib {

void CustomIngameChat::Show() {
  SetActive(true);
  GetNode().BringToFront();
  isOpen = true;
  MessageInput->Focus();
  ClearMessageInput();
  GetNode().Get<Animator>().Restart("Show");
}

void CustomIngameChat::Hide() {
  isOpen = false;
  MessageInput->Blur();
  GetNode().Get<Animator>().Play("Hide");
}

void CustomIngameChat::OnHide() {
  // If Show has reopened the field in the meantime, it must stay active.
  if (!isOpen) SetActive(false);
}

void CustomIngameChat::ClearMessageInput() { MessageInput->SetText({}); }

void CustomIngameChat::SubmitMessage() {
  const std::string line = MessageInput->Text();
  // An empty line is not sent and leaves the field open.
  if (line.empty()) return MessageInput->Focus();
  if (Content == "FullChat") {
    Connection::Send("Chat", line, "0", "0");
    ClearMessageInput();
    MessageInput->Focus();
  } else {
    // The text is not cleared here, since the next Show does that.
    Hide();
    Connection::Send("CustomChat", line);
  }
}

void CustomIngameChat::Step() {
  // A field that has the keys reports Enter itself, after what was typed before it.
  if (isOpen && !Input::IsTyping() && Input::WasPressed(Key::Enter)) SubmitMessage();
}

}  // namespace kib
