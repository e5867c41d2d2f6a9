#pragma once

#include <string>
#include <string_view>

#include "base/text.hpp"
#include "catalogue/props.hpp"

/// The pieces that the link makes its notices of.
namespace kib::NoticeTexts {

/// The translation of `key`, with `argument` in its "%1".
inline std::string Text(const std::string& key, std::string_view argument = {}) {
  return Replace(Props::Translate ? Props::Translate(key) : key, "%1", argument);
}

inline std::string Highlighted(const std::string& text) { return "<color=#FFE369>" + text + "</color>"; }
inline std::string Alarming(const std::string& text) { return "<color=#eb346b>" + text + "</color>"; }

}  // namespace kib::NoticeTexts
