#pragma once

#include <string>

#include "engine/ui/slider.hpp"

namespace kib {

class Label;

/// Writes a slider's value into a label, clicks while it moves, and reports once when it is let go at a new value.
/// Views use `kit::LabelledSlider` or `kit::SliderRow`.
class UISlider final : public Component {
 public:
  static constexpr const char* kTimeFormat = "%M%S";

  void SliderChanged();
  void ReloadText();

  /// The lobby property that it stands for; empty when the lobby screen is not to be told.
  std::string ItemName;
  Ref<Slider> slider;
  Ref<Label> display;
  /// `kTimeFormat`, or a text in which "%n" stands for the number.
  std::string displayformat = "%n";
  /// An expression over "%n" that gives the number shown; empty for the value itself.
  std::string RealValueComputeLogic;
  Event<> OnSliderUpdated;

 private:
  void Start() override { ReloadText(); }
  void Step() override;
  void Animate() override;
  void OnHidden() override { sawPress_ = false; }
  /// Defined with the lobby screen.
  void ReportToLobby();

  float lastvalue = 0;
  bool sawPress_ = false;
  bool sliderchanged = false;
};

}  // namespace kib
