#pragma once

#include <string>

namespace kib::standin {

class Database;

/// The one poll, as "[key]value" lines. It never closes.
std::string PollData(Database& database);

/// A voter's later vote replaces the earlier one. The reply holds "Voted" only when the vote counts.
std::string Vote(Database& database, const std::string& voter, const std::string& answer);

}  // namespace kib::standin
