/*
 * Answers questions about files: whether a path exists in exactly the given letter case, when a
 * file or a group of source files last changed, and which file URL a name has in a user folder.
 * The existence test first makes the path absolute and normal, then checks it component by
 * component from the root down. The URL helpers differ only in the folder constant they pass on.
 */
#include "QVLibrary/Classes/foundation/NSFileManager_QVAdditions.h"

#include <filesystem>

#include "Platform/Foundation/NSFileManager.h"
#include "Platform/Foundation/NSPathUtilities.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringPercentEncoding.h"
#include "QVLibrary/Classes/foundation/QVFilePathObject.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

std::string lowercased(const std::string& text) { return NSString(text).lowercaseString()->string(); }

// Expects an absolute, normalised path. A case-insensitive file system accepts "/Data/x" for
// "/data/x", so the parent is checked by recursion and the last name is then compared with the
// folder's listing. A mismatch in the last name answers false quietly; one in a parent folder also
// reports an error condition at each level below it.
bool existsWithExactCase(const std::string& path) {
  if (path.size() <= 1) return true;  // the root
  const auto manager = NSFileManager::defaultManager();
  if (!manager->fileExistsAtPath(path)) return false;
  if (!existsWithExactCase(NSPathUtilities::stringByDeletingLastPathComponent(path))) {
    reportErrorCondition();
    return false;
  }
  const auto entries = manager->contentsOfDirectoryAtPath(NSPathUtilities::stringByDeletingLastPathComponent(path));
  if (!entries) {
    reportErrorCondition();
    return false;
  }
  const std::string name = NSPathUtilities::lastPathComponent(path);
  const std::string lowerName = lowercased(name);
  for (const auto& entry : *entries) {
    if (lowercased(entry) == lowerName) return entry == name;
  }
  return false;
}

}  // namespace

namespace NSFileManager_QVAdditions {

std::string qvDocumentsDirectory() { return QVFilePathObject::qvDocumentsDirectory(); }

Ref<NSDate> qvLastChangeDateForFileAtPath(const std::string& path) {
  const auto seconds = NSFileManager::defaultManager()->modificationTimeOfItemAtPath(path);
  return seconds ? NSDate::dateWithTimeIntervalSince1970(*seconds) : nullptr;
}

Ref<NSArray> qvFilepathArrayForPath(const std::string& path) {
  const std::string stem = path.substr(0, path.find('.'));
  auto paths = NSMutableArray::array();
  for (const char* suffix : {".h", ".m", ".mm"}) paths->addObject(NSString::stringWithString(stem + suffix));
  return paths;
}

// Starting from the distant past means the answer is not null even when no candidate exists, so
// callers can compare it directly.
Ref<NSDate> qvLastChangeDateForClassAtPath(const std::string& path) {
  Ref<NSDate> latest = NSDate::distantPast();
  // Kept in a local so that the array outlives the loop; before C++23 a dereferenced temporary in
  // the range would be destroyed too early.
  const auto candidates = qvFilepathArrayForPath(path);
  for (const auto& candidate : *candidates) {
    const auto date = qvLastChangeDateForFileAtPath(candidate->description());
    if (date && date->timeIntervalSinceReferenceDate() > latest->timeIntervalSinceReferenceDate()) latest = date;
  }
  return latest;
}

bool qvFileExistsAtPath(const std::string& path) {
  // Without this test the empty path would be joined to the working folder and be found.
  if (path.empty()) return false;
  std::filesystem::path absolute(path);
  if (absolute.is_relative()) {
    std::error_code error;
    absolute = std::filesystem::current_path(error) / absolute;
    if (error) return false;
  }
  // Normalising removes "." and ".." beforehand, because they would not match a name in a folder
  // listing.
  return existsWithExactCase(NSPathUtilities::standardizedPath(absolute.lexically_normal().string()));
}

}  // namespace NSFileManager_QVAdditions

namespace NSURL_QVAdditions {

std::string qvURLForFilenameInDirectory(const std::string& filename, int directory) {
  const auto folders =
      NSSearchPathForDirectoriesInDomains(static_cast<NSSearchPathDirectory>(directory), NSUserDomainMask, true);
  if (folders.empty()) return {};
  std::string folder;
  // Components are escaped one by one so that the separators stay plain: "/Users/a b" becomes
  // "/Users/a%20b". The root component is skipped because each name brings its own slash.
  for (const auto& component : NSPathUtilities::pathComponents(folders.back())) {
    if (component != "/") folder += "/" + NSStringPercentEncoding::stringByAddingPercentEncoding(component);
  }
  return "file://" + folder + "/" + NSStringPercentEncoding::stringByAddingPercentEncoding(filename);
}

std::string qvURLInDocumentDirectoryForFilename(const std::string& filename) {
  return qvURLForFilenameInDirectory(filename, NSDocumentDirectory);
}
std::string qvURLInCachesDirectoryForFilename(const std::string& filename) {
  return qvURLForFilenameInDirectory(filename, NSCachesDirectory);
}
std::string qvURLinDownloadsDirectoryForFilename(const std::string& filename) {
  return qvURLForFilenameInDirectory(filename, NSDownloadsDirectory);
}

}  // namespace NSURL_QVAdditions
