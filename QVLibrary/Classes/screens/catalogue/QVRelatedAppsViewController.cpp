/*
 * Fixes the generic list to catalogue number 101, giving one row, or none if the catalogue lacks
 * it.
 */
#include "QVLibrary/Classes/screens/catalogue/QVRelatedAppsViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(QVRelatedAppsViewController);

Ref<QVRelatedAppsViewController> QVRelatedAppsViewController::init() {
  if (!super::initWithString("101")) return nullptr;
  return self<QVRelatedAppsViewController>();
}
