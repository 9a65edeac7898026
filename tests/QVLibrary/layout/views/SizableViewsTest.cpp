#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerRow.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerStringMultiline.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"
#include "QVLibrary/Classes/layout/views/QVRowView.h"
#include "QVLibrary/Classes/layout/views/QVSizableObject.h"
#include "QVLibrary/Classes/layout/views/QVSizableObjectFactory.h"
#include "QVLibrary/Classes/layout/views/QVStyleView.h"
#include "tests/support/CountingTextMeasurer.h"

namespace {

const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }
Ref<NSValue> boxedSize(CGFloat w, CGFloat h) { return NSValue::valueWithCGSize(CGSizeMake(w, h)); }
Ref<QVStyleSheet> phoneSheet() { return alloc<QVStyleSheet>()->init(); }

// A factory that counts what it is asked to make.
class CountingFactory : public QVSizableObjectFactory {
  NS_CLASS(CountingFactory, QVSizableObjectFactory)
 public:
  Ref<NSObject> newSizableObjectWithParentStylesheetObject(const Ref<NSObject>& parent, const Ref<QVStyleSheet>& sheet,
                                                           const Ref<NSObject>& object) override {
    ++requests;
    return QVSizableObjectFactory::newSizableObjectWithParentStylesheetObject(parent, sheet, object);
  }
  int requests = 0;
};

// Puts back the library's own factory after a test that installs another.
struct FactoryScope {
  ~FactoryScope() { QVSizableObjectFactory::setFactory(nullptr); }
};

class ReloadCounter : public QVStyleView, public QVReloadableViewProtocol {
  NS_CLASS(ReloadCounter, QVStyleView)
 public:
  void qvReloadData() override { ++reloads; }
  int reloads = 0;
};

}  // namespace

TEST(QVLabel, MeasuresItsTextUnderItsOwnSheetWithoutComplaint) {
  ScopedCountingTextMeasurer measurer;
  QVScopedOutputCapture capture;
  const auto big = phoneSheet();
  big->setFont(UIFont::systemFontOfSize(20));
  big->setTextAlignment(QVUITextAlignmentRight);
  const auto label = QVLabel::newLabelWithParentStylesheetText(nullptr, big, "12345");
  // 5 characters of 12 points, with the sheet's margins of 8 and 4 and the rounding.
  EXPECT_EQ(label->qvSizeThatFits(), CGSizeMake(std::floor(60 + 16 + 1.99999), std::floor(24 + 8 + 1.99999)));
  EXPECT_EQ(label->font()->pointSize(), 20);
  EXPECT_EQ(label->textAlignment(), NSTextAlignmentRight);
  EXPECT_EQ(capture.standardOutput(), "");

  // Without a sheet the label keeps the system font but measures under its default phone sheet.
  const auto plain = QVLabel::newLabelWithParentStylesheetText(nullptr, nullptr, "12345");
  EXPECT_EQ(plain->font()->pointSize(), UIFont::systemFontSize());
  EXPECT_EQ(plain->stylesheet()->fontSize(), 12);
  EXPECT_EQ(plain->qvSizeThatFits(), CGSizeMake(std::floor(36 + 10 + 1.99999), std::floor(14.4 + 6 + 1.99999)));
  EXPECT_EQ(plain->numberOfLines(), 0);
  EXPECT_EQ(plain->lineBreakMode(), NSLineBreakByWordWrapping);

  // A wrapping label measures on several lines.
  const auto wrapping = alloc<QVWrappingLabel>();
  wrapping->initWithParentStylesheet(nullptr, phoneSheet());
  EXPECT_NE(cast<QVSizerStringMultiline>(wrapping->sizer()), nullptr);
  EXPECT_EQ(capture.standardOutput(), "");
}

TEST(QVRowView, LaysOutLabelsAndBlanksLeftToRightWithinTheRowsHeight) {
  ScopedCountingTextMeasurer measurer;
  const auto parent = alloc<UIView>()->init();
  const auto sheet = phoneSheet();
  const auto row = QVRowView::newWithParentStylesheetArray(
      parent, sheet, NSArray::arrayWithObjects({text("ab"), boxedSize(10, 30), text("cde")}));
  ASSERT_EQ(row->rowEntryArray().size(), 3u);
  const auto first = cast<QVLabel>(row->rowEntryArray()[0]);
  const auto blank = cast<QVSizableObjectFixed>(row->rowEntryArray()[1]);
  const auto last = cast<QVLabel>(row->rowEntryArray()[2]);
  ASSERT_TRUE(first && blank && last);
  EXPECT_EQ(row->superview(), parent);
  EXPECT_EQ(row->subviews().size(), 2u);  // the blank is not a view; it only takes room
  EXPECT_EQ(blank->parent(), row);

  // "ab" is 26 × 22 and "cde" 33 × 22 with the entry sheet's margins; the blank is 10 × 30.
  measurer->measurements = 0;
  const auto rowSizer = cast<QVSizerRow>(row->sizer());
  EXPECT_EQ(rowSizer->sizeOfObjectWithStyleSheet(row, sheet), CGSizeMake(26 + 10 + 33, 30));
  EXPECT_EQ(measurer->measurements, 2);  // each label once per computation
  EXPECT_EQ(rowSizer->frameOfRowEntryAtIndex(1), CGRectMake(26, 0, 10, 30));

  // Laid out, each label sits halfway down the row's height.
  row->layoutSubviews();
  EXPECT_EQ(first->frame(), CGRectMake(0, 4, 26, 22));
  EXPECT_EQ(last->frame(), CGRectMake(36, 4, 33, 22));

  // Bottom alignment of the row's sheet moves the pieces, not the entry sheet's.
  sheet->setVerticalAlignment(QVVerticalAlignmentBottom);
  row->layoutSubviews();
  EXPECT_EQ(first->frame(), CGRectMake(0, 8, 26, 22));
}

