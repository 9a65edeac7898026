#pragma once
// A button that carries a parameter text (what a key does), and the interface of such objects.

#include <string>

#include "Platform/UIKit/UIButton.h"

class QVParamTextProtocol {
 public:
  virtual ~QVParamTextProtocol() = default;
  virtual std::string paramText() const = 0;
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
