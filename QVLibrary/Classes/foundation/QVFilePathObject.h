#pragma once
// An object stored as the top level of a keyed archive, in a file of its own in Documents. Each
// subclass names its file; the object's own keys stand at the archive's top level.

#include <string>

#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSObject.h"

class QVFilePathObject : public NSObject {
  NS_CLASS(QVFilePathObject, NSObject)
 public:
  // The file's name in Documents. Every subclass gives one; the base gives none after the
  // error-condition line.
  virtual std::string qvFilename() const;
  static std::string qvDocumentsDirectory();
  // The Documents folder with the file name appended; empty when there is no file name.
  std::string qvFilePath() const;
  // A keyed unarchiver over the file's contents, for the caller to decode its keys from; nil when
  // there is no file name or the file cannot be read.
  Ref<NSKeyedUnarchiver> qvUnarchiverWithDataAtFilePath() const;
  // Writes the object's keys at the top level of an archive, atomically. A failed write logs one
  // line and leaves the old file as it was; the answer says whether the file now holds the archive.
  bool qvSaveToFilePath() const;
};
