/*
 * Fills a name picker from the shared list of names plus two extra rows. The view is the picker's
 * own data source and delegate, and it reads the list anew on each request, so the row count and
 * the titles must follow the same layout.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGetPlayerInfoView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVMultiplayerModel.h"

NS_REGISTER_CLASS(QVGetPlayerInfoView);

Ref<QVGetPlayerInfoView> QVGetPlayerInfoView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  // pickerFrame() is virtual, so a subclass's override is used; it runs before the subclass's own
  // initializer continues and cannot rely on anything set there.
  pickerView_ = alloc<UIPickerView>()->initWithFrame(pickerFrame());
  pickerView_->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(self<QVGetPlayerInfoView>()));
  pickerView_->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(self<QVGetPlayerInfoView>()));
  addSubview(pickerView_);
  return self<QVGetPlayerInfoView>();
}

NSInteger QVGetPlayerInfoView::pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>&, NSInteger) {
  // With three names there are five rows: 0 to 2 are the names, 3 is "Player N" and 4 is "enter".
  return static_cast<NSInteger>(QVLocalMultiplayerInfo::sharedInstance()->namedPlayerCount()) + 2;
}

std::optional<std::string> QVGetPlayerInfoView::pickerViewTitleForRowForComponent(const Ref<UIPickerView>&,
                                                                                  NSInteger row, NSInteger) {
  auto names = QVLocalMultiplayerInfo::sharedInstance()->nameArray();
  const auto count = static_cast<NSInteger>(names->count());
  if (row >= 0 && row < count) return names->objectAtIndex(static_cast<NSUInteger>(row))->description();
  if (row == count) return NSStringWithFormat("Player %d", static_cast<int>(playerNumber_));
  if (row == count + 1) return std::string("enter");
  return std::nullopt;
}
