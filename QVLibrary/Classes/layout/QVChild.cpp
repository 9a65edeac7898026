/*
 * Sets up an object with a weakly held parent and can fill its declared properties from a
 * dictionary.
 */
#include "QVLibrary/Classes/layout/QVChild.h"

NS_REGISTER_CLASS(QVChild);

Ref<QVNamedObject> QVChild::initWithParent(const Ref<NSObject>& parent) {
  super::init();
  parent_ = parent;
  return self<QVNamedObject>();
}

Ref<QVNamedObject> QVChild::initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  // The parent is set before the fill, so a setter that runs during it can already reach the
  // parent.
  const auto initialised = initWithParent(parent);
  FillRules rules;
  rules.reportUnknownKeys = false;
  rules.reportUnexpectedTypes = false;
  rules.logKeysAndTypes = true;
  if (initialised) fillPropertiesFromDictionary(*initialised, dictionary, rules);
  return initialised;
}
