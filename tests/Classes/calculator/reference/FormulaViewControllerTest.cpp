#include "Classes/calculator/reference/FormulaViewController.h"

#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/reference/CopyPasteLabel.h"
#include "Classes/calculator/reference/ExplanationCell.h"
#include "Classes/calculator/reference/LookupCell.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"
#include "tests/support/BitmapFixture.h"
#include "tests/support/ScopedMainBundle.h"
#include "tests/support/ScratchFolder.h"

// The document screen that links open, as the tests see it: it keeps what it was made with.
class RecordingDocumentScreen : public UIViewController {
  NS_CLASS(RecordingDocumentScreen, UIViewController)
 public:
  Ref<NSDictionary> dictionary;
};
NS_REGISTER_CLASS(RecordingDocumentScreen);
NS_REGISTER_ACTION(RecordingDocumentScreen,
                   "initWithDictionary:", [](RecordingDocumentScreen& screen, const Ref<NSObject>& dictionary) {
                     // The screen is initialised before the dictionary is stored, and it returns
                     // itself as the initialiser's result. An argument that is not a dictionary is
                     // stored as null.
                     screen.init();
                     screen.dictionary = cast<NSDictionary>(dictionary);
                     return screen.self<RecordingDocumentScreen>();
                   });

namespace {

// An entry screen whose links open the recording screen (or a class that is not registered).
class EntryUnderTest : public FormulaViewController {
  NS_CLASS(EntryUnderTest, FormulaViewController)
 public:
  // Can be changed on a live screen, so one test can point its links at a class that does not
  // exist.
  std::string documentClass = "RecordingDocumentScreen";
  std::string documentScreenClassName() const override { return documentClass; }
};

// Only the size matters to the tests: they recognise a picture by its height. A failed encoding
// throws at value().
std::string pngOfSize(size_t width, size_t height) {
  return CGImagePNGData(CGBitmapContextCreateImage(makeBitmap(width, height))).value();
}

// Without a margin and with a 10-pixel font the height of a page can be foretold: one line is 12
// points.
std::string page(const std::string& body) {
  return "<html><body style=\"margin: 0; font-size: 10px\">" + body + "</body></html>";
}

class EntryTest : public ::testing::Test {
 protected:
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  ScratchFolder folder;
  // Optional, because the bundle may be opened only once its files are written, and has to be
  // closed in TearDown before the model is loaded again.
  std::optional<ScopedMainBundle> bundle;
  Ref<UIWindow> window;
  Ref<UINavigationController> navigation;

  void SetUp() override {
    folder.write("Missing File Message.png", pngOfSize(200, 33));
    // "Wrapped" leads to a dictionary with a text under "content", the form that can be looked up.
    // "Listed" leads to an array, for the lookup that fails.
    folder.write("Indirect Lookups.plist",
                 "<plist version=\"1.0\"><dict>"
                 "<key>Wrapped</key><dict><key>content</key><string>Three; Second; Third</string></dict>"
                 "<key>Listed</key><array><string>x</string></array>"
                 "</dict></plist>");
    folder.write("Transform the Cat 1.html", page("<p style=\"margin: 0\">first</p>"));
    folder.write("Transform the Cat 2.html", page("<p style=\"margin: 0\">second page</p>"));
    // The heights 10, 20 and 30 tell the three parts apart in the table.
    for (int i = 1; i <= 3; ++i) folder.write("Three " + std::to_string(i) + ".png", pngOfSize(100, 10 * i));
    folder.write("Single.png", pngOfSize(50, 25));
    folder.write("Why 1.png", pngOfSize(60, 12));
    folder.write("Why 2.png", pngOfSize(60, 13));
    folder.write("Note.txt", std::string(50, 'w'));
    // The last byte is an é in Latin-1 but is not valid UTF-8 on its own.
    folder.write("Latin.txt", "caf\xE9");
    // The name promises a picture, but the content cannot be decoded as one.
    folder.write("Broken.png", "not a picture");
    folder.write("Notes.pdf", "%PDF");
    bundle.emplace(folder.path());
    Model::installFreshModelForTesting();  // reads the lookups of this bundle
    onDevice("phone320", false);
  }
  void TearDown() override {
    UIScreen::configureForDevice("phone375", false, 2);
    // Closed before the model is replaced, so the new model does not take its lookups from the
    // scratch folder.
    bundle.reset();
    Model::installFreshModelForTesting();
  }

