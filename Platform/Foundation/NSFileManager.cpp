/*
 * Answers file-system questions and makes changes through POSIX calls and std::filesystem,
 * reporting failure in the return value. The manager keeps no state of its own, so calls need no
 * order and each one looks at the disk afresh. Whole-file reads and writes go through
 * NSAtomicFile, and the two NSData file methods are defined here because they share that path.
 */
#include "Platform/Foundation/NSFileManager.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSPropertyListLimits.h"
#include "Platform/Foundation/NSString.h"

// The instance is made on the first call and shared from then on; C++ makes that first
// initialisation thread-safe.
Ref<NSFileManager> NSFileManager::defaultManager() {
  static const Ref<NSFileManager> manager = alloc<NSFileManager>();
  return manager;
}

bool NSFileManager::fileExistsAtPath(const std::string& path) const {
  return fileExistsAtPathIsDirectory(path, nullptr);
}

// stat follows symbolic links, so a link to a folder counts as a folder and a dangling link as
// missing. A non-null isDirectory is written in either case, and becomes false when nothing
// exists.
bool NSFileManager::fileExistsAtPathIsDirectory(const std::string& path, bool* isDirectory) const {
  struct stat info {};
  bool exists = !path.empty() && ::stat(path.c_str(), &info) == 0;
  if (isDirectory) *isDirectory = exists && S_ISDIR(info.st_mode);
  return exists;
}

bool NSFileManager::createDirectoryAtPathWithIntermediateDirectories(const std::string& path,
                                                                     bool intermediates) const {
  if (path.empty()) return false;
  std::error_code error;
  // create_directory returns false without an error when the folder is already there, so both the
  // result and the error are needed.
  if (!intermediates) return std::filesystem::create_directory(path, error) && !error;
  std::filesystem::create_directories(path, error);
  bool isDirectory = false;
  // create_directories also returns false when there was nothing to make, so its result is ignored
  // and the path is checked on disk instead.
  return !error && fileExistsAtPathIsDirectory(path, &isDirectory) && isDirectory;
}

bool NSFileManager::removeItemAtPath(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code error;
  auto removed = std::filesystem::remove_all(path, error);
  // remove_all counts what it deleted: 0 means nothing was there, and the largest uintmax_t means
  // an error, which would otherwise pass the "> 0" test.
  return !error && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

std::optional<std::vector<std::string>> NSFileManager::contentsOfDirectoryAtPath(const std::string& path) const {
  DIR* folder = ::opendir(path.c_str());
  if (!folder) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(folder)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(folder);
  // readdir gives names in whatever order the file system keeps them.
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<double> NSFileManager::modificationTimeOfItemAtPath(const std::string& path) const {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
}

Ref<NSDictionary> NSFileManager::attributesOfItemAtPath(const std::string& path) const {
  struct stat info {};
  // lstat describes a link itself, whereas modificationTimeOfItemAtPath uses stat and reports the
  // time of the link's target.
  if (path.empty() || ::lstat(path.c_str(), &info) != 0) return nullptr;
  const char* type = S_ISREG(info.st_mode)   ? NSFileTypeRegular
                     : S_ISDIR(info.st_mode) ? NSFileTypeDirectory
                     : S_ISLNK(info.st_mode) ? NSFileTypeSymbolicLink
                                             : NSFileTypeUnknown;
  // Whole seconds and nanoseconds are joined: 10 s and 500000000 ns give 10.5.
  double changed = static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
  auto attributes = NSMutableDictionary::dictionary();
  attributes->setObjectForKey(NSDate::dateWithTimeIntervalSince1970(changed), NSFileModificationDate);
  attributes->setObjectForKey(NSNumber::numberWithUnsignedLongLong(static_cast<unsigned long long>(info.st_size)),
                              NSFileSize);
  attributes->setObjectForKey(NSString::stringWithString(type), NSFileType);
  return attributes;
}

// The largest file read whole into memory; the system's own files are far smaller.
static constexpr std::size_t kMaxContents = NSPropertyListLimits::kMaxBytes;

Ref<NSData> NSFileManager::contentsAtPath(const std::string& path) const {
  auto bytes = NSAtomicFile::readBytes(path, kMaxContents);
  return bytes ? NSData::dataWithString(*bytes) : nullptr;
}

bool NSFileManager::createFileAtPathContents(const std::string& path, const Ref<NSData>& data) const {
  return NSAtomicFile::writeBytes(path, data ? data->string() : std::string());
}

Ref<NSData> NSData::dataWithContentsOfFile(const std::string& path) {
  return NSFileManager::defaultManager()->contentsAtPath(path);
}

// The unnamed flag is not read, so both of its values take the same NSAtomicFile route.
bool NSData::writeToFileAtomically(const std::string& path, bool) const {
  return NSAtomicFile::writeBytes(path, std::string_view(reinterpret_cast<const char*>(bytes()), length()));
}
