#pragma once

#include <string>
#include <string_view>

#include "standin/web/web_reply.hpp"

namespace kib::standin {

class Database;
struct Settings;

/// Answers the web host's paths: socket address, country, translations, flags, poll and the shop's media.
class WebHost {
 public:
  WebHost(const Settings& settings, Database& database) : settings_(settings), database_(database) {}

  WebReply Get(std::string_view pathAndQuery);

  /// Whether some language shows the key as this text, in any case.
  bool IsTranslationOf(std::string_view key, std::string_view text) const;

 private:
  /// A path below the stand-in's own folder in `share`.
  std::string OwnData(std::string_view path) const;
  WebReply Translation(std::string_view code) const;
  WebReply Flag(std::string_view id) const;
  WebReply MediaListing() const;
  WebReply MediaFile(std::string_view path) const;

  const Settings& settings_;
  Database& database_;
};

}  // namespace kib::standin
