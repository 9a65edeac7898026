#pragma once
// A button that carries a parameter text (what a key does), and the interface of such objects.

#include <string>

#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIParameterTextKey.h"

// Such a key is one of the application's own keys for the host, which presses it by its text.
class QVParamTextProtocol : public UIParameterTextKey {
 public:
  virtual std::string paramText() const = 0;
  std::optional<std::string> currentParameterText() const override { return paramText(); }
};

class QVParamTextButton : public UIButton, public QVParamTextProtocol {
  NS_CLASS(QVParamTextButton, UIButton)
 public:
  Ref<QVParamTextButton> initWithParentParamText(const Ref<UIView>& parent, const std::string& paramText);
  std::string paramText() const override { return paramText_; }
  void setParamText(const std::string& text) { paramText_ = text; }

 private:
  std::string paramText_;
};
