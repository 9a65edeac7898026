#pragma once
// The debugging aids of the shared debug object that work on views: logging rectangles, naming
// every view, pictures of images laid over the window by slot, and the debug menu's answer.

#include <string>
#include <vector>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/QVDebugMenuViewController.h"

class QVDebugViewAids : public NSObject, public QVDebugMenuViewControllerDelegate {
  NS_CLASS(QVDebugViewAids, NSObject)
 public:
  // Lives beside the shared debug object for the whole run.
  static Ref<QVDebugViewAids> shared();

  // System log line "message x y width height".
  static void CGRectLogWithMessage(CGRect rect, const std::string& message);
  void nameAllViews();
  void nameAllViewsWithInfoDictionary(const Ref<NSDictionary>& info);
  void nameViewsWithInfoString(const std::string& text);

  // Shows the image over the key window at the origin in its slot, replacing what the slot held;
  // without an image the slot's old view stays listed, off screen.
  void inspectImageSlotOrigin(const Ref<UIImage>& image, std::size_t slot, CGPoint origin);
  void removeInspectImages();
  std::vector<Ref<UIView>>& inspectImageViewArray() { return inspectImageViews_; }

  void showDebugMenu() {}
  Ref<QVDebugMenuViewController> debugMenuViewController() const { return debugMenu_; }
  void setDebugMenuViewController(const Ref<QVDebugMenuViewController>& c) { debugMenu_ = c; }
  void debugMenuItemSelected(const std::string& item) override;

 private:
  std::vector<Ref<UIView>> inspectImageViews_;
  Ref<QVDebugMenuViewController> debugMenu_;
};
