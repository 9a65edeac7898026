/*
 * Builds an ordered list of bundles and searches it for resource paths and images. Initialization
 * adds the main bundle, the library's bundle and then the named ones, finding each named bundle
 * through the list built so far; the order therefore settles both which bundle wins and which can
 * be found. The static path methods use the shared finder, while image lookup tries the image
 * class's own search by name before it walks the list.
 */
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIImage.h"

NS_REGISTER_CLASS(QVResourceFinder);

namespace {
const char* const kLibraryBundleName = "QVLibraryResources";
}

Ref<QVResourceFinder> QVResourceFinder::sharedInstance() { return sharedInstanceOf<QVResourceFinder>(); }

Ref<QVNamedObject> QVResourceFinder::init() {
  Ref<NSArray> names;
  const auto application = UIApplication::sharedApplication();
  // A dynamic_cast of a null pointer gives null, so a missing application, a missing delegate and
  // a delegate without this interface all leave the names nil.
  if (const auto* provider =
          dynamic_cast<const QVBundleNameProviding*>(application ? application->delegate().get() : nullptr))
    names = provider->qvBundleNameArray();
  return initWithMainBundleBundleNames(NSBundle::mainBundle(), names);
}

Ref<QVResourceFinder> QVResourceFinder::initWithMainBundleBundleNames(const Ref<NSBundle>& mainBundle,
                                                                      const Ref<NSArray>& bundleNames) {
  super::init();
  // Starting from a new list keeps a repeated initialization from adding the bundles twice.
  bundleArray_ = NSMutableArray::array();
  addBundle(mainBundle);
  if (mainBundle) {
    const std::string library = mainBundle->pathForResourceOfType(kLibraryBundleName, "bundle");
    if (!library.empty()) addBundle(NSBundle::bundleWithPath(library));
  }
  if (bundleNames) {
    for (const auto& name : *bundleNames) {
      // The search includes bundles added in earlier rounds, so a bundle stored inside another
      // named one is found only if its container comes first. A name that is not found is skipped
      // without a report.
      const std::string path = pathForResourceOfTypeInList(name->description(), "bundle");
      if (!path.empty()) addBundle(NSBundle::bundleWithPath(path));
    }
  }
  return self<QVResourceFinder>();
}

void QVResourceFinder::addBundle(const Ref<NSBundle>& bundle) {
  if (bundle) bundleArray_->addObject(bundle);
}

std::string QVResourceFinder::pathForResourceOfTypeInList(const std::string& name, const std::string& type) const {
  for (const auto& object : *bundleArray_) {
    const auto bundle = cast<NSBundle>(object);
    if (!bundle) continue;
    std::string path = bundle->pathForResourceOfType(name, type);
    // An empty path means that this bundle lacks the resource, and the search moves to the next
    // one.
    if (!path.empty()) return path;
  }
  return {};
}

std::string QVResourceFinder::pathForResourceOfType(const std::string& name, const std::string& type) {
  const auto finder = sharedInstance();
  return finder ? finder->pathForResourceOfTypeInList(name, type) : std::string();
}

std::string QVResourceFinder::pathForResourceBackupNameOfType(const std::string& name, const std::string& backupName,
                                                              const std::string& type) {
  // The backup name is tried only after every bundle has failed for the first name, so a match in
  // the last bundle still beats a backup in the first.
  std::string path = pathForResourceOfType(name, type);
  return path.empty() ? pathForResourceOfType(backupName, type) : path;
}

Ref<UIImage> QVResourceFinder::imageNamed(const std::string& name) const {
  if (auto image = UIImage::imageNamed(name)) return image;
  // For "star" this asks for "QVLibraryResources.bundle/star".
  if (auto image =
          UIImage::imageNamed(NSStringWithFormat("%@/%@", NSStringWithFormat("%@.bundle", kLibraryBundleName), name)))
    return image;
  // Then an image file of that name (PNG or SVG, a scale variant first) in any bundle of the list,
  // so that images of a bundle the application added (its image bundle) are found too.
  for (const auto& object : *bundleArray_) {
    if (auto image = UIImage::imageNamedInBundle(name, cast<NSBundle>(object))) return image;
  }
  return nullptr;
}

Ref<UIImage> QVResourceFinder::imageNamedWithBackup(const std::string& name, const std::string& backupName) const {
  // As with paths, the first name goes through the whole search, list included, before the backup
  // name gets its turn.
  auto image = imageNamed(name);
  return image ? image : imageNamed(backupName);
}
