/*
 * Keeps the listener entries, which a raise walks through a copy of the list, so an entry must be
 * flagged as removed for a raise under way to skip it.
 */
#include "base/event.hpp"

#include <algorithm>

namespace kib {

Listeners::Listeners() = default;

Listeners::~Listeners() { Clear(); }

void Listeners::Remove(const Tracked& owner) {
  for (const auto& entry : entries_) entry->removed |= entry->owner == owner.GetLifetime();
}

void Listeners::Clear() {
  for (const auto& entry : entries_) entry->removed = true;
  entries_.clear();
}

bool Listeners::IsEmpty() const { return std::ranges::none_of(entries_, &Entry::IsListening); }

void Listeners::Append(Entry* entry, const Tracked* owner) {
  if (owner) entry->owner = owner->GetLifetime();
  // Remove only flags entries; they and those of dead owners leave the list here.
  std::erase_if(entries_, [](const auto& old) { return !old->IsListening(); });
  entries_.emplace_back(entry);
}

void Listeners::ForEach(FunctionRef<void(Entry&)> call) const {
  // A listener may change this list, or destroy it.
  for (const auto& entry : std::vector(entries_)) {
    if (entry->IsListening()) call(*entry);
  }
}

}  // namespace kib
