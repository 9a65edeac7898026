/*
 * Turns a catalogue entry into a question screen and carries out its buttons. The dictionary
 * initializer reads a number and passes it to the number initializer, which looks up the entry and
 * passes it to initWithApp, where the state is set. The store button goes through the virtual
 * storeLink to openLinkWithPath, so a subclass can change the link without touching the opening or
 * its alerts.
 */
#include "QVLibrary/Classes/screens/catalogue/QVAboutAppViewController.h"

#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"

NS_REGISTER_CLASS(QVAboutAppViewController);

namespace {
void showCannotOpenAlert(const std::string& message) {
  auto alert = alloc<UIAlertView>()->initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(
      "Cannot open link", message, Weak<UIAlertViewDelegate>(), "OK", {});
  if (alert) alert->show();
}
}  // namespace

Ref<QVAboutAppViewController> QVAboutAppViewController::initWithApp(const Ref<QVApp>& app) {
  if (!super::init()) return nullptr;
  // Stored before the title is set, since appName reads it.
  app_ = app;
  setTitle(appName());
  if (app_) {
    // A missing text and an empty one both leave the bar without the item.
    if (auto more = app_->moreInfoText(); more && !more->empty()) setupRightItem();
  }
  return self<QVAboutAppViewController>();
}

Ref<QVAboutAppViewController> QVAboutAppViewController::initWithMyID(int32_t myID) {
  return initWithApp(QVApp::appWithMyID(myID));
}

Ref<QVAboutAppViewController> QVAboutAppViewController::initWithDictionary(const Ref<NSDictionary>& dictionary) {
  int32_t myID = 0;
  if (dictionary) {
    // A number is tried first, then text, so 7 and "7" both give 7; a missing dictionary or key
    // leaves 0.
    if (auto number = dictionary->objectForKey<NSNumber>("myID")) {
      myID = number->intValue();
    } else if (auto text = dictionary->objectForKey<NSString>("myID")) {
      myID = text->intValue();
    }
  }
  return initWithMyID(myID);
}

std::string QVAboutAppViewController::questionText() const {
  if (!app_) return {};
  return app_->aboutText().value_or(std::string());
}

void QVAboutAppViewController::setupRightItem() {
  // The screen's navigation item holds the button, so the action refers back weakly; a strong
  // capture would close a cycle and keep the screen alive.
  auto weakSelf = this->weakSelf<QVAboutAppViewController>();
  auto item = alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      moreText(), UIBarButtonItemStylePlain, self<NSObject>(), [weakSelf](const Ref<UIBarButtonItem>&) {
        if (auto me = weakSelf.lock()) me->moreInfoButtonPressed();
      });
  navigationItem()->setRightBarButtonItem(item);
}

void QVAboutAppViewController::moreInfoButtonPressed() {
  if (!app_) return;
  // The file is read again here, so the check made at set-up is repeated before the text is
  // dereferenced.
  auto more = app_->moreInfoText();
  if (!more || more->empty()) return;
  auto page = alloc<QVTextTableViewController>()->init();
  page->setTitle(moreText());
  page->setText(*more);
  if (auto navigation = navigationController()) navigation->pushViewControllerAnimated(page, true);
}

void QVAboutAppViewController::yesButtonPressed() { openLinkWithPath(storeLink()); }

void QVAboutAppViewController::noThanksButtonPressed() {
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void QVAboutAppViewController::openLinkWithPath(const std::string& link) {
  if (link.empty()) {
    showCannotOpenAlert("There is no store page for this application.");
    return;
  }
  // The alert's message is the link itself, so the user can see what failed to open.
  if (!UIApplication::sharedApplication()->openURL(link)) showCannotOpenAlert(link);
}
