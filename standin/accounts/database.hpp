#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

struct sqlite3;

namespace kib::standin {

/// The SQLite file with the stand-in's tables. Values go in as bound parameters and come back as texts.
/// Every failure throws.
class Database {
 public:
  using Row = std::vector<std::string>;

  explicit Database(const std::string& path);

  template <class... Values>
  std::vector<Row> Run(const char* sql, const Values&... values) {
    return Execute(sql, {fmt::to_string(values)...});
  }

  /// The named numbers that belong to no account; 0 until set.
  std::int64_t Figure(std::string_view name);
  void SetFigure(std::string_view name, std::int64_t value);
  void AddToFigure(std::string_view name, std::int64_t amount = 1) { SetFigure(name, Figure(name) + amount); }

 private:
  std::vector<Row> Execute(const char* sql, std::initializer_list<std::string> values);
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace kib::standin
