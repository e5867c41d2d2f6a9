/*
 * Turns the command line and environment into a Configuration, or into a message and an exit code.
 * ParseOptions sets defaults first, declares the options over them, parses, and then converts the
 * window size and platform from text. Validators reject bad values during the parse, and whatever
 * goes wrong ends in Failure, which carries no configuration.
 */
#include "app/options.hpp"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <fmt/format.h>

#include "platform/web_client.hpp"

namespace kib {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int kHighestPort = 65535;
constexpr int kSmallestWindowSide = 160;
constexpr int kLargestWindowSide = 16384;
// Accepts dotted names or an address in square brackets. It has two capture groups, which shift
// the numbering in a longer pattern built around it.
constexpr const char* kHostPattern = R"(([\w-]+(\.[\w-]+)*|\[[0-9A-Fa-f:.]+\]))";

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string DefaultDataDir() {
  // A relative XDG_DATA_HOME is passed over, as an unset one is: "/data" gives "/data/kib", while
  // "data" falls through to HOME. Without HOME the result is empty, which ParseOptions refuses
  // unless --data-dir fills it.
  if (const auto data = Variable("XDG_DATA_HOME"); data.starts_with('/')) return data + "/kib";
  const auto home = Variable("HOME");
  return home.empty() ? "" : home + "/.local/share/kib";
}

// In CLI11 a validator returns an empty string to accept a value, and otherwise the error text.
// The empty description keeps the check out of the help.
CLI::Validator Expecting(std::string form, std::function<bool(const std::string&)> accepts) {
  return {[form = std::move(form), accepts = std::move(accepts)](const std::string& value) {
            return accepts(value) ? "" : fmt::format("expected {}, not '{}'", form, value);
          },
          ""};
}

bool IsHost(const std::string& value) { return std::regex_match(value, std::regex(kHostPattern)); }

bool IsWebHost(const std::string& value) {
  std::smatch parts;
  // Doubled braces are fmt's escape for single ones. A port has at most five digits and no leading
  // zero, so stoi below cannot overflow.
  if (!std::regex_match(value, parts, std::regex(fmt::format(R"(https://{}(:([1-9]\d{{0,4}}))?/?)", kHostPattern)))) {
    return false;
  }
  // Counted from the end, since the host pattern brings groups of its own. A port of 70000 fits
  // the pattern and is turned down by the comparison.
  const auto& port = parts[parts.size() - 1];
  return !port.matched || std::stoi(port) <= kHighestPort;
}

void SetWindowSize(Configuration& configuration, const std::string& value) {
  std::smatch sides;
  if (std::regex_match(value, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
    configuration.windowWidth = std::stoi(sides[1]);
    configuration.windowHeight = std::stoi(sides[2]);
    // Checking the shorter side against the minimum and the longer against the maximum covers
    // both: 1280x100 fails on 100. A wrong form and a wrong size both end at the throw below.
    const auto [shorter, longer] = std::minmax(configuration.windowWidth, configuration.windowHeight);
    if (shorter >= kSmallestWindowSide && longer <= kLargestWindowSide) return;
  }
  throw CLI::ValidationError("--window", fmt::format("expected WxH with sides from {} to {}, not '{}'",
                                                     kSmallestWindowSide, kLargestWindowSide, value));
}

/// Adds the option "--some-name" and its variable "KIB_SOME_NAME".
template <class T>
CLI::Option* Add(CLI::App& app, const std::string& name, const char* form, T& value, const char* description) {
  std::string variable = "KIB_";
  for (const char c : name) variable += c == '-' ? '_' : static_cast<char>(std::toupper(c));
  // The default shown in the help is captured now, so value must already hold it. The command line
  // wins over the variable, and the variable over the default.
  return app.add_option("--" + name, value, description)->type_name(form)->envname(variable)->capture_default_str();
}

void AddHosts(CLI::App& app, Configuration& configuration) {
  const auto port = CLI::Range(1, kHighestPort).description("");
  // Defaults reach just the options added after them, so the group has to be set before the first
  // Add.
  app.option_defaults()->group("Hosts");
  Add(app, "web-host", "https://HOST[:PORT]", configuration.webHost, "The web host")
      ->check(Expecting("https://HOST[:PORT]", IsWebHost));
  Add(app, "game-host", "NAME", configuration.gameHost, "The game host, for when the web host names none")
      ->check(Expecting("a host name", IsHost));
  Add(app, "game-port", "PORT", configuration.gamePort, "The game host's port")->check(port);
  Add(app, "secondary-port", "PORT", configuration.secondaryPort, "The port to try when that fails")->check(port);
  Add(app, "ca-file", "FILE", configuration.caFile, "Authorities to trust beside the system's")
      ->check(CLI::Validator(CLI::ExistingFile).description(""));
}

void AddOutsideAddresses(CLI::App& app, Configuration& configuration) {
  const auto address = Expecting("an http or https address", IsWebAddress);
  app.option_defaults()->group("Outside addresses");
  Add(app, "chat-invite", "URL", configuration.CommunityChatInviteLink, "The community chat's invite")->check(address);
  Add(app, "community-profile", "URL", configuration.communityProfile, "The community profile")->check(address);
  Add(app, "store-page", "URL", configuration.storePage, "The game's page in the store")->check(address);
  Add(app, "change-log", "URL", configuration.changeLogPage, "The change log")->check(address);
  Add(app, "forum", "URL", configuration.forumPage, "The forum")->check(address);
  // TakeAll overrides the TakeLast set in ParseOptions, so a repeated option adds to the list.
  // Without extra arguments, a link that follows the option is not swallowed as another site. The
  // check sees each part between commas.
  Add(app, "family-sites", "URL,URL", configuration.familySites, "Further sites that chat lines may link to")
      ->delimiter(',')
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->default_str("")
      ->check(address);
  Add(app, "staff-id", "ID", configuration.staffAccountId, "The account that suggestions are written to");
  Add(app, "staff-name", "NAME", configuration.staffAccountName, "That account's name");
}

ParsedOptions Failure(const std::string& reason) {
  return {.message = fmt::format("kib: {} (see --help)\n", reason), .exitCode = kUsageExitCode};
}

}  // namespace

int ParsedOptions::Report() const {
  // The exit code picks the stream, so a failure's text stays out of piped output.
  std::fputs(message.c_str(), exitCode == 0 ? stdout : stderr);
  return exitCode;
}

ParsedOptions ParseOptions(int argc, const char* const* argv, const std::function<void(CLI::App&)>& extend) {
  const std::map<std::string, PlatformKind> kinds{
      {"android", PlatformKind::Android}, {"browser", PlatformKind::Browser}, {"windows", PlatformKind::Windows}};
  // The pass phrase has no option, so it appears neither in a process list nor among the defaults
  // in the help.
  Configuration configuration{.passPhrase = Variable("KIB_PASS_PHRASE"), .dataDir = DefaultDataDir()};
  std::string window = fmt::format("{}x{}", configuration.windowWidth, configuration.windowHeight);
  std::string kind = "android";

  CLI::App app("KIB!, the online card game.");
  app.footer("The pass phrase that the game host expects is read from KIB_PASS_PHRASE only.");
  // Must come before the options are added. Of two --window options the last then counts, while
  // the link overrides this and refuses a second one.
  app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
  app.add_option("link", configuration.startLink, "An invitation link to follow")
      ->type_name("URL")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  Add(app, "data-dir", "FOLDER", configuration.dataDir, "Where settings, media and the log are kept");
  Add(app, "window", "WxH", window, "The window's first size");
  Add(app, "platform", "KIND", kind, "The build to behave as")->check(CLI::IsMember(kinds));
  // Runs before a group is set, so the caller's options are listed with the general ones and not
  // under "Hosts".
  if (extend) extend(app);
  AddHosts(app, configuration);
  AddOutsideAddresses(app, configuration);

  try {
    app.parse(argc, argv);
    // Stays inside the try, because its ValidationError is a ParseError and is reported like the
    // parser's own.
    SetWindowSize(configuration, window);
  } catch (const CLI::CallForHelp&) {
    // CallForHelp is a ParseError too, so its handler has to stand first, or asking for help would
    // end as a failure.
    return {.message = app.help()};
  } catch (const CLI::ParseError& error) {
    return Failure(error.what());
  }
  if (configuration.dataDir.empty()) return Failure("--data-dir: there is no home folder, so one must be given");
  // Cannot throw: kind is either the default "android" or a value that IsMember has checked
  // against these keys.
  configuration.kind = kinds.at(kind);
  // Removing one slash is enough, since IsWebHost lets no more than one through.
  if (configuration.webHost.ends_with('/')) configuration.webHost.pop_back();
  return {.configuration = std::move(configuration)};
}

}  // namespace kib