TEST(QVRowView, NestedArraysBecomeRowsAndUnknownElementsAreLeftOut) {
  ScopedCountingTextMeasurer measurer;
  QVScopedOutputCapture capture;
  const auto inner = NSArray::arrayWithObjects({text("x"), boxedSize(4, 4)});
  const auto row = QVRowView::newWithParentStylesheetArray(
      nullptr, phoneSheet(), NSArray::arrayWithObjects({inner, NSNumber::numberWithInt(3), text("y")}));
  EXPECT_EQ(capture.standardOutput(), kErrorLine);  // the number makes nothing
  ASSERT_EQ(row->rowEntryArray().size(), 2u);
  const auto nested = cast<QVRowView>(row->rowEntryArray()[0]);
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->superview(), row);
  EXPECT_EQ(nested->rowEntryArray().size(), 2u);

  // A sizable view is moved under the row as it is.
  const auto label = QVLabel::newLabelWithParentStylesheetText(alloc<UIView>()->init(), nullptr, "z");
  const auto holder = QVRowView::newWithParentStylesheetArray(nullptr, nullptr, NSArray::arrayWithObjects({label}));
  EXPECT_EQ(holder->rowEntryArray().front(), label);
  EXPECT_EQ(label->superview(), holder);
}

TEST(QVSizerRow, ReportsWhatItCannotMeasureOrPlace) {
  QVScopedOutputCapture capture;
  const auto rowSizer = cast<QVSizerRow>(alloc<QVSizerRow>()->init());
  // Before any computation there are no rectangles to give.
  EXPECT_EQ(rowSizer->frameOfRowEntryAtIndex(0), CGRectZero);
  EXPECT_EQ(rowSizer->frameOfRowEntryAtIndex(-1), CGRectZero);
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine);
  capture.clear();
  EXPECT_EQ(rowSizer->sizeOfObjectWithStyleSheet(text("not a row"), phoneSheet()), CGSizeZero);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
  capture.clear();
  // The plain sum measures each entry under the sheet itself; what is not sizable measures nothing.
  const auto blanks = NSArray::arrayWithObjects(
      {QVSizableObjectFixed::newWithParentStylesheetSize(nullptr, nullptr, {3, 5}),
       QVSizableObjectFixed::newWithParentStylesheetSize(nullptr, nullptr, {4, 2}), boxedSize(9, 9)});
  EXPECT_EQ(rowSizer->computeSizeOfObjectWithStyleSheet(blanks, phoneSheet()), CGSizeMake(7, 5));
  // The abstract sizable object has no sizer.
  const auto generic = alloc<QVSizableObjectGeneric>();
  generic->init();
  EXPECT_EQ(generic->sizer(), nullptr);
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
}

TEST(QVSizableObjectFactory, AnInstalledFactoryServesEveryLaterRow) {
  FactoryScope restore;
  QVSizableObjectFactory::setFactory(nullptr);
  // Asked through a subclass before any is installed, the shared factory is of that subclass.
  const auto made = QVSizableObjectFactory::factoryOfClass<CountingFactory>();
  ASSERT_NE(cast<CountingFactory>(made), nullptr);
  EXPECT_EQ(QVSizableObjectFactory::factory(), made);

  const auto installed = alloc<CountingFactory>();
  QVSizableObjectFactory::setFactory(installed);
  QVRowView::newWithParentStylesheetArray(nullptr, nullptr, NSArray::arrayWithObjects({text("a"), boxedSize(1, 1)}));
  EXPECT_EQ(installed->requests, 2);
}

TEST(QVStyleView, BackgroundsGoThroughTheSharedSheet) {
  const auto shared = phoneSheet();
  const auto one = alloc<QVStyleView>()->initWithParentStylesheet(nullptr, shared);
  const auto two = alloc<QVStyleView>()->initWithParentStylesheet(one, shared);
  one->setBackgroundColor(UIColor::redColor());
  EXPECT_TRUE(shared->backgroundColor()->isEqual(UIColor::redColor()));
  EXPECT_TRUE(two->stylesheet()->backgroundColor()->isEqual(UIColor::redColor()));
  EXPECT_TRUE(one->backgroundColor()->isEqual(UIColor::redColor()));

  // A new sheet brings its own background.
  const auto blue = phoneSheet();
  blue->setBackgroundColor(UIColor::blueColor());
  two->setStylesheet(blue);
  EXPECT_TRUE(two->backgroundColor()->isEqual(UIColor::blueColor()));
  EXPECT_EQ(two->ancestorStyleSheet(), blue);
  EXPECT_EQ(two->makeSizer()->sizeOfObjectWithStyleSheet(two, blue), CGSizeMake(10, 6));

  // Reloading reaches the entries that reload.
  const auto counter = alloc<ReloadCounter>();
  counter->initWithParentStylesheet(nullptr, nullptr);
  const auto row = QVRowView::newWithParentStylesheetArray(nullptr, nullptr, NSArray::arrayWithObjects({counter}));
  row->qvReloadData();
  EXPECT_EQ(counter->reloads, 1);
}
