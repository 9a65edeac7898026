#pragma once
// Finds resources through an ordered list of bundles: the main bundle, the library's own bundle
// "QVLibraryResources" when it is there, the bundles the application delegate names, then the
// bundles added later. The first bundle that has a resource gives it. The list only grows.

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSBundle.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"

class UIImage;

// An application delegate that wants its own bundles searched answers their names.
class QVBundleNameProviding {
 public:
  virtual ~QVBundleNameProviding() = default;
  virtual Ref<NSArray> qvBundleNameArray() const = 0;
};

class QVResourceFinder : public QVNamedObject {
  NS_CLASS(QVResourceFinder, QVNamedObject)
 public:
  static Ref<QVResourceFinder> sharedInstance();

  // The list for the main bundle and, when the application delegate provides them, its bundles.
  Ref<QVNamedObject> init() override;
  // The same for a given main bundle and bundle names (nil for none).
  Ref<QVResourceFinder> initWithMainBundleBundleNames(const Ref<NSBundle>& mainBundle, const Ref<NSArray>& bundleNames);

  const Ref<NSMutableArray>& bundleArray() const { return bundleArray_; }
  // Appends a bundle; nil is not added.
  void addBundle(const Ref<NSBundle>& bundle);
  // The finder's own answer: no names.
  virtual Ref<NSArray> qvBundleNameArray() const { return nullptr; }

  // The path that the first bundle of the list gives; empty when no bundle has the resource.
  std::string pathForResourceOfTypeInList(const std::string& name, const std::string& type) const;
  // Through the shared finder.
  static std::string pathForResourceOfType(const std::string& name, const std::string& type);
  static std::string pathForResourceBackupNameOfType(const std::string& name, const std::string& backupName,
                                                     const std::string& type);

  // The named image of the main bundle, else the one inside the library bundle, else an image file
  // of that name (PNG or SVG) anywhere in the list; nil when none.
  Ref<UIImage> imageNamed(const std::string& name) const;
  Ref<UIImage> imageNamedWithBackup(const std::string& name, const std::string& backupName) const;

 private:
  Ref<NSMutableArray> bundleArray_ = NSMutableArray::array();
};
