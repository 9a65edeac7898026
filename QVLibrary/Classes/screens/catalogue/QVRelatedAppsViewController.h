#pragma once
// The list of the maker's applications that this application shows; the start-up titles it.

#include "QVLibrary/Classes/screens/catalogue/QVGenericRelatedAppsViewController.h"

class QVRelatedAppsViewController : public QVGenericRelatedAppsViewController {
  NS_CLASS(QVRelatedAppsViewController, QVGenericRelatedAppsViewController)
 public:
  // The catalogue holds only this application, so the list names only its number.
  Ref<QVRelatedAppsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
};
