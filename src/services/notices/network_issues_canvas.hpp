#pragma once

#include "engine/scene/component.hpp"

namespace kib {

class Label;

/// Covers the scene while the connection tries to come back. `Connection::ShowReconnectingWindow` opens it.
class NetworkIssuesCanvas final : public Component {
 public:
  Ref<Label> CaptionText;
  Ref<Label> DescriptionText;
};

}  // namespace kib
