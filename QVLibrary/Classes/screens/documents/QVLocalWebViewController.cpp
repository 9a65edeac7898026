#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(QVLocalWebViewController);

Ref<QVLocalWebViewController> QVLocalWebViewController::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  if (!super::init()) return nullptr;
  if (!dictionary) return self<QVLocalWebViewController>();
  if (auto content = dictionary->objectForKey<NSString>("content")) filename_ = content->string();
  if (auto title = dictionary->objectForKey<NSString>("barTitle")) setTitle(title->string());
  return self<QVLocalWebViewController>();
}

void QVLocalWebViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
