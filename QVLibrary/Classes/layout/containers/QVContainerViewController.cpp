/*
 * Shows a view tree described by a dictionary. The dictionary is stored at initialisation, and
 * nothing is built until loadView hands it to the factory. Once loaded, the root view is sized to
 * the screen.
 */
#include "QVLibrary/Classes/layout/containers/QVContainerViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVResourceNames.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/containers/QVContainerView.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVContainerViewController);

Ref<QVContainerViewController> QVContainerViewController::initWithMutableDictionary(
    const Ref<NSDictionary>& dictionary) {
  if (!super::init()) return nullptr;
  // The reference is kept, not a copy, so changes the caller makes before loadView show in the
  // view.
  dictionary_ = dictionary;
  return self<QVContainerViewController>();
}

Ref<QVContainerViewController> QVContainerViewController::initWithPlist(const std::string& name) {
  Ref<NSDictionary> dictionary;
  if (QVResourceNames::isSafeResourceName(name)) {
    const std::string path = QVResourceFinder::pathForResourceOfType(name, "plist");
    // A refused name, an empty path and an unreadable file all leave the dictionary null.
    // Initialisation still goes on, and loadView supplies the plain view.
    if (const auto read = path.empty() ? nullptr : NSDictionary::dictionaryWithContentsOfFile(path))
      dictionary = cast<NSDictionary>(read->mutableCopy());
  }
  return initWithMutableDictionary(dictionary);
}

void QVContainerViewController::loadView() {
  // The root has no parent view, hence the null.
  auto root = QVContainerViewFactory::newViewWithParentDictionary(nullptr, dictionary_);
  if (!root) root = alloc<QVContainerView>()->initWithParentDictionary(nullptr, nullptr);
  setView(root);
}

void QVContainerViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  const CGSize screen = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication());
  // This replaces any "frame" the dictionary gave the root view; the frames of its sub-views are
  // not touched here.
  view()->setFrame(CGRectMake(0, 0, screen.width, screen.height));
}

bool QVContainerViewController::shouldAutorotateToInterfaceOrientation(long orientation) const {
  return orientation == UIInterfaceOrientationLandscapeLeft || orientation == UIInterfaceOrientationLandscapeRight;
}
