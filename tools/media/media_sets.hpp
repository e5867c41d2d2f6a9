#pragma once

#include <string>

/// Each of these writes one set of files into a folder that exists, and throws if it cannot.
namespace kib::media {

void WriteBuiltInBacks(const std::string& folder);
void WriteStoreBacks(const std::string& folder);
void WriteBars(const std::string& folder);
void WriteFlags(const std::string& folder);
void WriteMusic(const std::string& folder);
void WriteCallPack(const std::string& folder);

}  // namespace kib::media
