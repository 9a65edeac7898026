#pragma once
// A screen made from a creation dictionary, which it keeps; its title is the dictionary's
// "barTitle" when there is one. It keeps the platform from adjusting scroll-view insets by itself.

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIViewController.h"

class QVDictionaryDrivenViewController : public UIViewController {
  NS_CLASS(QVDictionaryDrivenViewController, UIViewController)
 public:
  Ref<QVDictionaryDrivenViewController> initWithDictionary(const Ref<NSDictionary>& dictionary);

  const Ref<NSDictionary>& creationDictionary() const { return creationDictionary_; }
  // The two landscape orientations.
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override;

 private:
  Ref<NSDictionary> creationDictionary_;
};
