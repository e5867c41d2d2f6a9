#pragma once

#include "platform/device.hpp"

namespace kib {

/// The desktop's clipboard, locale and browser. The clipboard works while a window is open.
class DesktopDevice : public Device {
 public:
  std::string Clipboard() const override;
  void SetClipboard(const std::string& text) override;
  std::string SystemLanguage() const override;

 private:
  void Browse(const std::string& address) override;
};

}  // namespace kib
