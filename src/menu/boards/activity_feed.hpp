#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/template.hpp"

namespace kib {

class Fade;

struct ActivityFeedRow {
  Ref<Fade> rowobject;
  /// In play time.
  float creationtime = 0;
  /// The y that the row moves to.
  float position = 0;
};

/// A stack of short lines that shift along as new ones arrive, and fade away after a while.
class ActivityFeed final : public Component {
 public:
  static void Add(const std::string& text) { o->Add_(text); }
  void Add_(const std::string& text);

  static inline Ref<ActivityFeed> o;

  /// Oldest first.
  std::vector<ActivityFeedRow> FeedList;
  Template RowTemplate;
  /// Where a new row settles, and how far the older ones then move down.
  float starty = 0;
  float appendy = 0;

 private:
  void Start() override { o = this; }
  void Step() override { UpdateList(); }
  void UpdateList();
};

/// Adds a feed whose rows rise from just above `strip`.
void AddActivityFeed(Node& strip);

}  // namespace kib
