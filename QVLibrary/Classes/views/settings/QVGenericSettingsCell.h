#pragma once
// The base of the settings cells: its subviews laid out along the row by layout strings (one
// number per subview, a narrow half and a wide half for rows wider than 650 points), and the report
// of a change to the settings controller.
//
// A subclass adds its subviews and answers them, in the order of sidesString, from
// subviewArrayForLayout (the right-hand control first, then the name label); the strings give each
// its side ("R" or "L"), its minimum and maximum width and its margin. After every reported change
// the table's delegate is sent "dataChanged:" with the cell, and the cell's changeBlock runs.

#include <functional>
#include <string>
#include <vector>

#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

class UITableView;

class QVGenericSettingsCell : public QVTableViewCell {
  NS_CLASS(QVGenericSettingsCell, QVTableViewCell)
 public:
  // Rows taller than this lay out on two lines.
  static constexpr CGFloat kOneLineHeightLimit = 60;

  Ref<QVGenericSettingsCell> initWithStyleReuseIdentifier(UITableViewCellStyle style,
                                                          const std::string& reuseIdentifier);
  // A settings cell is made with a style: the plain initialiser refuses.
  Ref<QVGenericSettingsCell> init() { return nullptr; }

  const std::string& sidesString() const { return sidesString_; }
  void setSidesString(const std::string& s) { sidesString_ = s; }
  const std::string& minLengthsString() const { return minLengthsString_; }
  void setMinLengthsString(const std::string& s) { minLengthsString_ = s; }
  const std::string& maxLengthsString() const { return maxLengthsString_; }
  void setMaxLengthsString(const std::string& s) { maxLengthsString_ = s; }
  // The margins that apply now: the plain ones without an accessory; with a detail accessory those
  // for it (from system 7; before, those for any accessory); with another accessory those for any.
  std::string marginsString() const;
  void setMarginsString(const std::string& s) { marginsString_ = s; }
  const std::string& marginsStringIfAccessory() const { return marginsStringIfAccessory_; }
  void setMarginsStringIfAccessory(const std::string& s) { marginsStringIfAccessory_ = s; }
  const std::string& marginsStringIfDetailDisclosure() const { return marginsStringIfDetailDisclosure_; }
  void setMarginsStringIfDetailDisclosure(const std::string& s) { marginsStringIfDetailDisclosure_ = s; }
  const std::function<void()>& changeBlock() const { return changeBlock_; }
  void setChangeBlock(std::function<void()> block) { changeBlock_ = std::move(block); }

  // The subviews to lay out, in the order of sidesString; none lays out nothing.
  virtual std::vector<Ref<UIView>> subviewArrayForLayout() { return {}; }
  // 2 when the cell is taller than 60 points, else 1.
  int numberOfLines() const;

  // Reports a change to the nearest table's delegate, then runs the change block.
  void valueDidChange();
  // The same, to that table's delegate: a handler that may reload its table takes the table first,
  // because the reload drops the cell from it.
  void valueDidChangeInTableView(const Ref<UITableView>& tableView);

  void layoutSubviews() override;

 protected:
  // The view the row layout places the subviews in, and whose width chooses the layout strings'
  // halves: the cell.
  virtual Ref<UIView> layoutContainer();
  // The row layout of subviewArrayForLayout: on one line every subview centred at half the height;
  // on two the left ones centred at (H/2 − 44)/2 and the right ones at (H/2 + 44)/2.
  void layoutSubviewArray();

 private:
  std::string sidesString_;
  std::string minLengthsString_;
  std::string maxLengthsString_;
  std::string marginsString_;
  std::string marginsStringIfAccessory_;
  std::string marginsStringIfDetailDisclosure_;
  std::function<void()> changeBlock_;
};
