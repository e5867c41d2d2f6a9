/*
 * Merges changes from callers into one pending batch, which a background thread takes whole,
 * applies to its own copy of the entries and writes out as a complete file. One condition wakes
 * the thread for work or for stopping, the other tells waiters that a write has ended. The text of
 * a failed write is held until it is fetched.
 */
#include "platform/desktop/settings_writer.hpp"

#include <exception>

#include "platform/files.hpp"

namespace kib {
namespace {

/// One flat object with an entry a line, as the file has always been written.
std::string Compose(const SettingsWriter::Entries& entries) {
  if (entries.empty()) return "{}\n";
  std::size_t size = 4;
  for (const auto& [key, entry] : entries) size += entry.size() + 4;
  std::string text;
  text.reserve(size);
  text += "{\n";
  const char* separator = "";
  for (const auto& [key, entry] : entries) {
    text.append(separator).append("  ").append(entry);
    separator = ",\n";
  }
  text += "\n}\n";
  return text;
}

void Apply(SettingsWriter::Changes changes, SettingsWriter::Entries& entries) {
  if (changes.cleared) entries.clear();
  for (auto& [key, entry] : changes.entries) {
    if (entry) {
      entries.insert_or_assign(key, std::move(*entry));
    } else {
      entries.erase(key);
    }
  }
}

}  // namespace

// The thread starts at once; it is declared last, so all that it uses is built by then.
SettingsWriter::SettingsWriter(std::string path, Entries entries)
    : path_(std::move(path)), entries_(std::move(entries)), thread_([this] { Run(); }) {}

SettingsWriter::~SettingsWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SettingsWriter::Write(Changes changes) {
  {
    const std::lock_guard lock(mutex_);
    // A clear makes the changes still waiting pointless, so they are dropped; the flag then
    // outlasts later changes joined to the batch.
    if (changes.cleared) pending_ = {.cleared = true};
    for (auto& [key, entry] : changes.entries) pending_.entries.insert_or_assign(key, std::move(entry));
    requested_ = true;
  }
  wake_.notify_one();
}

std::string SettingsWriter::TakeError() {
  const std::lock_guard lock(mutex_);
  return std::exchange(error_, {});
}

void SettingsWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !requested_ && !writing_; });
}

void SettingsWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return requested_ || stopping_; });
    // What was asked for is written before the thread stops.
    if (!requested_) return;
    Changes changes = std::exchange(pending_, {});
    requested_ = false;
    writing_ = true;
    // Unlocked during the slow part, so callers can queue the next batch meanwhile; `writing_`
    // keeps `Wait` from returning early.
    lock.unlock();
    Apply(std::move(changes), entries_);
    std::string error;
    // An exception leaving the thread would end the program. The changes stay in `entries_`, so
    // the next write carries them too.
    try {
      ReplaceFile(path_, Compose(entries_), Survives::PowerCut);
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    lock.lock();
    writing_ = false;
    if (!error.empty()) error_ = std::move(error);
    idle_.notify_all();
  }
}

}  // namespace kib
