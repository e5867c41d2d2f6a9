#pragma once

#include <string_view>

namespace kib::bench {

/// A brief run only shows that a measure works; its figures mean nothing.
enum class Effort { Brief, Full };

// Each prints its rows of the table. Most make a client, so each needs a process of its own.
void MeasureTableFrame(Effort effort);
void MeasureDrawing(Effort effort);
void MeasureMoreCards(Effort effort);
void MeasureDecoding(Effort effort);
void MeasureStart(Effort effort);
void MeasurePeakMemory(Effort effort);
void MeasureLongSession(Effort effort);
void MeasureLeaderboard(Effort effort);
void MeasureWindow(Effort effort);

/// Narrows the window measure by one option: `--screens`, `--sizes`, `--months`, `--rounds` or `--game-minutes`,
/// with its value. Throws `std::invalid_argument` for an option or value that it does not know.
void ChooseWindow(std::string_view option, std::string_view value);

/// `MeasureStart` runs this program again with one of these options, and a data folder for the first.
inline constexpr char kFirstFrameOption[] = "--first-frame";
inline constexpr char kEmptyWindowOption[] = "--empty-window";
[[noreturn]] void ExitAtFirstFrame(const char* dataDir);
[[noreturn]] void ExitAtEmptyWindow();

}  // namespace kib::bench
