#pragma once
// The converter's files in Documents: where they are, and writing a keyed archive to one.

#include <string>

class NSKeyedArchiver;

namespace HXConverterFiles {

std::string documentsPath(const std::string& name);

// Finishes the archive and writes it atomically. A failed write is logged on one line; the data
// stays in memory and the old file, if any, stays whole. Answers whether the file now holds it.
bool writeArchive(NSKeyedArchiver& archiver, const std::string& path);

}  // namespace HXConverterFiles
