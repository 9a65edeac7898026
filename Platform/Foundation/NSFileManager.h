#pragma once
// The file-system queries and changes the system makes: existence, folders, removal, listing.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class NSData;
class NSDictionary;

// Keys and values of an item's attributes.
inline constexpr const char* NSFileModificationDate = "NSFileModificationDate";
inline constexpr const char* NSFileSize = "NSFileSize";
inline constexpr const char* NSFileType = "NSFileType";
inline constexpr const char* NSFileTypeRegular = "NSFileTypeRegular";
inline constexpr const char* NSFileTypeDirectory = "NSFileTypeDirectory";
inline constexpr const char* NSFileTypeSymbolicLink = "NSFileTypeSymbolicLink";
inline constexpr const char* NSFileTypeUnknown = "NSFileTypeUnknown";

class NSFileManager : public NSObject {
  NS_CLASS(NSFileManager, NSObject)
 public:
  static Ref<NSFileManager> defaultManager();

  bool fileExistsAtPath(const std::string& path) const;
  bool fileExistsAtPathIsDirectory(const std::string& path, bool* isDirectory) const;
  // With intermediates, missing parents are made and an existing folder is success; without,
  // the parent must exist and the folder must not.
  bool createDirectoryAtPathWithIntermediateDirectories(const std::string& path, bool intermediates) const;
  // Removes a file, or a folder with everything in it; a symbolic link is removed, not followed.
  // Removing what does not exist fails.
  bool removeItemAtPath(const std::string& path) const;
  // The names in a folder (no "." or ".."), sorted so that every walk is the same; nothing when
  // the path is not a readable folder.
  std::optional<std::vector<std::string>> contentsOfDirectoryAtPath(const std::string& path) const;
  // Seconds since 1970 of the item's last change; nothing when it does not exist.
  std::optional<double> modificationTimeOfItemAtPath(const std::string& path) const;
  // NSFileModificationDate (NSDate), NSFileSize (NSNumber) and NSFileType of an item (a link
  // itself, not what it points to); nil when it does not exist.
  Ref<NSDictionary> attributesOfItemAtPath(const std::string& path) const;
  // The contents of a regular file; nil when it cannot be read.
  Ref<NSData> contentsAtPath(const std::string& path) const;
  // Writes a file atomically (empty for nil data); whether it now holds the bytes.
  bool createFileAtPathContents(const std::string& path, const Ref<NSData>& data) const;
};
