#include "Classes/converters/HXConverterFiles.h"

#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSPathUtilities.h"
#include "QVLibrary/Classes/foundation/QVLog.h"

namespace HXConverterFiles {

std::string documentsPath(const std::string& name) {
  const auto folders = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
  return NSPathUtilities::stringByAppendingPathComponent(folders.empty() ? std::string() : folders.front(), name);
}

bool writeArchive(NSKeyedArchiver& archiver, const std::string& path) {
  archiver.finishEncoding();
  const std::string& bytes = archiver.archiveBytes();
  // The converter is saved with every save of the calculator, and mostly unchanged: a file that
  // already holds these bytes is not written (and flushed to disk) again.
  if (!archiver.encodingFailed() && !bytes.empty() && NSAtomicFile::readBytes(path, bytes.size()) == bytes) return true;
  const bool written = !archiver.encodingFailed() && !bytes.empty() && NSAtomicFile::writeBytes(path, bytes);
  if (!written) NSString_QVAdditions::qvPrintLine("Could not write " + NSPathUtilities::lastPathComponent(path));
  return written;
}

}  // namespace HXConverterFiles
