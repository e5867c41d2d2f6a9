/*
 * Gives the name of a platform kind and gathers the configured addresses into one list of link
 * prefixes.
 */
#include "platform/configuration.hpp"

namespace kib {

std::string_view PlatformName(PlatformKind kind) {
  switch (kind) {
    case PlatformKind::Android:
      return "Android";
    case PlatformKind::Browser:
      return "Browser";
    case PlatformKind::Windows:
      return "Windows";
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

std::vector<std::string> Configuration::FamilyAddressPrefixes() const {
  std::vector<std::string> prefixes{webHost, forumPage, CommunityChatInviteLink};
  prefixes.insert(prefixes.end(), familySites.begin(), familySites.end());
  // An empty prefix would admit every address.
  std::erase(prefixes, "");
  return prefixes;
}

}  // namespace kib
