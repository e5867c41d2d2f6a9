#pragma once

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace kib {

class Descriptor;

/// Where a built-in asset lies, such as `DataPath("sounds/click.wav")`.
std::string DataPath(std::string_view relative);

bool FileExists(const std::string& path);

/// What the last call of the system's that failed says, as "action path: reason".
std::system_error LastError(const char* action, const std::string& path);

/// The names of the files directly inside a folder, sorted; none for a missing folder.
std::vector<std::string> ListFiles(const std::string& folder);

/// Throws when the file cannot be read, and at once when it is not a regular file.
std::string ReadFile(const std::string& path);

/// The same, for a file that is open already.
std::string ReadOpenFile(const Descriptor& file, const std::string& path);

/// What a replaced file must survive. Surviving a power cut means waiting for the disk.
enum class Survives { Kill, PowerCut };

/// Leaves the old file or the whole new one, never a part. Only the owner can read it, or its draft. Throws on failure.
void ReplaceFile(const std::string& path, std::string_view bytes, Survives survives = Survives::Kill);
/// The same, for the file of that name in an open folder; `path` names it in errors. A link in its place is replaced,
/// not followed.
void ReplaceFileIn(const Descriptor& folder, const std::string& name, std::string_view bytes, Survives survives,
                   const std::string& path);

/// Lets only the owner read and write the file. A link and a file with other names are left as they are, since what
/// they reach may lie outside the folder; so is anything else that is not a regular file.
void KeepToOwner(const std::string& path);

/// Removes the drafts of the file that a process killed while replacing it left behind.
void RemoveDrafts(const std::string& path);

}  // namespace kib
