/*
 * Locates folders of resources and turns resource names into paths of existing files. The main
 * bundle is made on the first call of mainBundle and kept in a slot that
 * setMainBundlePathForTesting replaces, while bundles of other folders come from a table keyed by
 * standardized path. Lookups join path_ with the name asked for and answer the empty string when
 * nothing is there. The bundle's Info.plist is read at the first question about it and kept in
 * that object.
 */
#include "Platform/Foundation/NSBundle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <map>
#include <string_view>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSFileManager.h"
#include "Platform/Foundation/NSPathUtilities.h"
#include "Platform/Foundation/NSString.h"

namespace {
bool isFolder(const std::string& path) {
  bool folder = false;
  return NSFileManager::defaultManager()->fileExistsAtPathIsDirectory(path, &folder) && folder;
}

std::string executableFolder() {
  char buffer[PATH_MAX];
  // readlink writes no terminating zero, so the string is built from the count n and not from the
  // buffer alone.
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  return NSPathUtilities::stringByDeletingLastPathComponent(std::string(buffer, static_cast<std::size_t>(n)));
}
}  // namespace

std::string NSBundle::mainBundlePathFromEnvironment() {
  using NSPathUtilities::stringByAppendingPathComponent;
  // A variable that is set but empty counts as unset. The folder named here is taken without
  // checking that it exists, unlike the two candidates below.
  if (const char* set = std::getenv("ORBITRIX_RESOURCES"); set && *set) return NSPathUtilities::standardizedPath(set);
  if (std::string exe = executableFolder(); !exe.empty()) {
    for (const char* relative : {"resources", "../share/orbitrix/resources"}) {
      std::string candidate = stringByAppendingPathComponent(exe, relative);
      if (isFolder(candidate)) return candidate;
    }
  }
  return ORBITRIX_SOURCE_RESOURCES;
}

namespace {
Ref<NSBundle>& mainBundleSlot() {
  static Ref<NSBundle> main;
  return main;
}
}  // namespace

Ref<NSBundle> NSBundle::mainBundle() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The main bundle exists even before its folder does, so that lookups in it simply fail.
    auto bundle = alloc<NSBundle>();
    bundle->path_ = mainBundlePathFromEnvironment();
    mainBundleSlot() = bundle;
  });
  return mainBundleSlot();
}

std::string NSBundle::setMainBundlePathForTesting(const std::string& path) {
  // Asking for the main bundle first makes its one-time set-up run now; otherwise a later first
  // call of mainBundle would overwrite the bundle stored here.
  const std::string previous = mainBundle()->bundlePath();
  auto bundle = alloc<NSBundle>();
  bundle->path_ = path.empty() ? mainBundlePathFromEnvironment() : NSPathUtilities::standardizedPath(path);
  mainBundleSlot() = bundle;
  return previous;
}

Ref<NSBundle> NSBundle::bundleWithPath(const std::string& path) {
  static std::mutex lock;
  static std::map<std::string, Ref<NSBundle>> bundles;
  std::string key = NSPathUtilities::standardizedPath(path);
  std::lock_guard<std::mutex> guard(lock);
  if (auto found = bundles.find(key); found != bundles.end()) return found->second;
  auto bundle = alloc<NSBundle>()->initWithPath(key);
  // Only successes are kept, so a folder that is created after a failed call is found by the next
  // one.
  if (bundle) bundles.emplace(key, bundle);
  return bundle;
}

Ref<NSBundle> NSBundle::initWithPath(const std::string& path) {
  if (!super::init() || !isFolder(path)) return nullptr;
  path_ = NSPathUtilities::standardizedPath(path);
  return self<NSBundle>();
}

std::string NSBundle::pathForResourceOfType(const std::string& name, const std::string& type) const {
  return pathForResourceOfTypeInDirectory(name, type, "");
}

std::string NSBundle::pathForResourceOfTypeInDirectory(const std::string& name, const std::string& type,
                                                       const std::string& subpath) const {
  using NSPathUtilities::stringByAppendingPathComponent;
  if (name.empty() || path_.empty()) return "";
  // "plist" and ".plist" both lead to "Units.plist" for the name "Units"; a type of just "."
  // leaves the name without an extension.
  std::string extension = !type.empty() && type[0] == '.' ? type.substr(1) : type;
  std::string file = extension.empty() ? name : name + "." + extension;
  std::string candidate = stringByAppendingPathComponent(stringByAppendingPathComponent(path_, subpath), file);
  return NSFileManager::defaultManager()->fileExistsAtPath(candidate) ? candidate : "";
}

bool NSBundle::containsFileAtPath(const std::string& path) const {
  if (path.empty() || path_.empty()) return false;
  char resolvedFile[PATH_MAX];
  char resolvedFolder[PATH_MAX];
  // Both paths are resolved, so a link is judged by where it leads. realpath fails for a path that
  // does not exist, which answers false.
  if (!realpath(path.c_str(), resolvedFile) || !realpath(path_.c_str(), resolvedFolder)) return false;
  std::string folder = resolvedFolder;
  // The closing slash makes the prefix end at a folder name: without it "/a/res" would also match
  // "/a/resources/x".
  if (folder.empty() || folder.back() != '/') folder += '/';
  struct stat info {};
  return std::string_view(resolvedFile).starts_with(folder) && stat(resolvedFile, &info) == 0 && S_ISREG(info.st_mode);
}

Ref<NSDictionary> NSBundle::infoDictionary() const {
  std::call_once(infoOnce_, [this] {
    std::string path = NSPathUtilities::stringByAppendingPathComponent(path_, "Info.plist");
    info_ = NSDictionary::dictionaryWithContentsOfFile(path);
    // With an empty dictionary in place of a missing one, the methods below can use the result
    // without a null check.
    if (!info_) info_ = NSDictionary::dictionary();
  });
  return info_;
}

Ref<NSObject> NSBundle::objectForInfoDictionaryKey(const std::string& key) const {
  return infoDictionary()->objectForKey(std::string_view(key));
}

std::string NSBundle::bundleIdentifier() const {
  auto identifier = infoDictionary()->objectForKey<NSString>("CFBundleIdentifier");
  return identifier ? identifier->string() : "";
}
