#include "Platform/UIKit/UITextView.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
// A text view that, as an entry label does, keeps every caret the user asks for.
class CaretLog : public UITextView {
  NS_CLASS(CaretLog, UITextView)
 public:
  std::vector<NSInteger> asked;
  void setSelectedTextRange(const Ref<UITextRange>& range) override {
    asked.push_back(range->start()->offset());
    UITextView::setSelectedTextRange(range);
  }
};

class SizeLog : public NSObject, public UIScrollViewContentSizeObserver {
  NS_CLASS(SizeLog, NSObject)
 public:
  std::vector<CGSize> sizes;
  void scrollViewContentSizeDidChange(const Ref<UIScrollView>&, CGSize size) override { sizes.push_back(size); }
};

struct TextScene {
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<CaretLog> view = alloc<CaretLog>();
  TextScene() {
    // 50 points of text a line: the insets are 0 at the sides and 5 of line padding on each.
    view->initWithFrame(CGRectMake(0, 0, 60, 200));
    view->setFont(UIFont::systemFontOfSize(10));
    window->addSubview(view);
  }
  ~TextScene() {
    if (auto r = UIResponder::currentFirstResponder()) r->resignFirstResponder();
  }
};
}  // namespace

TEST(UITextView, ATapPlacesTheCaretThroughTheOverridableSelection) {
  TextScene s;
  s.view->setText("abc defgh");  // wraps after "abc ": the second line starts at y 8 + 12
  s.window->layoutPass();
  s.window->tapAtPoint(CGPointMake(5 + 13, 8 + 14), 0);
  EXPECT_TRUE(s.view->isFirstResponder());
  ASSERT_EQ(s.view->asked, std::vector<NSInteger>{6});
  EXPECT_EQ(s.view->caretRectForPosition(s.view->selectedTextRange()->start()), CGRectMake(5 + 12, 8 + 12, 0, 12));
  EXPECT_EQ(s.view->zoomScale(), 1);
}

TEST(UITextView, EditsOnlyWhileEditableAndHearsOfEachChange) {
  TextScene s;
  s.view->setText("12");
  ASSERT_TRUE(s.view->becomeFirstResponder());
  s.view->insertText("3\n4");
  EXPECT_EQ(s.view->text(), "123\n4");
  s.view->deleteBackward();
  EXPECT_EQ(s.view->text(), "123\n");
  s.view->setEditable(false);
  s.view->insertText("x");
  s.view->deleteBackward();
  EXPECT_EQ(s.view->text(), "123\n") << "a text view that is only selectable keeps its text";
  EXPECT_TRUE(s.view->isFirstResponder()) << "but may still show its caret";
}

TEST(UIScrollView, ContentSizeObserversHearEveryChangeWhileTheyLive) {
  auto scroll = alloc<UIScrollView>()->initWithFrame(CGRectMake(0, 0, 100, 100));
  auto log = alloc<SizeLog>();
  scroll->addContentSizeObserver(log);
  scroll->addContentSizeObserver(log);  // once only
  scroll->setContentSize(CGSizeMake(100, 300));
  scroll->setContentSize(CGSizeMake(100, 300));  // no change, no call
  scroll->setContentSize(CGSizeMake(50, 20));
  EXPECT_EQ(log->sizes, (std::vector<CGSize>{CGSizeMake(100, 300), CGSizeMake(50, 20)}));
  scroll->removeContentSizeObserver(log.get());
  scroll->setContentSize(CGSizeMake(1, 1));
  EXPECT_EQ(log->sizes.size(), 2u);
  // An observer that is gone is simply not called.
  scroll->addContentSizeObserver(log);
  log.reset();
  scroll->setContentSize(CGSizeMake(2, 2));
}
