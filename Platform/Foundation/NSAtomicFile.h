#pragma once
// Whole-file reads and writes. A write goes to a temporary file in the same folder, is flushed to
// the disk and then renamed over the old file, so that a failed or interrupted save leaves either
// the old file or the new one, whole, and never a mixture.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace NSAtomicFile {
// Whether the bytes now stand whole at the path; on failure the old file, if any, is untouched
// and no temporary file is left behind. A replaced file keeps its permissions.
bool writeBytes(const std::string& path, std::string_view bytes);
// The contents of a regular file, or nothing when it cannot be read or is longer than maxLength
// (devices, pipes and folders are refused, so that a read always ends).
std::optional<std::string> readBytes(const std::string& path, std::size_t maxLength);
}  // namespace NSAtomicFile
