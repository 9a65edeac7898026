/*
 * Keeps the creation dictionary and takes the title from it once the base initializer has
 * succeeded, so a subclass that calls this initializer first can then read its own keys.
 */
#include "QVLibrary/Classes/screens/documents/QVDictionaryDrivenViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(QVDictionaryDrivenViewController);

Ref<QVDictionaryDrivenViewController> QVDictionaryDrivenViewController::initWithDictionary(
    const Ref<NSDictionary>& dictionary) {
  if (!super::initWithNibNameBundle("", nullptr)) return nullptr;
  creationDictionary_ = dictionary;
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(self<UIViewController>(), false);
  // A null dictionary still gives a working screen, one whose title is left alone.
  if (dictionary) {
    if (auto title = dictionary->objectForKey<NSString>("barTitle")) setTitle(title->string());
  }
  return self<QVDictionaryDrivenViewController>();
}

UIInterfaceOrientationMask QVDictionaryDrivenViewController::supportedInterfaceOrientations() const {
  return UIInterfaceOrientationMaskLandscape;
}