  // The device is configured before the window is made, because the window takes its size from the
  // screen. An empty screen forms the bottom of the stack, so an entry can be popped again.
  void onDevice(const std::string& device, bool landscape) {
    UIScreen::configureForDevice(device, landscape, 2);
    const CGRect screen = UIScreen::mainScreen()->bounds();
    window = alloc<UIWindow>()->initWithFrame(screen);
    navigation = alloc<UINavigationController>()->initWithRootViewController(alloc<UIViewController>()->init());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
  }

  // Pushes the entry on the current stack without removing earlier ones, and returns when its
  // first part is laid out and its immediate work on the run loop is done.
  Ref<EntryUnderTest> show(const std::string& entry) {
    auto screen = alloc<EntryUnderTest>();
    screen->initWithPartNames(entry);
    navigation->pushViewControllerAnimated(screen, false);
    settle();
    return screen;
  }

  // The first layout puts the contents in place, the run loop then finishes loads and
  // measurements, and the second layout applies the heights found. Measurements set for a later
  // time are not waited for.
  void settle() {
    window->layoutPass();
    NSRunLoop::mainRunLoop()->runUntilIdle();
    window->layoutPass();
  }

  static NSInteger rows(const Ref<FormulaViewController>& screen) {
    return screen->tableViewNumberOfRowsInSection(screen->myTableView(), 0);
  }
  static Ref<NSIndexPath> row(NSInteger r) { return NSIndexPath::indexPathForRowInSection(r, 0); }
  static CGFloat height(const Ref<FormulaViewController>& screen, NSInteger r) {
    return screen->tableViewHeightForRowAtIndexPath(screen->myTableView(), row(r));
  }
  // A path without a slash comes back whole, since npos + 1 is 0.
  static std::string fileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }
  // Acts like the table: it asks whether the last row may be selected before selecting it. When
  // the last row is no expander, the ASSERT leaves only this helper, and the test goes on.
  static void expand(const Ref<FormulaViewController>& screen) {
    const NSInteger last = rows(screen) - 1;
    auto selectable = screen->tableViewWillSelectRowAtIndexPath(screen->myTableView(), row(last));
    ASSERT_TRUE(selectable && selectable->row() == last) << "the expander";
    screen->tableViewDidSelectRowAtIndexPath(screen->myTableView(), row(last));
  }
};

TEST_F(EntryTest, AnEntryShowsItsTitleItsFirstPartAndAnExpanderForEachFurtherPart) {
  auto screen = show("Three; Second; Third");
  EXPECT_EQ(screen->title(), "Three");
  EXPECT_EQ(fileName(screen->filepathForPartAtIndex(2)), "Three 3.png") << "no \".\": png files";
  struct Step {
    NSInteger rows;
    std::optional<std::string> expander;
  };
  // Title, one part and the expander make 3 rows. One expansion adds a part and keeps the expander
  // for the third name, which gives 4. The next adds the last part and drops the expander, so it
  // stays at 4.
  const Step steps[] = {{3, "Second"}, {4, "Third"}, {4, std::nullopt}};
  for (size_t step = 0; step < 3; ++step) {
    if (step > 0) expand(screen);
    EXPECT_EQ(rows(screen), steps[step].rows) << step;
    EXPECT_EQ(screen->expanderText(), steps[step].expander) << step;
    EXPECT_EQ(screen->nPartsCurrentlyDisplayed(), static_cast<NSInteger>(step + 1));
    // The title takes row 0, so part n stands in row n + 1. The parts shown earlier are checked
    // again after each expansion.
    for (NSInteger part = 0; part <= static_cast<NSInteger>(step); ++part)
      EXPECT_EQ(height(screen, part + 1), 10 * (part + 1)) << "part " << part;
  }
  // Only the expander can be selected.
  for (NSInteger r : {0, 1, 3})
    EXPECT_EQ(screen->tableViewWillSelectRowAtIndexPath(screen->myTableView(), row(r)), nullptr);

  auto single = show("Single");
  EXPECT_EQ(rows(single), 2) << "one name: no expander";
  EXPECT_EQ(fileName(single->filepathForPartAtIndex(0)), "Single.png") << "no number";
  EXPECT_EQ(height(single, 1), 25);
  // The title and expander rows are lookup cells in the entry's blue.
  auto title = cast<LookupCell>(single->tableViewCellForRowAtIndexPath(single->myTableView(), row(0)));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->titleLabel()->text(), "Single");
  EXPECT_EQ(title->titleLabel()->textAlignment(), NSTextAlignmentCenter);
  EXPECT_EQ(title->titleLabel()->font()->pointSize(), 20);
  EXPECT_EQ(height(single, 0), 50);
}

