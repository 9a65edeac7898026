#pragma once
// A row of the table of values for a one-variable graph: the variable's value and then one value per
// shown equation, in equal centred columns.

#include <vector>

#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class ValueCell : public QVTableViewCell {
  NS_CLASS(ValueCell, QVTableViewCell)
 public:
  static constexpr const char* kReuseIdentifier = "ValueCell";

  Ref<ValueCell> init() { return initWithReuseIdentifier(kReuseIdentifier); }
  Ref<ValueCell> initWithReuseIdentifier(const std::string& reuseIdentifier);
  const std::vector<Ref<UILabel>>& labelArray() const { return labelArray_; }
  // Exactly n labels: centred ones are added, surplus ones removed from the end.
  void setLabelCount(size_t n);

 private:
  std::vector<Ref<UILabel>> labelArray_;
};
