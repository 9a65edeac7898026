#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(QVLocalWebViewController);
// Screens that open documents make this one by name (a reference page's links, for example).
NS_REGISTER_ACTION(QVLocalWebViewController,
                   "initWithDictionary:", [](QVLocalWebViewController& screen, const Ref<NSObject>& dictionary) {
                     return screen.initWithDictionary(cast<NSDictionary>(dictionary));
                   });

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
