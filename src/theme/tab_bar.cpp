/*
 * Marks the selected tab by recolouring the "Face" and label of each child, without rebuilding
 * anything or raising an event.
 */
#include "theme/tab_bar.hpp"

#include "engine/ui/label.hpp"
#include "engine/ui/picture.hpp"
#include "theme/palette.hpp"

namespace kib {

void TabBar::Select(int index) {
  selected_ = index;
  for (int tab = 0; tab < GetNode().ChildCount(); ++tab) {
    const Node* face = GetNode().Child(tab).FindChild("Face");
    // A child without a face is passed over but still counts towards the index.
    if (!face) continue;
    face->Get<Picture>().SetColor(tab == index ? Palette::Selected : Palette::Clear);
    CaptionAt(tab).SetColor(tab == index ? Palette::Text : Palette::Hint);
  }
}

Label& TabBar::CaptionAt(int index) const { return GetNode().Child(index).Child("Face").Child("Label").Get<Label>(); }

}  // namespace kib
