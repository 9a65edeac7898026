/*
 * Saves an object to, and reopens it from, a keyed archive whose path is built from the virtual
 * file name. Both directions go through the same path method, so a subclass that names its file
 * gets matching reads and writes. An empty name ends either one before the disk is touched.
 */
#include "QVLibrary/Classes/foundation/QVFilePathObject.h"

#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSPathUtilities.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(QVFilePathObject);

std::string QVFilePathObject::qvFilename() const {
  reportErrorCondition();
  return {};
}

std::string QVFilePathObject::qvDocumentsDirectory() {
  const auto folders = NSSearchPathForDirectoriesInDomains(NSDocumentDirectory, NSUserDomainMask, true);
  return folders.empty() ? std::string() : folders.front();
}

std::string QVFilePathObject::qvFilePath() const {
  const std::string name = qvFilename();
  // Appending an empty name would leave the path of the folder itself.
  if (name.empty()) return {};
  return NSPathUtilities::stringByAppendingPathComponent(qvDocumentsDirectory(), name);
}

Ref<NSKeyedUnarchiver> QVFilePathObject::qvUnarchiverWithDataAtFilePath() const {
  const std::string path = qvFilePath();
  if (path.empty()) return nullptr;
  // The read is given the property list size limit as its upper bound.
  const auto bytes = NSAtomicFile::readBytes(path, NSPropertyListLimits::kMaxBytes);
  if (!bytes) return nullptr;
  return alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(std::move(*bytes));
}

bool QVFilePathObject::qvSaveToFilePath() const {
  const std::string path = qvFilePath();
  if (path.empty()) return false;
  const auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  encodeWithCoder(*archiver);
  // Encoding has to be finished before the archive's bytes are taken.
  archiver->finishEncoding();
  // A failed encoding short-circuits the write, so the existing file is not replaced; the line
  // below is printed for either failure.
  const bool saved = !archiver->encodingFailed() && NSAtomicFile::writeBytes(path, archiver->archiveBytes());
  if (!saved) NSString_QVAdditions::qvPrintLine("could not save " + path);
  return saved;
}