TEST_F(EntryTest, ASharpScreenShowsAPicturesTwinDrawnAtTwiceTheSize) {
  folder.write("Sharp.png", pngOfSize(40, 20));
  folder.write("Sharp@2x.png", pngOfSize(80, 40));
  // At scale 1 the 40 by 20 file is used. At scale 2 it is the 80 by 40 twin, which is again 40 by
  // 20 points, so only the image's scale shows which file was read.
  for (CGFloat scale : {1.0, 2.0}) {
    UIScreen::configureForDevice("phone320", false, scale);
    auto screen = show("Sharp");
    auto image = cast<UIImage>(screen->explanationDetails().at(0));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), CGSizeMake(40, 20)) << scale;
    EXPECT_EQ(image->scale(), scale) << scale;
  }
}

TEST_F(EntryTest, TheTransformTheCatEntryShowsItsPagesOneAfterTheOther) {
  auto screen = show("Transform the Cat.html; Other Systems");
  EXPECT_EQ(screen->title(), "Transform the Cat");
  EXPECT_EQ(fileName(screen->filepathForPartAtIndex(0)), "Transform the Cat 1.html");
  ASSERT_EQ(rows(screen), 3);
  EXPECT_EQ(screen->expanderText(), std::optional<std::string>("Other Systems"));
  // The second page is not loaded until the expander is used.
  ASSERT_EQ(screen->explanationDetails().size(), 1u);
  auto web = cast<UIWebView>(screen->explanationDetails()[0]);
  ASSERT_TRUE(web);
  EXPECT_FALSE(web->scrollView()->isScrollEnabled());
  EXPECT_EQ(web->dataDetectorTypes(), UIDataDetectorTypeNone);
  // Loaded, the page is measured: one 10-point line, 12 points high, at the table's width.
  EXPECT_EQ(height(screen, 1), 12);
  EXPECT_EQ(web->frame(), CGRectMake(0, 0, 320, 12));

  expand(screen);
  settle();
  EXPECT_EQ(rows(screen), 3) << "two parts and no expander";
  EXPECT_EQ(fileName(screen->filepathForPartAtIndex(1)), "Transform the Cat 2.html");
  EXPECT_EQ(height(screen, 2), 12);
  EXPECT_EQ(cast<UIWebView>(screen->explanationDetails()[1])->pageText(), "second page");
}

TEST_F(EntryTest, AQuestionMarkStaysInTheTitleAndLeavesTheFileNames) {
  auto screen = show("Why?; And%20How?");
  EXPECT_EQ(screen->title(), "Why?");
  EXPECT_EQ(screen->expanderText(), std::optional<std::string>("And How?"));
  // The file is named after the entry's first name and the part's number, without the question
  // mark. The second name serves only as the caption, with its %20 decoded to a space.
  EXPECT_EQ(fileName(screen->filepathForPartAtIndex(1)), "Why 2.png");
  EXPECT_EQ(height(screen, 1), 12);
}

TEST_F(EntryTest, TextPartsAreNearlyAsWideAsTheScreenAndCentred) {
  struct Case {
    const char* device;
    bool landscape;
    CGFloat width;
  };
  // On the 320-point phone 290 leaves 15 points at each side; on the tablet 819.2 is four fifths
  // of 1024.
  const Case cases[] = {{"phone320", false, 290}, {"tablet", true, 819.2}};
  for (const auto& c : cases) {
    onDevice(c.device, c.landscape);
    auto screen = show("Note.txt");
    ASSERT_EQ(screen->explanationDetails().size(), 1u);
    auto label = cast<CopyPasteLabel>(screen->explanationDetails()[0]);
    ASSERT_TRUE(label) << c.device;
    const CGFloat viewWidth = screen->view()->bounds().size.width;
    EXPECT_EQ(label->frame().size.width, c.width) << c.device;
    EXPECT_NEAR(label->frame().origin.x, (viewWidth - c.width) / 2, 1e-9) << c.device;
    // Fifty 18-point characters, 10.8 points each, wrapped at the width, plus 20 points.
    const CGFloat perLine = std::floor(c.width / 10.8);
    // perLine is a floating-point number, so the division keeps its fraction and ceil counts the
    // last, partly filled line.
    const CGFloat lines = std::ceil(50 / perLine);
    EXPECT_NEAR(screen->explanationCellHeights()[0], lines * 21.6 + 20, 1e-9) << c.device;
    EXPECT_EQ(label->font()->pointSize(), 18);
    EXPECT_EQ(label->numberOfLines(), 0);
  }
}

