/*
 * Turns the path and query of a GET request into a reply made from constants, files below the
 * share folder or the poll in the database. `Get` splits and decodes the request, then compares
 * the path with the known ones from top to bottom; the first match answers and the rest give a
 * 404. A file name taken from a request is looked up in a fresh index of its folder instead of
 * being joined to a path. Nothing is cached between calls, so a changed file shows in the next
 * reply.
 */
#include "standin/web/web_host.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/log.hpp"
#include "base/text.hpp"
#include "standin/host/settings.hpp"
#include "standin/web/poll.hpp"

namespace kib::standin {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMediaPath = "/Helpers/StoreItemsMaster/";
// Must stay in lower case, because `Get` compares it with a lowered copy of the path.
constexpr std::string_view kInvitePath = "/invite/";
constexpr std::size_t kLongestLoggedPath = 200;

struct Language {
  std::string_view code;
  // Goes into the JSON of `LanguageList` unescaped, so it must hold no quote or backslash.
  std::string_view name;
  std::string_view flag;
  /// Its tables, below `share`.
  std::string_view folder;
};

// The first entry is also the fallback of `Translation` for an unknown code.
constexpr Language kLanguages[] = {
    {"EN", "English", "gb", "kib/texts"},
    {"ES", "Español", "es", "kib-standin/languages/spanish"},
};

/// A host on the loopback address cannot tell where anyone lives, so everybody is from here.
constexpr std::string_view kCountry = "Iceland";
constexpr std::string_view kCountryCode = "IS";

WebReply NotFound() { return {.status = 404, .body = "Not found"}; }

// The first pair with the name wins, and a missing parameter reads the same as an empty one. The
// query is split before it is decoded, so an encoded "&" stays inside its value: "o=a%26b" gives
// "a&b".
std::string Parameter(std::string_view query, std::string_view name) {
  for (const std::string_view pair : SplitViews(query, '&')) {
    const auto equals = pair.find('=');
    if (equals != pair.npos && pair.substr(0, equals) == name) return PercentDecode(pair.substr(equals + 1));
  }
  return {};
}

/// Every file below the folder, by its relative path. Requests only ever pick from this, so no path escapes.
std::map<std::string, fs::path> FilesBelow(const fs::path& folder) {
  std::map<std::string, fs::path> files;
  // With the error code a missing folder yields an empty map; without it the iterator would throw.
  std::error_code missing;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    // The key must equal what a request names: "media/Cards/3.bytes" below "media" becomes
    // "Cards/3.bytes".
    if (entry.is_regular_file()) files.emplace(entry.path().lexically_relative(folder), entry.path());
  }
  return files;
}

// Reads the whole file into memory. An empty file is still a 200 with an empty body; only one that
// cannot be opened is a 404.
WebReply ServeFile(const fs::path& path, const char* contentType) {
  const std::ifstream file(path, std::ios::binary);
  if (!file) return NotFound();
  std::ostringstream content;
  content << file.rdbuf();
  return {.contentType = contentType, .body = std::move(content).str()};
}

WebReply ServeFileBelow(const fs::path& folder, const std::string& path, const char* contentType) {
  const auto files = FilesBelow(folder);
  const auto found = files.find(path);
  return found == files.end() ? NotFound() : ServeFile(found->second, contentType);
}

WebReply LanguageList() {
  std::vector<std::string> entries;
  for (const Language& language : kLanguages) {
    entries.push_back(
        fmt::format(R"({{"Name":"{}","Flag":"{}","LanguageCode":"{}"}})", language.name, language.flag, language.code));
  }
  return {.contentType = "application/json", .body = fmt::format("[{}]", fmt::join(entries, ","))};
}

WebReply Invitation(std::string_view rest) {
  // "ab12cd&i=xyz" gives "AB12CD". Without "&" `find` returns npos, and the whole rest is the
  // code.
  const std::string code = ToUpper(rest.substr(0, rest.find('&')));
  return {.body =
              fmt::format("You are invited to a game of KIB! Open the lobby list and join with the code {}.", code)};
}

}  // namespace

