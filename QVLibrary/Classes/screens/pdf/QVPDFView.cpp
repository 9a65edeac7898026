/*
 * Shows one page of a PDF and moves between pages by swipe, by number or by named destination.
 * Set-up reads the metadata, finds or creates the document, builds the page model and then loads
 * the first page. Page turns and named destinations pass through jumpToPage, which limits the
 * number and calls loadPage; that stores it in the page model and asks for a redraw, and drawRect
 * later reads it back from there. Each third redisplay also schedules a flush of the document,
 * which other views may share.
 */
#include "QVLibrary/Classes/screens/pdf/QVPDFView.h"
#include "Platform/Foundation/NSClassRegistry.h"

#include <algorithm>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UISlider.h"
#include "Platform/UIKit/UITouch.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVSound.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVPDFView);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVPDFView);

namespace {
// Set by the first page jump of any PDF view: the first turn of a run makes no sound.
bool aPageHasTurned = false;
}  // namespace

void drawPDFPage(const CGContextRef& context, size_t pageNumber, const CGPDFDocumentRef& document,
                 CGAffineTransform transform) {
  auto page = CGPDFDocumentGetPage(document, pageNumber);
  if (!context || !page) return;
  // Saving and restoring the state keeps the transform and the interpolation quality from
  // affecting what is drawn afterwards.
  CGContextSaveGState(context);
  CGContextConcatCTM(context, transform);
  CGContextSetInterpolationQuality(context, kCGInterpolationHigh);
  CGContextDrawPDFPage(context, page);
  CGContextRestoreGState(context);
}

QVPDFView::~QVPDFView() {
  NSNotificationCenter::defaultCenter()->removeObserver(this);
  // A scheduled timer is held by the run loop and would otherwise still fire after the view is
  // gone.
  for (const auto& timer : flushTimers_) timer->invalidate();
}

void QVPDFView::resetFirstPageTurnForTesting() { aPageHasTurned = false; }

void QVPDFView::setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  super::setupWithParentDictionary(parent, dictionary);
  // Without this entry the present sound setting stays as it is.
  if (auto sound = QVPDFTextEntry(dictionary, "soundEnabled")) soundEnabled_ = sound->boolValue();
  setupWithMetadata(alloc<QVPDFViewMetadata>()->initWithDictionary(dictionary));
  // A document passed in the dictionary is shared with its other holders, and the file name is
  // then not resolved to a path.
  qvDocument_ = dictionary ? dictionary->objectForKey<QVPDFDocument>("qvDocument") : nullptr;
  if (!qvDocument_) {
    std::string path;
    if (metadata_->filename()) path = QVResourceFinder::pathForResourceOfType(metadata_->filename()->string(), "pdf");
    if (path.empty()) reportErrorCondition();
    qvDocument_ = alloc<QVPDFDocument>()->initWithPath(path);
  }
  // Needs both the document and the metadata, and must come before completeInitialization, which
  // reads the page number from the model.
  pageModel_ = alloc<QVPDFPageModel>()->initWithQVDocumentPageNumber(qvDocument_, metadata_->pageNumber());
  completeInitialization();
}

void QVPDFView::setupWithMetadata(const Ref<QVPDFViewMetadata>& metadata) {
  setScrollEnabled(false);
  metadata_ = metadata;
  // Turns points into pixels: a metadata scale of 0.5 on a screen of scale 2 gives 1.0.
  // unscaledPDFTransform divides the screen scale out again.
  scaleFactor_ = metadata->scaleFactor() * static_cast<float>(UIScreen::mainScreen()->scale());
  acceptSwipes_ = metadata->acceptsSwipes();
  setFrame(metadata->frame());
}

void QVPDFView::completeInitialization() {
  // Makes a change of bounds draw the page again instead of stretching the old image.
  setContentMode(UIViewContentModeRedraw);
  setClearsContextBeforeDrawing(true);
  setClipsToBounds(true);
  setupNotifications();
  setupGestureRecognizers();
  loadPage(pageModel_->pageNumber());
}

void QVPDFView::setupNotifications() {
  auto center = NSNotificationCenter::defaultCenter();
  // Removing the observer first keeps a repeated set-up from registering twice and handling each
  // notification twice.
  center->removeObserver(this);
  center->addObserverSelectorNameObject(self<QVPDFView>(), &QVPDFView::activateDestinationWithNotification,
                                        QVPDFDestinationNotification, nullptr);
}

