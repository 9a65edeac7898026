#pragma once
// A document among the application's resources, or a page to load, titled by its "barTitle".
// Not built yet: the screen says so under its title.

#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIViewController.h"

class QVLocalWebViewController : public UIViewController {
  NS_CLASS(QVLocalWebViewController, UIViewController)
 public:
  // "content": the file name of a document among the resources (kept), or a request to load;
  // "barTitle": the title.
  Ref<QVLocalWebViewController> initWithDictionary(const Ref<NSDictionary>& dictionary);
  const std::string& filename() const { return filename_; }
  void loadView() override;

 private:
  std::string filename_;
};
