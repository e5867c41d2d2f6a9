#pragma once

#include <initializer_list>
#include <set>
#include <string_view>
#include <unordered_map>

#include "model/rjm_message.hpp"

namespace kib {

/// Which operation of `Owner` handles which command of the server:
///
///     static const CommandTable<GameScene> kHandlers{{"Reaction", &GameScene::OnReaction}, ...};
///     kHandlers.Dispatch(*this, message);
template <class Owner>
class CommandTable {
 public:
  /// Gets the message with its cursor on the first argument.
  using Handler = void (Owner::*)(RJMMessage&);
  /// For a command that the server sends and that asks nothing of this owner.
  static constexpr Handler kIgnored = nullptr;

  CommandTable(std::initializer_list<std::pair<const std::string_view, Handler>> handlers) : handlers_(handlers) {
    for (const auto& row : handlers) commands_.insert(row.first);
  }

  /// What `Owner` handles. Empty until its first message, which makes the table.
  static const std::set<std::string_view>& Commands() { return commands_; }

  /// False when the table lacks the command. A handler's error goes to the caller.
  bool Dispatch(Owner& owner, RJMMessage& message) const {
    message.BackToTop();
    const auto found = handlers_.find(message.GetAnotherString());
    if (found == handlers_.end()) return false;
    if (found->second != kIgnored) (owner.*found->second)(message);
    return true;
  }

 private:
  static inline std::set<std::string_view> commands_;

  std::unordered_map<std::string_view, Handler> handlers_;
};

}  // namespace kib
