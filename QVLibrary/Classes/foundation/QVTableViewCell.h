#pragma once
// A table cell without layout margins.

#include "Platform/UIKit/UITableViewCell.h"

class QVTableViewCell : public UITableViewCell {
  NS_CLASS(QVTableViewCell, UITableViewCell)
 public:
  // Margins zeroed on the cell and on its content view.
  Ref<QVTableViewCell> initWithStyleReuseIdentifier(UITableViewCellStyle style, const std::string& reuseIdentifier);
  // The default style; margins zeroed on the cell only.
  Ref<QVTableViewCell> initWithReuseIdentifier(const std::string& reuseIdentifier);
};
