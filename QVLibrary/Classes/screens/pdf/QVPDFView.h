#pragma once
// One page of a PDF document, scaled and shifted as its creation dictionary says. Swipes turn the
// pages (with a page-turn sound after the first turn of the run), and a destination notification
// for this view's file jumps to the named page. After every third redisplay the document is
// reopened shortly afterwards, which gives back what the drawing side kept for the pages drawn.

#include <cstdint>
#include <vector>

#include "Platform/Foundation/NSNotification.h"
#include "Platform/Foundation/NSTimer.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UISwipeGestureRecognizer.h"
#include "QVLibrary/Classes/layout/containers/QVContainerScrollView.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFDestination.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFPageModel.h"
#include "QVLibrary/Classes/screens/pdf/QVPDFViewMetadata.h"

// Draws the page of that number with the transform from page space to the context's space.
void drawPDFPage(const CGContextRef& context, size_t pageNumber, const CGPDFDocumentRef& document,
                 CGAffineTransform transform);

class QVPDFView : public QVContainerScrollView {
  NS_CLASS(QVPDFView, QVContainerScrollView)
 public:
  // The volume of the page-turn sound "swoosh-ipad".
  static constexpr float pageTurnVolume = 0.05f;
  // How long after every third redisplay the document is reopened.
  static constexpr NSTimeInterval flushDelay = 0.1;

  ~QVPDFView() override;

  // The container's setup, "soundEnabled", the metadata, the document ("qvDocument" when shared,
  // else the resource of the metadata's file name), then the page.
  void setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) override;
  void setupWithMetadata(const Ref<QVPDFViewMetadata>& metadata);
  void completeInitialization();
  void setupNotifications();
  void setupGestureRecognizers();

  const Ref<QVPDFViewMetadata>& metadata() const { return metadata_; }
  const Ref<QVPDFPageModel>& pageModel() const { return pageModel_; }
  const Ref<QVPDFDocument>& qvDocument() const { return qvDocument_; }
  float scaleFactor() const { return scaleFactor_; }
  bool acceptSwipes() const { return acceptSwipes_; }
  void setAcceptSwipes(bool accept);
  bool soundEnabled() const { return soundEnabled_; }
  void setSoundEnabled(bool enabled) { soundEnabled_ = enabled; }
  const Ref<UISwipeGestureRecognizer>& leftSwipeGestureRecognizer() const { return leftSwipe_; }
  const Ref<UISwipeGestureRecognizer>& rightSwipeGestureRecognizer() const { return rightSwipe_; }
  const Ref<UILabel>& pageNumberLabel() const { return pageNumberLabel_; }
  uint64_t redisplayCount() const { return redisplayCount_; }

  // The page, kept between 1 and the page count (0 when there are no pages).
  void jumpToPage(int64_t page);
  void callJumpToPage(int64_t page) { jumpToPage(page); }
  void nextPage();
  void previousPage();
  void loadPage(uint32_t page);
  void redisplay();
  void jumpToDestinationNamed(const std::string& name);
  void activateDestination(const Ref<QVPDFDestination>& destination);
  void activateDestinationWithNotification(const Ref<NSNotification>& notification);

  bool gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>& recognizer,
                                           const Ref<UITouch>& touch) override;
  void drawRect(CGRect rect) override;
  // Page point p lands on the view's pixel scaleFactor × (p + (dx, dy)), y upward from its bottom.
  CGAffineTransform pdfTransform() const;
  CGAffineTransform unscaledPDFTransform() const;
  void addPageNLabel();
  CGRect pageNumberLabelFrame() const;
  void layoutSubviews() override;

  CGPDFPageRef pdfPage() const;
  size_t pageCount() const;
  Ref<NSString> filename() const;

  // The first page turn of the run is silent; tests start a fresh run.
  static void resetFirstPageTurnForTesting();

 private:
  Ref<QVPDFViewMetadata> metadata_;
  Ref<QVPDFPageModel> pageModel_;
  Ref<QVPDFDocument> qvDocument_;
  float scaleFactor_ = 0;
  bool acceptSwipes_ = false;
  bool soundEnabled_ = false;
  Ref<UISwipeGestureRecognizer> leftSwipe_;
  Ref<UISwipeGestureRecognizer> rightSwipe_;
  Ref<UILabel> pageNumberLabel_;
  uint64_t redisplayCount_ = 0;
  std::vector<Ref<NSTimer>> flushTimers_;
};
