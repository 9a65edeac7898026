#pragma once
// File-system additions: the Documents folder, modification dates, and an existence test that
// respects letter case even where the file system ignores it.

#include <string>
#include <vector>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDate.h"

namespace NSFileManager_QVAdditions {

std::string qvDocumentsDirectory();
// nil when the item cannot be read.
Ref<NSDate> qvLastChangeDateForFileAtPath(const std::string& path);
// The path up to its first ".", with ".h", ".m" and ".mm" in turn: a development aid.
Ref<NSArray> qvFilepathArrayForPath(const std::string& path);
// The latest modification date among those three paths that exist; the distant past when none does.
Ref<NSDate> qvLastChangeDateForClassAtPath(const std::string& path);
// Whether an item exists under exactly this name: every component must match an entry of its
// folder letter for letter. The empty path does not exist; a relative path is taken from the
// working folder.
bool qvFileExistsAtPath(const std::string& path);

}  // namespace NSFileManager_QVAdditions

namespace NSURL_QVAdditions {

// The file name, percent-escaped, as a file URL in the user's folder of that kind. The platform
// stand-in's URLs are texts, so the answer is the URL's text ("file:///.../name").
std::string qvURLForFilenameInDirectory(const std::string& filename, int directory);
std::string qvURLInDocumentDirectoryForFilename(const std::string& filename);
std::string qvURLInCachesDirectoryForFilename(const std::string& filename);
std::string qvURLinDownloadsDirectoryForFilename(const std::string& filename);

}  // namespace NSURL_QVAdditions
