#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

/// The row of trophies on a player bar. They follow its first child, which stays hidden.
class ThropiesPanel final : public Component {
 public:
  /// Replaces the trophies, and pops the new ones in one by one. 0 destroys the row.
  void ShowThropies(int count);

  /// Its first child has the picture that takes the trophy's colour.
  Template ThrophyTemplate;

 private:
  Routine PopTrophiesIn(int count);

  RoutineHandle popping_;
};

}  // namespace kib
