/*
 * Places a row of buttons once, at creation, and adds them to the cell. A partition supplies each
 * button's horizontal span, while the vertical span is the same for all. Without a usable
 * partition, the cell's width is divided evenly.
 */
#include "QVLibrary/Classes/views/settings/QVButtonSettingsCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "QVLibrary/Classes/layout/QVLinearPartition.h"

NS_REGISTER_CLASS(QVButtonSettingsCell);

namespace {
// The height of the row the buttons are placed for.
constexpr CGFloat kRowHeight = 50;
}  // namespace

Ref<QVButtonSettingsCell> QVButtonSettingsCell::initWithButtonArrayPartition(const std::vector<Ref<UIButton>>& buttons,
                                                                             const Ref<QVLinearPartition>& partition) {
  if (!super::initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "")) return nullptr;
  buttons_ = buttons;
  const auto n = static_cast<NSInteger>(buttons_.size());
  const CGFloat width = bounds().size.width;
  const CGFloat height = kRowHeight - 2 * kVerticalMargin;
  // One choice for the whole row: a partition with too few intervals is ignored entirely, not used
  // for the first buttons only.
  const bool partitioned = partition && partition->count() >= n;
  auto down = QVInterval::intervalWithOriginWidth(static_cast<float>(kVerticalMargin), static_cast<float>(height));
  for (NSInteger i = 0; i < n; ++i) {
    const auto& button = buttons_[static_cast<std::size_t>(i)];
    // An empty entry is skipped but still counts in n and keeps its index, so its place stays
    // blank.
    if (!button) continue;
    if (partitioned) {
      button->setFrame(partition->intervalAtIndex(i)->CGRectWithInterval(down));
    } else {
      // Two buttons across 320 points get columns of 160, so they start at 15 and 175 and are 130
      // wide.
      const CGFloat column = width / static_cast<CGFloat>(n);
      button->setFrame(CGRectMake(kSideMargin + i * column, kVerticalMargin, column - 2 * kSideMargin, height));
    }
    addSubview(button);
  }
  return self<QVButtonSettingsCell>();
}