TEST_F(EntryTest, ARotationLoadsEveryPartAgainAtTheNewWidth) {
  onDevice("phone375", false);
  auto screen = show("Note.txt");
  // Holding the old label keeps its address in use, so the comparison below cannot mistake a new
  // label for it.
  auto before = screen->explanationDetails()[0];
  EXPECT_EQ(cast<UIView>(before)->frame().size.width, 300);
  UIScreen::configureForDevice("phone375", true, 2);
  // The screen and the window have to have their new size before the rotation is announced,
  // because the parts take their width from it.
  window->setFrame(UIScreen::mainScreen()->bounds());
  screen->willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientationLandscapeLeft, 0);
  settle();
  ASSERT_EQ(screen->explanationDetails().size(), 1u);
  EXPECT_NE(screen->explanationDetails()[0], before);
  EXPECT_EQ(cast<UIView>(screen->explanationDetails()[0])->frame().size.width, 667 * 0.8);
}

TEST_F(EntryTest, PartsThatCannotBeShownShowTheMissingFileMessage) {
  // In order: no such file, a type that is not shown, a picture that cannot be decoded, a text
  // that is not UTF-8, two names containing a path, and a lookup that finds no text. The size 200
  // by 33 identifies the message.
  for (const char* entry :
       {"Nothing Here", "Notes.pdf", "Broken", "Latin.txt", "../Single.png", "sub/Single.png", "Listed.indirect"}) {
    QVScopedOutputCapture capture;
    auto screen = show(entry);
    ASSERT_EQ(screen->explanationDetails().size(), 1u) << entry;
    auto image = cast<UIImage>(screen->explanationDetails()[0]);
    ASSERT_TRUE(image) << entry;
    EXPECT_EQ(image->size(), CGSizeMake(200, 33)) << entry;
    EXPECT_EQ(height(screen, 1), 33) << entry;
  }
  // Without the message itself, an empty row of 44 points.
  ::unlink(folder.file("Missing File Message.png").c_str());
  auto screen = show("Nothing Here");
  ASSERT_EQ(screen->explanationDetails().size(), 1u);
  EXPECT_FALSE(cast<UIImage>(screen->explanationDetails()[0]));
  EXPECT_EQ(height(screen, 1), 44);
}

TEST_F(EntryTest, AnIndirectEntryStandsForTheTextItLooksUp) {
  auto screen = show("Wrapped.indirect");
  EXPECT_EQ(screen->partNames(), (std::vector<std::string>{"Three", "Second", "Third"}));
  QVScopedOutputCapture capture;
  auto listed = show("Listed.indirect");
  // A failed lookup leaves the entry's own text as its single part, and the failure is reported on
  // standard output.
  EXPECT_EQ(listed->partNames(), std::vector<std::string>{"Listed.indirect"}) << "kept as written";
  EXPECT_NE(capture.standardOutput().find(QVErrorConditionText), std::string::npos);
}

