#pragma once

#include <string_view>
#include <vector>

#include <sys/resource.h>

#include "base/function_ref.hpp"

namespace kib::bench {

/// Timings of one piece of work, in milliseconds.
class Samples {
 public:
  /// Counts the processor time of this thread, which other programs disturb far less than the wall's.
  void Time(FunctionRef<void()> work);
  void Add(double milliseconds) { values_.push_back(milliseconds); }
  double Median() const;

 private:
  std::vector<double> values_;
};

/// The processor time of the whole process so far, every thread, in the user's and the system's time.
double ProcessMilliseconds();

/// Of this process, in MiB.
double ResidentMemory();
double PeakResidentMemory();

/// Runs `work` in a child process and waits for it. Gives what it used, and throws when it fails.
rusage RunInChild(FunctionRef<void()> work);
/// The same, for work that gives a figure.
double RunInChildFor(FunctionRef<double()> work);

void PrintHeading();
void PrintRow(std::string_view measure, std::string_view reach, std::string_view figure, bool met);

}  // namespace kib::bench