WebReply WebHost::Get(std::string_view pathAndQuery) {
  const auto mark = pathAndQuery.find('?');
  // The "?" is sought before decoding, so an encoded one stays in the path. Without a mark, npos
  // makes `substr` take everything.
  const std::string path = PercentDecode(pathAndQuery.substr(0, mark));
  const std::string_view query = mark == pathAndQuery.npos ? "" : pathAndQuery.substr(mark + 1);
  // The `?` format escapes control characters, so a decoded line break cannot start a log line of
  // its own.
  Log::Debug("GET {:?}", path.substr(0, kLongestLoggedPath));

  if (path == "/Helpers/ServerAddress.php") return {.body = settings_.socketAddress};
  if (path == "/Helpers/country.php") return {.body = fmt::format("{};{}", kCountry, kCountryCode)};
  if (path == "/Helpers/Translations/languages.php") return LanguageList();
  if (path == "/Helpers/Translations/fetchlanguage.php") return Translation(Parameter(query, "language"));
  if (path == "/Helpers/flag.php") return Flag(Parameter(query, "ID"));
  if (path == "/Helpers/polldata.php") {
    const std::string answer = Parameter(query, "o");
    // An empty or missing "o" only reads the poll; any other value is a vote by "n".
    return {.body = answer.empty() ? PollData(database_) : Vote(database_, Parameter(query, "n"), answer)};
  }
  if (path == "/Helpers/storemaster.zip" || path == "/Helpers/fetchstore.php") {
    return ServeFile(OwnData("storemaster.zip"), "application/zip");
  }
  if (path == "/Helpers/fetchstorefile.php") return MediaFile(Parameter(query, "file"));
  if (path.starts_with(kMediaPath)) {
    const std::string file = path.substr(kMediaPath.size());
    return file.empty() || file == "index.php" ? MediaListing() : MediaFile(file);
  }
  if (ToLower(path).starts_with(kInvitePath)) return Invitation(path.substr(kInvitePath.size()));
  return NotFound();
}

bool WebHost::IsTranslationOf(std::string_view key, std::string_view text) const {
  // The line breaks on both sides make this match a whole line, so neither a longer key nor a
  // longer text counts.
  const std::string line = ToUpper(fmt::format("\n{}={}\n", key, text));
  return std::ranges::any_of(kLanguages, [&](const Language& language) {
    // The break put in front lets the very first line match too; `Translation` ends each file with
    // one.
    return Contains(ToUpper('\n' + Translation(language.code).body), line);
  });
}

std::string WebHost::OwnData(std::string_view path) const {
  return fs::path(settings_.shareDir) / "kib-standin" / path;
}

WebReply WebHost::Translation(std::string_view code) const {
  const Language* language = std::ranges::find(kLanguages, code, &Language::code);
  if (language == std::end(kLanguages)) language = kLanguages;

  std::string table;
  for (const auto& [name, path] : FilesBelow(fs::path(settings_.shareDir) / language->folder)) {
    // The added break keeps the last line of one file apart from the first line of the next. Files
    // join in the order of their relative paths.
    if (name.ends_with(".txt")) table += ServeFile(path, "text/plain").body + '\n';
  }
  // An empty table would replace the client's built-in one.
  return table.empty() ? NotFound() : WebReply{.body = std::move(table)};
}

WebReply WebHost::Flag(std::string_view id) const {
  // The country may come as the full name that `Get` hands out: "Iceland" becomes "IS" and then
  // "is.png".
  const std::string code = ToLower(id == kCountry ? kCountryCode : id);
  return ServeFileBelow(OwnData("flags"), code + ".png", "image/png");
}

WebReply WebHost::MediaListing() const {
  WebReply listing;
  for (const auto& [name, path] : FilesBelow(OwnData("media"))) {
    listing.body += fmt::format("{},0,{}\n", name, fs::file_size(path));
  }
  return listing;
}

WebReply WebHost::MediaFile(std::string_view path) const {
  return ServeFileBelow(OwnData("media"), std::string(path), "application/octet-stream");
}

}  // namespace kib::standin
