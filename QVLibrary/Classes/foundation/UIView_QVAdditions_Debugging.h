#pragma once
// Aids for finding faults in view trees: descriptions, debugging names, colours and pictures of
// views. They exist to be called while debugging.

#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIView.h"

namespace UIView_QVAdditions {

// The description up to the first "; layer =" (the whole text when it has none).
std::string qvDescriptionWithoutLayer(const Ref<UIView>& v);
std::string qvRecursiveDescriptionWithPrefix(const Ref<UIView>& v, const std::string& prefix);
std::string qvRecursiveDescription(const Ref<UIView>& v);
// The debugging name and the frame, then any accessibility texts that are set.
std::string qvBriefDescription(const Ref<UIView>& v);
// The brief description; scroll views add their offset, insets and margins.
std::string qvStringForLoggingWithInfoDictionary(const Ref<UIView>& v, const Ref<NSDictionary>& info);
// Gives every view of the subtree a debugging name; a "name" entry restricts the naming to the
// subtrees under the first views whose names begin with it. Answers the texts built, one a line.
std::string qvRecursivelyNameSubviewsWithPrefixInfoDictionary(const Ref<UIView>& v, const std::string& prefix,
                                                              const Ref<NSDictionary>& info);
std::string qvRecursivelyNameSubviewsWithInfoDictionary(const Ref<UIView>& v, const Ref<NSDictionary>& info);
std::string qvRecursivelyNameSubviews(const Ref<UIView>& v);
void qvSetDebugBackgroundColor(const Ref<UIView>& v);
void qvRecursivelySetDebugBackgroundColor(const Ref<UIView>& v);
// The view and its subviews drawn into an image of its bounds at the screen's scale.
Ref<UIImage> qvImageWithContentsIncludingSubviews(const Ref<UIView>& v);
std::string qvWriteToDesktopRemoveStatusBar(const Ref<UIView>& v, const std::string& name, bool removeStatusBar);
// The first subview of the view's window; none when it has none.
Ref<UIView> qvLayoutContainerView(const Ref<UIView>& v);

}  // namespace UIView_QVAdditions