void QVPDFView::setupGestureRecognizers() {
  while (!gestureRecognizers().empty()) removeGestureRecognizer(gestureRecognizers().back());
  // All recognizers of the view have just been removed, not only the two swipes, so one added from
  // elsewhere must be added again after this call.
  leftSwipe_ = nullptr;
  rightSwipe_ = nullptr;
  if (!acceptSwipes_) return;
  // The view owns its recognizers, so a strong reference in their handlers would form a cycle and
  // keep the view alive.
  Weak<QVPDFView> weakSelf = self<QVPDFView>();
  auto delegate = std::static_pointer_cast<UIGestureRecognizerDelegate>(self<QVContainerScrollView>());
  rightSwipe_ = cast<UISwipeGestureRecognizer>(alloc<UISwipeGestureRecognizer>()->initWithTargetAction(
      self<NSObject>(), [weakSelf](const Ref<UIGestureRecognizer>&) {
        if (auto view = weakSelf.lock()) view->previousPage();
      }));
  rightSwipe_->setDirection(UISwipeGestureRecognizerDirectionRight);
  leftSwipe_ = cast<UISwipeGestureRecognizer>(alloc<UISwipeGestureRecognizer>()->initWithTargetAction(
      self<NSObject>(), [weakSelf](const Ref<UIGestureRecognizer>&) {
        if (auto view = weakSelf.lock()) view->nextPage();
      }));
  leftSwipe_->setDirection(UISwipeGestureRecognizerDirectionLeft);
  for (const auto& swipe : {rightSwipe_, leftSwipe_}) {
    // As the delegate, the view is asked in gestureRecognizerShouldReceiveTouch whether a swipe
    // may have a touch.
    swipe->setDelegate(delegate);
    addGestureRecognizer(swipe);
  }
}

void QVPDFView::setAcceptSwipes(bool accept) {
  // Returning early keeps the existing recognizers when nothing changes.
  if (accept == acceptSwipes_) return;
  acceptSwipes_ = accept;
  setupGestureRecognizers();
}

bool QVPDFView::gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>& touch) {
  const auto touched = touch ? touch->view() : nullptr;
  if (!touched || touched.get() == this) return true;
  // A touch on a subview counts for the page only if that subview has no recognizers of its own
  // and is neither a slider nor a button, so dragging a slider does not turn the page.
  return touched->gestureRecognizers().empty() && !cast<UISlider>(touched) && !cast<UIButton>(touched);
}

void QVPDFView::jumpToPage(int64_t page) {
  const int64_t count = static_cast<int64_t>(pageCount());
  // With 10 pages, 11 becomes 10 and 0 becomes 1. The empty document is handled apart because
  // std::clamp requires its lower bound not to exceed the upper one.
  const int64_t target = count == 0 ? 0 : std::clamp<int64_t>(page, 1, count);
  // At either end of the document a further swipe gives the current page again, so there is no
  // sound and no redraw.
  if (target != static_cast<int64_t>(pageModel_->pageNumber())) {
    if (soundEnabled_ && aPageHasTurned) QVSound::s()->playSoundNamedVolume("swoosh-ipad", pageTurnVolume);
    loadPage(static_cast<uint32_t>(target));
  }
  // Set even when the page stayed the same, and shared by all PDF views, so a jump in one view
  // lets the next turn in another make its sound.
  aPageHasTurned = true;
}

// The step is taken in signed 64 bits and may go past the end; jumpToPage brings it back into
// range.
void QVPDFView::nextPage() { jumpToPage(static_cast<int64_t>(pageModel_->pageNumber()) + 1); }

void QVPDFView::previousPage() { jumpToPage(static_cast<int64_t>(pageModel_->pageNumber()) - 1); }

// The number is not checked against the page count here; for a page that does not exist,
// drawPDFPage draws nothing.
void QVPDFView::loadPage(uint32_t page) {
  pageModel_->setPageNumber(page);
  redisplay();
}

void QVPDFView::redisplay() {
  setNeedsDisplay();
  ++redisplayCount_;
  // Redisplays 3, 6, 9 and so on go on to schedule a flush.
  if (redisplayCount_ % 3 != 0) return;
  // A timer that does not repeat becomes invalid once it has fired, so this keeps the list from
  // growing with each flush.
  std::erase_if(flushTimers_, [](const Ref<NSTimer>& timer) { return !timer->isValid(); });
  // The timer holds the document weakly and dies with the view.
  Weak<QVPDFDocument> document = qvDocument_;
  flushTimers_.push_back(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(flushDelay, false, [document](auto&) {
    if (auto held = document.lock()) held->flush();
  }));
}

