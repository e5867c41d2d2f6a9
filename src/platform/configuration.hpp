#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kib {

enum class PlatformKind { Android, Browser, Windows };

/// The name that the game host knows the platform by.
std::string_view PlatformName(PlatformKind kind);

/// What the command line and the environment decide for one run.
struct Configuration {
  PlatformKind kind = PlatformKind::Android;

  /// With its scheme and without a final "/".
  std::string webHost = "https://kib.example";
  std::string gameHost = "game.kib.example";
  int gamePort = 1522;
  int secondaryPort = 443;
  /// Authorities that are trusted beside the system's; empty for none.
  std::string caFile;
  std::string passPhrase;

  std::string dataDir;
  int windowWidth = 1280;
  int windowHeight = 720;
  /// The deep link that the game was opened with, or the page address in a browser; empty for none.
  std::string startLink;

  std::string CommunityChatInviteLink = "https://chat.example/invite/kib";
  std::string communityProfile = "https://community.example/kib";
  std::string storePage = "https://store.example/apps/kib";
  std::string changeLogPage = "https://kib.example/changes";
  std::string forumPage = "https://kib.example/forum";
  /// The maker's own sites, which chat lines may link to.
  std::vector<std::string> familySites = {"https://maker.example",       "http://maker.example",
                                          "https://www.maker.example",   "http://www.maker.example",
                                          "https://games.maker.example", "http://games.maker.example",
                                          "https://blog.maker.example",  "http://blog.maker.example",
                                          "https://help.maker.example",  "http://help.maker.example"};
  /// The staff account that players' suggestions and questions are written to.
  std::string staffAccountId = "1";
  std::string staffAccountName = "KIB! Team";

  /// The whitelist for links in the chat.
  std::vector<std::string> FamilyAddressPrefixes() const;
};

}  // namespace kib
