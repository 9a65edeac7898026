#pragma once
// A folder of resources. The main bundle is the application's resources/ folder; a named bundle
// is a folder NAME.bundle inside it. Resources are looked up by name and type (extension),
// optionally in a subfolder; a path that is not found is the empty string.

#include <mutex>
#include <string>

#include "Platform/Foundation/NSObject.h"

class NSDictionary;

class NSBundle : public NSObject {
  NS_CLASS(NSBundle, NSObject)
 public:
  // The application's resources: $ORBITRIX_RESOURCES when set; else, once installed, the folder
  // "resources" next to the executable or "../share/orbitrix/resources" beside its folder; else
  // the source tree's resources/. Found once per run.
  static Ref<NSBundle> mainBundle();
  // The folder the main bundle would use now (the rule above, not cached).
  static std::string mainBundlePathFromEnvironment();
  // For tests: the main bundle becomes a bundle of that folder (an empty path: the folder of the
  // rule above again). Answers the previous main bundle's folder.
  static std::string setMainBundlePathForTesting(const std::string& path);
  // The bundle of a folder, the same object for the same folder; nil when the path is no folder.
  static Ref<NSBundle> bundleWithPath(const std::string& path);
  Ref<NSBundle> initWithPath(const std::string& path);

  const std::string& bundlePath() const { return path_; }
  const std::string& resourcePath() const { return path_; }

  // "Units" + "plist" gives ".../Units.plist" when that file exists. The type may be empty when
  // the name carries its extension; a leading dot of the type is ignored.
  std::string pathForResourceOfType(const std::string& name, const std::string& type) const;
  std::string pathForResourceOfTypeInDirectory(const std::string& name, const std::string& type,
                                               const std::string& subpath) const;

  // Whether the path, with symbolic links and "." and ".." resolved, names an existing regular file
  // inside this bundle's folder (what may be shown from a file address).
  bool containsFileAtPath(const std::string& path) const;

  // Info.plist of the bundle, read once (an empty dictionary when it is missing or unreadable).
  Ref<NSDictionary> infoDictionary() const;
  Ref<NSObject> objectForInfoDictionaryKey(const std::string& key) const;
  // CFBundleIdentifier; empty when there is none.
  std::string bundleIdentifier() const;

 private:
  std::string path_;
  mutable std::once_flag infoOnce_;
  mutable Ref<NSDictionary> info_;
};
