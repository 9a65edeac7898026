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
  const bool written =
      !archiver.encodingFailed() && !archiver.archiveBytes().empty() && NSAtomicFile::writeBytes(path, archiver.archiveBytes());
  if (!written) NSString_QVAdditions::qvPrintLine("Could not write " + NSPathUtilities::lastPathComponent(path));
  return written;
}

}  // namespace HXConverterFiles
