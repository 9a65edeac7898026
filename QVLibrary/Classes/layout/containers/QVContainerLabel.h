#pragma once
// A label built from a dictionary: "text", "textColor" (clear when missing, so no text shows),
// "fontSize" and "fontName" (the system font and size when missing) and
// "adjustsFontSizeToFitWidth".

#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewProtocol.h"

class QVContainerLabel : public UILabel, public QVContainerViewProtocol, public QVSetTextAlignment {
  NS_CLASS(QVContainerLabel, UILabel)
 public:
  Ref<QVContainerLabel> initWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary);
  Ref<QVContainerLabel> initWithParent(const Ref<NSObject>& parent) {
    return initWithParentDictionary(parent, nullptr);
  }
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;
  void qvSetTextAlignment(NSInteger alignment) override;
};