void QVPDFView::jumpToDestinationNamed(const std::string& name) {
  auto tree = qvDocument_ ? qvDocument_->destinationNameTree() : nullptr;
  auto action = tree ? tree->nameDictionary()->objectForKey<QVPDFAction>(name) : nullptr;
  // An unknown name, or an action without a destination, asks for page 0, which jumpToPage turns
  // into page 1 when the document has pages.
  jumpToPage(action && action->destination() ? action->destination()->pageNumber() : 0);
}

void QVPDFView::activateDestination(const Ref<QVPDFDestination>& destination) {
  if (!destination || !destination->file() || !metadata_->filename()) return;
  // Cuts at the first dot, so "TL05.pdf" and "TL05" count as the same file. Folders are not
  // removed, so "x/TL05.pdf" does not match them.
  auto stem = [](const std::string& name) { return name.substr(0, name.find('.')); };
  if (stem(destination->file()->filename()) == stem(metadata_->filename()->string())) {
    jumpToDestinationNamed(destination->destinationName() ? destination->destinationName()->string() : "");
  }
}

void QVPDFView::activateDestinationWithNotification(const Ref<NSNotification>& notification) {
  auto destination = notification ? cast<QVPDFDestination>(notification->object()) : nullptr;
  // A notification whose object is not a destination is reported and otherwise ignored.
  if (checkCondition(destination != nullptr)) activateDestination(destination);
}

void QVPDFView::drawRect(CGRect) {
  // The transform counts the view's own pixels upward from its bottom, as a backing store of the
  // view's size would; here the context draws in the view's points downward from its top.
  const CGFloat screenScale = UIScreen::mainScreen()->scale();
  const CGRect box = bounds();
  // On a screen of scale 2 with bounds 100 points high from 0, pixel row 0 lands at y = 100, the
  // bottom edge, and row 200 at y = 0, the top.
  const CGAffineTransform backingStore =
      CGAffineTransformMake(1 / screenScale, 0, 0, -1 / screenScale, box.origin.x, box.origin.y + box.size.height);
  // The order of the concatenation matters: page space goes to pixels first, and from pixels to
  // the view's points.
  drawPDFPage(UIGraphicsGetCurrentContext(), pageModel_->pageNumber(), pageModel_->document(),
              CGAffineTransformConcat(pdfTransform(), backingStore));
}

CGAffineTransform QVPDFView::pdfTransform() const {
  // The shift is applied before the scaling, so dx and dy are in page units: with scale 2 and dx
  // 10, x = 5 lands on 2 × (5 + 10) = 30.
  return CGAffineTransformTranslate(CGAffineTransformMakeScale(scaleFactor_, scaleFactor_), metadata_->dx(),
                                    metadata_->dy());
}

CGAffineTransform QVPDFView::unscaledPDFTransform() const {
  // The same mapping in points instead of pixels, which leaves just the metadata's own scale.
  const CGFloat scale = scaleFactor_ / UIScreen::mainScreen()->scale();
  return CGAffineTransformTranslate(CGAffineTransformMakeScale(scale, scale), metadata_->dx(), metadata_->dy());
}

void QVPDFView::addPageNLabel() {
  pageNumberLabel_ = alloc<UILabel>()->initWithFrame(pageNumberLabelFrame());
  pageNumberLabel_->setBackgroundColor(UIColor::clearColor());
  pageNumberLabel_->setTextColor(UIColor::blackColor());
  pageNumberLabel_->setTextAlignment(NSTextAlignmentCenter);
  pageNumberLabel_->setFont(UIFont::fontWithNameSize("Arial", 19));
  pageNumberLabel_->setText(NSStringWithFormat("%d", pageModel_->pageNumber()));
  addSubview(pageNumberLabel_);
}

CGRect QVPDFView::pageNumberLabelFrame() const {
  const CGRect box = bounds();
  // Bounds of 768 by 1024 give a label at (50, 934) that is 668 wide and 25 high.
  return CGRectMake(50, box.size.height - 90, box.size.width - 100, 25);
}

void QVPDFView::layoutSubviews() {
  // The label's frame depends on the bounds, so it is worked out again at each layout.
  if (pageNumberLabel_) pageNumberLabel_->setFrame(pageNumberLabelFrame());
  super::layoutSubviews();
}

// This and the two accessors below may be called before set-up, and then give null or 0.
CGPDFPageRef QVPDFView::pdfPage() const { return pageModel_ ? pageModel_->page() : nullptr; }

size_t QVPDFView::pageCount() const { return pageModel_ ? pageModel_->pageCount() : 0; }

Ref<NSString> QVPDFView::filename() const { return metadata_ ? metadata_->filename() : nullptr; }
