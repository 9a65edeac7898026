#pragma once
// A question screen about one application of the catalogue: its about text, "View in Store" and
// "No Thanks", and a "More info" item when the application has a more-information text. The store
// button hands the link to the platform and the screen stays; when there is no link, or nothing
// could open it, an alert says so instead of leaving the user waiting for a store that never comes.

#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "QVLibrary/Classes/screens/catalogue/QVApp.h"
#include "QVLibrary/Classes/screens/questions/QVQuestionViewController.h"

class QVAboutAppViewController : public QVQuestionViewController {
  NS_CLASS(QVAboutAppViewController, QVQuestionViewController)
 public:
  // The title is the entry's name; a nil entry gives an empty screen whose store button opens nothing.
  Ref<QVAboutAppViewController> initWithApp(const Ref<QVApp>& app);
  Ref<QVAboutAppViewController> initWithMyID(int32_t myID);
  // initWithMyID with the integer value of "myID".
  Ref<QVAboutAppViewController> initWithDictionary(const Ref<NSDictionary>& dictionary);

  const Ref<QVApp>& app() const { return app_; }
  std::string appName() const { return app_ ? app_->name() : std::string(); }
  virtual std::string storeLink() const { return app_ ? app_->downloadLink() : std::string(); }
  virtual std::string moreText() const { return "More info"; }

  std::string questionText() const override;
  std::string yesText() const override { return "View in Store"; }
  std::string noText() const override { return "No Thanks"; }

  void setupRightItem();
  // Pushes a text page titled moreText with the more-information text, when there is one.
  void moreInfoButtonPressed();
  // Opens the store link; the screen stays.
  void yesButtonPressed() override;
  void noThanksButtonPressed();
  // Asks the platform to open the link; an alert titled "Cannot open link" tells when there is no
  // link or the link could not be handed on.
  void openLinkWithPath(const std::string& link);

 private:
  Ref<QVApp> app_;
};
