#pragma once
// A test's own main bundle with a library resource bundle inside it, written file by file, and a
// fresh shared resource finder over it; the real main bundle and finder come back afterwards.

#include <optional>
#include <string>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"
#include "tests/support/ScopedMainBundle.h"
#include "tests/support/ScratchFolder.h"

class LibraryResourcesFixture {
 public:
  LibraryResourcesFixture()
      : bundle_(folder_.path()),
        previousFinder_(QVNamedObject::sharedInstanceDictionary()->objectForKey("QVResourceFinder")) {
    useFreshResourceFinder();
  }
  ~LibraryResourcesFixture() {
    auto registry = QVNamedObject::sharedInstanceDictionary();
    if (previousFinder_) {
      registry->setObjectForKey(previousFinder_, "QVResourceFinder");
    } else {
      registry->removeObjectForKey("QVResourceFinder");
    }
  }
  LibraryResourcesFixture(const LibraryResourcesFixture&) = delete;
  LibraryResourcesFixture& operator=(const LibraryResourcesFixture&) = delete;

  // A file of the main bundle, or (library) of the library bundle inside it.
  void writeMain(const std::string& name, const std::string& contents) { folder_.write(name, contents); }
  void writeLibrary(const std::string& name, const std::string& contents) {
    folder_.write("QVLibraryResources.bundle/" + name, contents);
  }
  // A PNG of that many pixels across (one high), so a test can tell which file an image came from.
  void writeLibraryImage(const std::string& name, size_t width) {
    auto context =
        CGBitmapContextCreate(nullptr, width, 1, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
    auto png = CGImagePNGData(CGBitmapContextCreateImage(context));
    writeLibrary(name + ".png", png.value_or(""));
  }
  // The finder is made when the library bundle exists, so call this after writing the first file.
  void useFreshResourceFinder() {
    QVNamedObject::sharedInstanceDictionary()->setObjectForKey(
        alloc<QVResourceFinder>()->initWithMainBundleBundleNames(NSBundle::mainBundle(), nullptr), "QVResourceFinder");
  }
  const ScratchFolder& folder() const { return folder_; }

 private:
  ScratchFolder folder_;
  ScopedMainBundle bundle_;
  Ref<NSObject> previousFinder_;
};
