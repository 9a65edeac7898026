#pragma once
// Builds view trees from property-list dictionaries: each dictionary names its view's class under
// "class" and gives its frame, background and sub-views. Only classes registered as container-view
// classes can be made, so data names no other class; each is made by the first initialiser it has
// of initWithParentDictionary, initWithDictionary and initQVWithDictionary. Only the first kind
// places itself in its parent.
//
// Every view made writes one "-" to standard output, as a mark of progress.

#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"

class UIView;

namespace QVContainerViewClasses {
// Enters a view class under its name; a later entry for the same name replaces the earlier one.
bool registerClass(const std::string& className, QVDictionaryObjectMaker maker);
bool isRegistered(const std::string& className);
// The maker of a registered class; none for any other name.
const QVDictionaryObjectMaker* makerNamed(const std::string& className);
}  // namespace QVContainerViewClasses

// In the class's own source file: QV_REGISTER_CONTAINER_VIEW_CLASS(QVContainerView);
#define QV_REGISTER_CONTAINER_VIEW_CLASS(Name)                                                   \
  [[maybe_unused]] static const bool NS_REGISTRY_CONCAT(orbitrixContainerViewClass_, __LINE__) = \
      ::QVContainerViewClasses::registerClass(Name::staticClassName(), ::QVCreatableClasses::makerFor<Name>())

class QVContainerViewFactory : public NSObject {
  NS_CLASS(QVContainerViewFactory, NSObject)
 public:
  // A new view of the class named under "class"; none, after the soft-assertion line, when there
  // is no name, the class is not a registered container-view class, or it makes nothing.
  static Ref<UIView> newViewWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);
  // The view of the dictionary under the key of the container's creation dictionary, added to the
  // container; the soft-assertion line when the container or the new view is missing.
  static Ref<UIView> createSubviewOfViewWithKey(const Ref<UIView>& container, const std::string& key);
  // The common setup: the view moves under the parent, keeps the dictionary and an empty subview
  // array, takes "backgroundColor" and "frame", then makes each dictionary of "subviews" with
  // itself as parent. A "subviews" value that is not an array counts as absent; an entry that is
  // not a dictionary, or makes no view, is left out.
  static void setupContainerViewWithParentDictionary(const Ref<UIView>& view, const Ref<NSObject>& parent,
                                                     const Ref<NSDictionary>& dictionary);
};
