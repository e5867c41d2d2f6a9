/*
 * Opens the SQLite file and runs every statement the program puts to it. The constructor creates
 * missing tables, so later calls can count on them. Run, and through it the figures, leads to
 * Execute, which prepares, binds, steps and collects, while Check turns a failing status into an
 * exception.
 */
#include "standin/accounts/database.hpp"

#include <stdexcept>

#include <sqlite3.h>

#include "base/text.hpp"

namespace kib::standin {
namespace {

// Runs at each start, so tables are created only where absent. Values arrive bound as text, and
// the affinity of an INTEGER column turns "12" into the number 12.
constexpr char kSchema[] = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY, key_digest TEXT UNIQUE, record TEXT);
  CREATE TABLE IF NOT EXISTS friends (player TEXT, friend TEXT, PRIMARY KEY (player, friend));
  CREATE TABLE IF NOT EXISTS purchases (player TEXT, category TEXT, item INTEGER, PRIMARY KEY (player, category, item));
  CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT, sender TEXT, receiver TEXT, content TEXT, created INTEGER, seen INTEGER,
    sender_keeps INTEGER DEFAULT 1, receiver_keeps INTEGER DEFAULT 1);
  CREATE TABLE IF NOT EXISTS presets (
    id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT, name TEXT, rules TEXT, created TEXT,
    used INTEGER DEFAULT 0, color INTEGER DEFAULT 0);
  CREATE TABLE IF NOT EXISTS last_rules (player TEXT PRIMARY KEY, rules TEXT);
  CREATE TABLE IF NOT EXISTS votes (voter TEXT PRIMARY KEY, answer INTEGER);
  CREATE TABLE IF NOT EXISTS figures (name TEXT PRIMARY KEY, value INTEGER);
)";

}  // namespace

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(path.c_str(), &opened);
  // Owned before the status is checked: SQLite usually gives a handle even when opening fails, and
  // Check needs it for the error text.
  handle_.reset(opened);
  Check(status);
  // sqlite3_exec runs the whole script, whereas Execute would prepare only its first statement.
  Check(sqlite3_exec(opened, kSchema, nullptr, nullptr, nullptr));
}

std::int64_t Database::Figure(std::string_view name) {
  const auto rows = Run("SELECT value FROM figures WHERE name = ?", name);
  return rows.empty() ? 0 : ParseLong(rows[0][0]);
}

void Database::SetFigure(std::string_view name, std::int64_t value) {
  Run("REPLACE INTO figures VALUES (?, ?)", name, value);
}

std::vector<Database::Row> Database::Execute(const char* sql, std::initializer_list<std::string> values) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  for (int place = 1; const std::string& value : values) {
    // SQLITE_STATIC makes SQLite read the strings in place. They belong to the caller's list,
    // which outlives the statement, since `owner` finalizes it on leaving this method, even by an
    // exception.
    Check(sqlite3_bind_text(statement, place++, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
  }

  std::vector<Row> rows;
  for (int status = sqlite3_step(statement); status != SQLITE_DONE; status = sqlite3_step(statement)) {
    if (status != SQLITE_ROW) Check(status);
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      // NULL becomes an empty text. The text is fetched before its byte count, so that the count
      // fits the converted form.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
    }
  }
  return rows;
}

void Database::Check(int status) const {
  if (status != SQLITE_OK) throw std::runtime_error(fmt::format("Database: {}", sqlite3_errmsg(handle_.get())));
}

}  // namespace kib::standin
