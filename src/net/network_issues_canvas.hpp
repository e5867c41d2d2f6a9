#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Label;

/// Tells the player that the link is down. It stays when all attempts fail, so it lets the pointer through:
/// the player can still leave.
class NetworkIssuesCanvas : public Component {
 public:
  /// Of its template and of its node.
  static constexpr char kName[] = "NetworkIssuesCanvas";

  Ref<Label> CaptionText;
  Ref<Label> DescriptionText;
};

}  // namespace kib
