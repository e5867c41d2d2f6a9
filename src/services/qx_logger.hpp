#pragma once

#include <string>

#include "engine/scene/component.hpp"

namespace kib {

class Label;

/// A coloured log panel, newest line first, for a scene that places one. Without one, lines are dropped.
class QXLogger final : public Component {
 public:
  static void Add(std::string text);
  static void Error(const std::string& text) { Add("<color=red>" + text + "</color>"); }
  static void Warning(const std::string& text) { Add("<color=orange>" + text + "</color>"); }
  static void Success(const std::string& text) { Add("<color=green>" + text + "</color>"); }
  static void Info(const std::string& text) { Add("<color=blue>" + text + "</color>"); }

  static inline Ref<QXLogger> instance;

  Ref<Label> LogText;

 private:
  void Start() override;
};

}  // namespace kib
