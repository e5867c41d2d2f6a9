/*
 * Checks how `ParseOptions` merges the command line with environment variables, and what it
 * reports when it yields no configuration. Each test sets variables through `ScopedVariable`,
 * whose objects must live until the parsing is done, or passes arguments through `Parse`. A result
 * holds either a configuration or a message with an exit code.
 */
#include "app/options.hpp"

#include <gmock/gmock.h>

#include "tests/support/scoped_variable.hpp"

namespace kib {
namespace {

using testing::HasSubstr;

ParsedOptions Parse(std::vector<const char*> arguments) {
  // Takes the place of the program's name, which `argv` holds first; the test's own arguments
  // start at index 1.
  arguments.insert(arguments.begin(), "kib");
  return ParseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, CommandLineHoldsOverVariablesAndDefaults) {
  const ScopedVariable variables[] = {
      {"KIB_GAME_PORT", "1"},        {"KIB_GAME_HOST", "play.example"},
      {"KIB_PASS_PHRASE", "secret"}, {"KIB_DATA_DIR", ""},
      {"XDG_DATA_HOME", "/data"},    {"KIB_FAMILY_SITES", "https://a.example,http://b.example"}};
  // The port is 1 in the variable, then 2, then 3 on the command line, and the last one holds.
  // Both spellings, with a space and with "=", are covered.
  const auto parsed = Parse({"--game-port", "2", "--game-port=3", "--web-host", "https://localhost:8443/", "--window",
                             "800x600", "--platform", "browser", "https://kib.example/invite/ab12cd&i=xyz"});
  // Stops the test here on failure, since the next line dereferences the configuration.
  ASSERT_TRUE(parsed.configuration) << parsed.message;
  const Configuration& configuration = *parsed.configuration;
  EXPECT_EQ(configuration.gamePort, 3);
  EXPECT_EQ(configuration.gameHost, "play.example");
  EXPECT_EQ(configuration.passPhrase, "secret");
  EXPECT_EQ(configuration.dataDir, "/data/kib");
  EXPECT_EQ(configuration.windowHeight, 600);
  EXPECT_EQ(configuration.kind, PlatformKind::Browser);
  EXPECT_EQ(configuration.startLink, "https://kib.example/invite/ab12cd&i=xyz");
  // The order counts: the web host without its final slash, the two community pages, then the
  // variable's list split at the comma.
  EXPECT_THAT(configuration.FamilyAddressPrefixes(),
              testing::ElementsAre("https://localhost:8443", configuration.forumPage,
                                   configuration.CommunityChatInviteLink, "https://a.example", "http://b.example"));
}

TEST(Options, BadOptionGivesOneLineThatNamesIt) {
  // Ports end at 65535, so 70000 is out of range. The pass phrase is taken from its variable
  // above, yet refused as an option.
  const std::pair<const char*, const char*> cases[] = {{"--web-host", "http://kib.example"},
                                                       {"--web-host", "https://kib.example/path"},
                                                       {"--web-host", "https://kib.example:70000"},
                                                       {"--game-host", "wss://kib.example"},
                                                       {"--game-port", "70000"},
                                                       {"--secondary-port", "many"},
                                                       {"--ca-file", "/no/such/file"},
                                                       {"--window", "1280"},
                                                       {"--window", "0x0"},
                                                       {"--platform", "toaster"},
                                                       {"--forum", "file:///etc"},
                                                       {"--pass-phrase", "secret"}};
  for (const auto& [option, value] : cases) {
    const auto parsed = Parse({option, value});
    EXPECT_FALSE(parsed.configuration) << option << ' ' << value;
    EXPECT_NE(parsed.exitCode, 0);
    EXPECT_THAT(parsed.message, HasSubstr(option));
    EXPECT_EQ(std::ranges::count(parsed.message, '\n'), 1) << parsed.message;
  }
  const ScopedVariable port("KIB_GAME_PORT", "0");
  // A bad variable is reported under the name of its option, just like a bad argument.
  EXPECT_THAT(Parse({}).message, HasSubstr("--game-port"));
}

TEST(Options, HelpListsVariablesButNoSecret) {
  const ScopedVariable passPhrase("KIB_PASS_PHRASE", "secret");
  const auto parsed = Parse({"--help"});
  EXPECT_FALSE(parsed.configuration);
  EXPECT_EQ(parsed.exitCode, 0);
  // The variable is set to a value here, so the help must print its name without what it holds.
  EXPECT_THAT(parsed.message, AllOf(HasSubstr("KIB_WEB_HOST"), HasSubstr("KIB_PASS_PHRASE"), Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace kib
