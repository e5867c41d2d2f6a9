/*
 * Exercises references, bound actions and events whose owners go away while still in use.
 */
#include "base/event.hpp"

#include <gmock/gmock.h>

namespace kib {
namespace {

struct Owner : Tracked {
  void Note(int value) { notes.push_back(value); }
  std::vector<int> notes;
};

TEST(Ref, ReadsAsAbsentAndSaysWhatIsMissingOnceItsObjectIsGone) {
  auto owner = std::make_unique<Owner>();
  const Ref<Owner> ref = *owner;
  const Action bound = Bind(*owner, &Owner::Note, 7);
  bound();
  EXPECT_THAT(ref->notes, testing::ElementsAre(7));

  owner.reset();
  // With the owner gone the bound call does nothing, whereas the reference throws on use.
  bound();
  EXPECT_EQ(ref, nullptr);
  EXPECT_THAT([&] { ref->Note(1); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("Owner")));
}

TEST(Event, BearsChangesAndErrorsDuringARaise) {
  Event<int> event;
  Owner removed;
  auto gone = std::make_unique<Owner>();
  std::string calls;
  event.Add([&](int) {
    calls += 'a';
    event.Remove(removed);
    gone.reset();
    event.Add([&](int) { calls += 'n'; });
    throw std::runtime_error("a listener failed");
  });
  event.Add(removed, [&](int) { calls += 'r'; });
  event.Add(*gone, [&](int) { calls += 'g'; });
  event.Add([&](int) { calls += 'z'; });

  event.Raise(1);
  // The first listener removes r, destroys the owner of g and throws, yet z still runs; n, added
  // meanwhile, waits.
  EXPECT_EQ(calls, "az");
  // Here the exception escapes at the first listener, so only one more a is noted.
  EXPECT_THROW(event.RaiseUnguarded(1), std::runtime_error);
  EXPECT_EQ(calls, "aza");
}

}  // namespace
}  // namespace kib
