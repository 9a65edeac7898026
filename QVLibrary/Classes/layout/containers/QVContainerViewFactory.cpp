/*
 * Makes views by class name from a table that each view class fills through its registration
 * macro. Building is recursive: newViewWithParentDictionary calls the class's maker, a container's
 * initialiser runs the common setup, and the setup calls newViewWithParentDictionary for each
 * sub-view dictionary. Failures are reported and give null, so one bad entry does not stop its
 * siblings.
 */
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

#include <map>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"

NS_REGISTER_CLASS(QVContainerViewFactory);

namespace QVContainerViewClasses {

namespace {
std::map<std::string, QVDictionaryObjectMaker>& table() {
  // Registrations run while statics of other source files are being initialised, in no fixed order
  // between files. A static inside the function exists by the first call, whichever file comes
  // first.
  static std::map<std::string, QVDictionaryObjectMaker> classes;
  return classes;
}
}  // namespace

const QVDictionaryObjectMaker* makerNamed(const std::string& className) {
  const auto found = table().find(className);
  // The pointer leads into the map itself. Adding other names does not move it, but registering
  // the same name again changes the maker it points to.
  return found == table().end() ? nullptr : &found->second;
}

bool registerClass(const std::string& className, QVDictionaryObjectMaker maker) {
  table()[className] = std::move(maker);
  // The constant result lets the registration macro run this call as the initialiser of a static
  // bool.
  return true;
}

bool isRegistered(const std::string& className) { return table().count(className) > 0; }

}  // namespace QVContainerViewClasses

Ref<UIView> QVContainerViewFactory::newViewWithParentDictionary(const Ref<NSObject>& parent,
                                                                const Ref<NSDictionary>& dictionary) {
  const auto name = dictionary ? dictionary->objectForKey("class") : nullptr;
  checkCondition(name != nullptr);
  QVLogOutput::writeStandardOutput("-");
  // The check above reports a missing name but does not end the call, so this return is needed
  // before the name is used.
  if (!name) return nullptr;
  // The factory itself is no view, and a class that is not a container view may not be named.
  const auto* maker = QVContainerViewClasses::makerNamed(name->description());
  if (!maker) {
    reportErrorCondition();
    return nullptr;
  }
  // The maker runs the whole initialiser, so a container's sub-views already exist when this
  // returns.
  auto view = cast<UIView>((*maker)(parent, dictionary));
  if (!view) reportErrorCondition();
  return view;
}

Ref<UIView> QVContainerViewFactory::createSubviewOfViewWithKey(const Ref<UIView>& container, const std::string& key) {
  auto* holder = dynamic_cast<QVContainerViewProtocol*>(container.get());
  // A container that is null or not of the protocol has no creation dictionary. The lookup then
  // passes null on, and the result is a null view.
  const auto& creation = holder ? holder->creationDictionary() : nullptr;
  const auto view =
      newViewWithParentDictionary(container, creation ? creation->objectForKey<NSDictionary>(key) : nullptr);
  checkCondition(container != nullptr && view != nullptr);
  // Views from initialisers that take no parent do not place themselves, so they are attached
  // here.
  if (container && view) container->addSubview(view);
  return view;
}

void QVContainerViewFactory::setupContainerViewWithParentDictionary(const Ref<UIView>& view,
                                                                    const Ref<NSObject>& parent,
                                                                    const Ref<NSDictionary>& dictionary) {
  auto* container = dynamic_cast<QVContainerViewProtocol*>(view.get());
  if (!container) return;
  // These three steps come before the null test, so a view without a dictionary also ends with its
  // parent and an empty subview array.
  container->setParent(parent);
  container->setCreationDictionary(dictionary);
  container->setSubviewArray({});
  if (!dictionary) return;
  if (const auto color = dictionary->objectForKey("backgroundColor"))
    view->setBackgroundColor(UIColor_QVAdditions::qvColorWithString(color->description()));
  if (const auto frame = dictionary->objectForKey("frame"))
    view->setFrame(NSString_QVAdditions::qvCGRectValue(frame->description()));
  // Sub-views come after the view's own frame and colour, so they find their parent set up.
  if (const auto subviews = dictionary->objectForKey<NSArray>("subviews")) {
    for (const auto& entry : *subviews) {
      const auto subviewDictionary = cast<NSDictionary>(entry);
      // Skipped entries leave no gap: a list of dictionary, string, dictionary gives at most two
      // sub-views, in list order.
      if (!subviewDictionary) continue;
      if (auto subview = newViewWithParentDictionary(view, subviewDictionary))
        container->subviewArray().push_back(std::move(subview));
    }
  }
}
