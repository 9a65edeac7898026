/*
 * Puts debugging pictures and names onto live views. The naming methods end in a recursive walk
 * from a window: one covers each of the application's windows, while those taking extra
 * information start from the key window alone. Images are kept in a list indexed by slot, which
 * both placing and clearing them use, so a slot number keeps its meaning after its view leaves the
 * screen.
 */
#include "QVLibrary/Classes/foundation/QVDebugViewAids.h"

#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/NSDictionary_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions_Debugging.h"

Ref<QVDebugViewAids> QVDebugViewAids::shared() {
  static Ref<QVDebugViewAids> aids = alloc<QVDebugViewAids>();
  return aids;
}

void QVDebugViewAids::CGRectLogWithMessage(CGRect r, const std::string& message) {
  QVLogOutput::writeSystemLog(
      NSStringWithFormat("%@ %g %g %g %g", message, r.origin.x, r.origin.y, r.size.width, r.size.height));
}

void QVDebugViewAids::nameAllViews() {
  for (const auto& w : UIApplication::sharedApplication()->windows()) UIView_QVAdditions::qvRecursivelyNameSubviews(w);
}

void QVDebugViewAids::nameAllViewsWithInfoDictionary(const Ref<NSDictionary>& info) {
  if (auto w = UIApplication::sharedApplication()->keyWindow())
    UIView_QVAdditions::qvRecursivelyNameSubviewsWithInfoDictionary(w, info);
}

void QVDebugViewAids::nameViewsWithInfoString(const std::string& text) {
  // The text is parsed after the word "frame", so "x" reaches the parser as "frame x".
  nameAllViewsWithInfoDictionary(
      NSDictionary_QVAdditions::qvDictionaryWithString(NSStringWithFormat("frame %@", text)));
}

void QVDebugViewAids::inspectImageSlotOrigin(const Ref<UIImage>& image, std::size_t slot, CGPoint origin) {
  // A slot already listed only loses its view from the screen. A new one is reached by filling the
  // gap with zero-size placeholders, so no entry is null: slot 2 on an empty list adds entries 0,
  // 1 and 2.
  if (slot < inspectImageViews_.size()) {
    inspectImageViews_[slot]->removeFromSuperview();
  } else {
    while (inspectImageViews_.size() <= slot) inspectImageViews_.push_back(alloc<UIView>()->initWithFrame(CGRectZero));
  }
  if (!image) return;
  auto view = alloc<UIImageView>()->initWithImage(image);
  inspectImageViews_[slot] = view;
  if (auto w = UIApplication::sharedApplication()->keyWindow()) w->addSubview(view);
  // The image view's own size is kept; only its position comes from the caller.
  CGSize s = view->frame().size;
  view->setFrame(CGRectMake(origin.x, origin.y, s.width, s.height));
}

void QVDebugViewAids::removeInspectImages() {
  // The entries stay in the list, so slot numbers remain valid for later images.
  for (const auto& v : inspectImageViews_) v->removeFromSuperview();
}

void QVDebugViewAids::debugMenuItemSelected(const std::string&) {
  // Asking for the view of a controller that has not loaded it would load it just to remove it.
  if (debugMenu_ && debugMenu_->isViewLoaded()) debugMenu_->view()->removeFromSuperview();
  debugMenu_.reset();
}