TEST_F(EntryTest, LinksOfAPageGoWhereTheirSchemeSays) {
  auto screen = show("Transform the Cat.html; Other Systems");
  auto web = cast<UIWebView>(screen->explanationDetails()[0]);
  ASSERT_TRUE(web);
  auto app = UIApplication::sharedApplication();
  app->resetForTesting();
  struct Case {
    const char* url;
    UIWebViewNavigationType type;
    bool loads;
    std::string pushedContent;  // "" when nothing is pushed
    const char* opened;         // the address handed to openURL, or none
  };
  const auto clicked = UIWebViewNavigationTypeLinkClicked;
  const auto other = UIWebViewNavigationTypeOther;
  // The cases below keep pointers into this string, so it has to outlive them.
  const std::string bundleFile = NSURL::fileURLWithPath(folder.file("Other.html"))->absoluteString();
  // Mail links go to openURL and pushfile links push a screen, clicked or not, and the scheme's
  // case does not matter. A pushfile name with a slash is refused, also when the slash is written
  // %2F. A web or file address is pushed when clicked; the file and about:blank load in the page
  // itself when the navigation is of another kind.
  const Case cases[] = {
      {"mailto:someone@example.org", clicked, false, "", "mailto:someone@example.org"},
      {"mailto:someone@example.org", other, false, "", "mailto:someone@example.org"},
      {"pushfile:Transform%20the%20Cat%202.html", clicked, false, "Transform the Cat 2.html", nullptr},
      {"PUSHFILE:Other", other, false, "Other", nullptr},
      {"pushfile:..%2Fsecret", clicked, false, "", nullptr},
      {"pushfile:a/b", other, false, "", nullptr},
      {"https://example.org/page", clicked, false, "https://example.org/page", nullptr},
      {bundleFile.c_str(), clicked, false, bundleFile, nullptr},
      {bundleFile.c_str(), other, true, "", nullptr},
      {"about:blank", other, true, "", nullptr},
  };
  for (const auto& c : cases) {
    // Each case starts with the entry on top and no opened addresses, so what is found afterwards
    // belongs to that case.
    navigation->popToViewControllerAnimated(screen, false);
    app->resetForTesting();
    auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(c.url));
    EXPECT_EQ(screen->webViewShouldStartLoadWithRequestNavigationType(web, request, c.type), c.loads) << c.url;
    auto pushed = cast<RecordingDocumentScreen>(navigation->topViewController());
    EXPECT_EQ(bool(pushed), !c.pushedContent.empty()) << c.url;
    if (pushed && !c.pushedContent.empty()) {
      auto content = pushed->dictionary->objectForKey("content");
      // Web and file addresses arrive as a request, pushfile names as plain text, so the two are
      // compared in different ways.
      if (auto asRequest = cast<NSURLRequest>(content)) {
        EXPECT_EQ(asRequest->URL()->absoluteString(), c.pushedContent) << c.url;
      } else {
        EXPECT_EQ(content->description(), c.pushedContent) << c.url;
      }
    }
    EXPECT_EQ(app->openedURLs().empty(), c.opened == nullptr) << c.url;
    if (c.opened && !app->openedURLs().empty()) EXPECT_EQ(app->openedURLs().front(), c.opened);
  }
  // Without a registered document screen nothing is pushed.
  navigation->popToViewControllerAnimated(screen, false);
  screen->documentClass = "NoDocumentScreenHere";
  // The click is still refused: the page must not load the address in place of the screen that
  // could not be made.
  EXPECT_FALSE(screen->webViewShouldStartLoadWithRequestNavigationType(
      web, NSURLRequest::requestWithURL(NSURL::URLWithString("https://example.org/")), clicked));
  EXPECT_EQ(navigation->topViewController(), screen);
  app->resetForTesting();
}

TEST_F(EntryTest, APageThatMeasuresNothingIsMeasuredAgainLater) {
  folder.write("Empty.html", "<html><body style=\"margin: 0\"></body></html>");
  auto screen = show("Empty.html");
  // The first measure found nothing: the row keeps its first height until the second.
  auto web = cast<UIWebView>(screen->explanationDetails()[0]);
  ASSERT_TRUE(web);
  // 100 is the height a page's row has before it is measured. A first result of 0 is not taken
  // over, since the page may simply not be ready; the second result is accepted even when it is 0.
  EXPECT_EQ(screen->explanationCellHeights()[0], 100);
  // The extra tenth of a second carries the loop past the moment of the second measurement.
  NSRunLoop::mainRunLoop()->runForTimeInterval(FormulaViewController::kWebViewRemeasureDelay + 0.1);
  EXPECT_EQ(screen->explanationCellHeights()[0], 0);
  EXPECT_EQ(web->frame().size.height, 0);

  // A screen that has gone is not measured for.
  auto gone = show("Empty.html");
  Weak<FormulaViewController> weak = gone;
  // Popping releases the stack's references, and the two resets release the test's own. The second
  // measurement of the last screen is still waiting then, so the loop runs past its time, when the
  // screen no longer exists.
  navigation->popToRootViewControllerAnimated(false);
  gone.reset();
  screen.reset();
  NSRunLoop::mainRunLoop()->runForTimeInterval(FormulaViewController::kWebViewRemeasureDelay + 0.1);
  EXPECT_FALSE(weak.lock());
}

}  // namespace
