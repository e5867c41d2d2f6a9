#pragma once

#include <string>
#include <string_view>

#include "services/windows/message_box.hpp"

/// The boxes and alerts by which the menu's controller answers the player. Texts are translated already, keys are not.
namespace kib::MenuNotices {

/// How long a loading window waits for the server.
inline constexpr int kReplySeconds = 5;

MessageBox& Tell(std::string_view captionKey, const std::string& text, std::string_view buttonKey = "BTN_WHATEVER");
inline MessageBox& TellError(const std::string& text) { return Tell("TITLE_ERROR", text); }
/// Either button closes the box.
MessageBox& Confirm(std::string_view captionKey, std::string_view questionKey, std::string_view yesKey,
                    std::string_view noKey, Action onYes);

void AlertGood(const std::string& text);
void AlertBad(const std::string& text);

}  // namespace kib::MenuNotices
