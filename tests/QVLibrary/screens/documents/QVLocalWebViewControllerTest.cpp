/*
 * Checks which page a document screen loads when its content is a resource name, a ready request
 * or nothing usable, and what happens when it is shown, reloaded, turned or left. Helpers build
 * the screen from a dictionary, push it and run the main run loop until idle; only then are the
 * web view's request and page text read. A refusal shows in two places, as a web view without a
 * request and as one error report in the captured output. The capture therefore starts before the
 * screen is made.
 */
#include "QVLibrary/Classes/screens/documents/QVLocalWebViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSURL.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "tests/QVLibrary/screens/LibraryResourcesFixture.h"
#include "tests/QVLibrary/screens/LibraryScreenScene.h"

namespace {

// A null argument leaves its key out, so the screen meets a missing entry and not an empty one.
Ref<QVLocalWebViewController> documentScreen(const Ref<NSObject>& content, const char* title = nullptr) {
  auto dictionary = NSMutableDictionary::dictionary();
  if (content) dictionary->setObjectForKey(content, "content");
  if (title) dictionary->setObjectForKey(NSString::stringWithString(title), "barTitle");
  return alloc<QVLocalWebViewController>()->initWithDictionary(dictionary);
}

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }

// The screen shown, its loads run.
void show(LibraryScreenScene& scene, const Ref<QVLocalWebViewController>& screen) {
  // Pushing also lays the window out, so the web view exists before the run loop carries out its
  // load.
  scene.push(screen);
  NSRunLoop::mainRunLoop()->runUntilIdle();
}

// The path of the file the screen's page was loaded from; "" for none or another address.
std::string loadedPath(const Ref<QVLocalWebViewController>& screen) {
  auto request = screen->webView() ? screen->webView()->request() : nullptr;
  auto url = request ? request->URL() : nullptr;
  return url && url->isFileURL() ? url->path() : "";
}

// Counts how often the error marker occurs. The search goes on one character behind each hit, so
// it moves forward and ends at npos.
size_t errorReports(const std::string& output) {
  size_t count = 0;
  for (size_t at = output.find(QVErrorConditionText); at != std::string::npos;
       at = output.find(QVErrorConditionText, at + 1))
    ++count;
  return count;
}

}  // namespace

TEST(QVLocalWebViewController, TakesItsTitleAndContentFromTheDictionary) {
  // Title and content are taken on creation, so this test needs no scene and no files.
  auto named = documentScreen(text("Page"), "A Title");
  EXPECT_EQ(named->title(), "A Title");
  EXPECT_EQ(named->filename(), "Page");
  EXPECT_EQ(named->urlRequest(), nullptr);
  EXPECT_EQ(named->supportedInterfaceOrientations(), UIInterfaceOrientationMaskAll);

  auto request = NSURLRequest::requestWithURL(NSURL::URLWithString("https://example.org/"));
  auto requested = documentScreen(request);
  // Without a barTitle the title is empty.
  EXPECT_EQ(requested->title(), "");
  EXPECT_EQ(requested->filename(), std::nullopt);
  EXPECT_EQ(requested->urlRequest(), request);

  // A number is neither a name nor a request, and the screen then holds neither.
  auto neither = documentScreen(NSNumber::numberWithInt(3));
  EXPECT_EQ(neither->filename(), std::nullopt);
  EXPECT_EQ(neither->urlRequest(), nullptr);
  EXPECT_FALSE(neither->isVideo());
  // No such file exists here: being a video is judged from the name alone.
  EXPECT_TRUE(documentScreen(text("clip.mp4"))->isVideo());
}

TEST(QVLocalWebViewController, FindsTheResourceByNameAndTypeSplitAtTheFirstFullStop) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  resources.writeMain("Page.html", "<html><body>plain page</body></html>");
  resources.writeMain("Notes.htm", "<html><body>short type</body></html>");
  resources.writeMain("two.part.html", "<html><body>two stops</body></html>");
  resources.writeLibrary("Inside.html", "<html><body>library page</body></html>");
  resources.useFreshResourceFinder();
  // A name without a type gets html, so "Page" finds Page.html. "two.part.html" is split into
  // "two" and "part.html", and everything after the first full stop counts as the type. "Inside"
  // exists only in the library bundle, which shows that it is searched too.
  struct Case {
    std::string content, file, pageText;
  } cases[] = {
      {"Page", "Page.html", "plain page"},
      {"Notes.htm", "Notes.htm", "short type"},
      {"two.part.html", "two.part.html", "two stops"},
      {"Inside", "QVLibraryResources.bundle/Inside.html", "library page"},
  };
  for (const auto& c : cases) {
    // A new capture in each round keeps one case's reports out of the next count.
    QVScopedOutputCapture output;
    auto screen = documentScreen(text(c.content));
    show(scene, screen);
    EXPECT_EQ(loadedPath(screen), resources.folder().file(c.file)) << c.content;
    EXPECT_NE(screen->webView()->pageText().find(c.pageText), std::string::npos) << c.content;
    EXPECT_EQ(errorReports(output.standardOutput()), 0u) << c.content;
  }
}

TEST(QVLocalWebViewController, RefusesNamesThatLeaveTheResourceFoldersAndMissingOnes) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  // Files exist for Info, .hidden and sub/b, so those refusals cannot be put down to a missing
  // file.
  resources.writeMain("Info.html", "<html><body>inside</body></html>");
  resources.writeMain("sub/b.html", "<html><body>below</body></html>");
  resources.writeMain(".hidden.html", "<html><body>hidden</body></html>");
  resources.useFreshResourceFinder();
  // The empty name and the names with no file behind them are treated like the refused ones: no
  // request, and exactly one report each.
  for (const char* name : {"../Info", ".hidden", "sub/b", "", "Missing", "Missing.txt", "../Info.txt"}) {
    QVScopedOutputCapture output;
    auto screen = documentScreen(text(name));
    show(scene, screen);
    EXPECT_EQ(screen->webView()->request(), nullptr) << name;
    EXPECT_EQ(errorReports(output.standardOutput()), 1u) << name;
  }
  // No content at all is no fault: the page stays empty without a report.
  QVScopedOutputCapture output;
  auto screen = documentScreen(nullptr);
  show(scene, screen);
  EXPECT_EQ(screen->webView()->request(), nullptr);
  EXPECT_EQ(errorReports(output.standardOutput()), 0u);
}

TEST(QVLocalWebViewController, LoadsARequestUnchangedButNoFileOutsideTheBundle) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  resources.writeMain("Page.html", "<html><body>bundle page</body></html>");
  // A second scratch folder, which lies outside the main bundle the fixture set up.
  ScratchFolder elsewhere;
  const std::string outside = elsewhere.write("Secret.html", "<html><body>secret</body></html>");
  // A link inside the bundle that leads out of it counts as outside.
  std::filesystem::create_symlink(outside, resources.folder().file("Link.html"));
  resources.useFreshResourceFinder();

  auto inside = NSURLRequest::requestWithURL(NSURL::fileURLWithPath(resources.folder().file("Page.html")));
  auto web = NSURLRequest::requestWithURL(NSURL::URLWithString("https://example.org/page"));
  // A file inside the bundle and a web address both pass, and the web view must hold the very
  // request object it was given.
  for (const auto& request : {inside, web}) {
    QVScopedOutputCapture output;
    auto screen = documentScreen(request);
    show(scene, screen);
    EXPECT_EQ(screen->webView()->request(), request);
    EXPECT_EQ(errorReports(output.standardOutput()), 0u);
  }
  // The web request was the last one pushed, so its screen is still on top. Its page is a notice
  // in place of the remote content.
  auto internet = cast<QVLocalWebViewController>(scene.top());
  EXPECT_NE(internet->webView()->pageText().find("This page is on the internet and is not shown here:"),
            std::string::npos);

  // Three ways out of the bundle: a plain outside path, a link whose own path is inside, and a
  // path where "sub/../" returns to the bundle folder and the next ".." leaves it. Comparing only
  // the beginning of the path would let the last two through.
  for (const std::string& path :
       {outside, resources.folder().file("Link.html"), resources.folder().file("sub/../../") + "Secret.html"}) {
    QVScopedOutputCapture output;
    auto screen = documentScreen(NSURLRequest::requestWithURL(NSURL::fileURLWithPath(path)));
    show(scene, screen);
    EXPECT_EQ(screen->webView()->request(), nullptr) << path;
    EXPECT_EQ(screen->webView()->pageText().find("secret"), std::string::npos) << path;
    EXPECT_EQ(errorReports(output.standardOutput()), 1u) << path;
  }
}

TEST(QVLocalWebViewController, ShowsATextResourceLiterally) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  // Quotes, a backslash, tags, an ampersand and line breaks are the characters that would change
  // or vanish if the text were put into a page as it is.
  const std::string note = "He said \"stop\" and left \\ here.\n<b>not bold</b> & 'quoted'\nlast line";
  // The screen is asked for "Note.txt" while the file is Note.txt.html, so the html ending is
  // added behind a txt name.
  resources.writeMain("Note.txt.html", note);
  resources.useFreshResourceFinder();
  auto screen = documentScreen(text("Note.txt"));
  show(scene, screen);
  // The parts are looked for one by one, since the page text need not join the lines as the file
  // does. The height check then shows that the breaks survived: three lines need more than 3 * 12
  // = 36 points.
  const std::string shown = screen->webView()->pageText();
  for (const char* part : {"He said \"stop\" and left \\ here.", "<b>not bold</b> & 'quoted'", "last line"})
    EXPECT_NE(shown.find(part), std::string::npos) << part << " in " << shown;
  // The line breaks are kept: three lines, one under another.
  EXPECT_GT(screen->webView()->sizeThatFits(CGSizeZero).height, 3 * 12.0);
}

TEST(QVLocalWebViewController, AVideoSaysItCannotPlayAndLeavingBlanksThePage) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  // The contents do not matter, because the page shows a notice and plays nothing.
  resources.writeMain("clip.mp4", "not really a video");
  resources.useFreshResourceFinder();
  auto screen = documentScreen(text("clip.mp4"), "Clip");
  show(scene, screen);
  EXPECT_NE(screen->webView()->pageText().find(QVLocalWebViewController::kVideoNotice), std::string::npos);
  scene.navigation->popViewControllerAnimated(false);
  // The blank page is loaded like any other, so the run loop has to turn once more after the
  // screen is left.
  NSRunLoop::mainRunLoop()->runUntilIdle();
  // The test still holds the screen, which is why its web view can be asked after the pop.
  EXPECT_EQ(screen->webView()->request()->URL()->absoluteString(), "about:blank");
}

TEST(QVLocalWebViewController, ReloadingTheContentLeavesOneWebViewWiredToTheScreen) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  resources.writeMain("Page.html", "<html><body>page</body></html>");
  resources.useFreshResourceFinder();
  auto screen = documentScreen(text("Page"), "Page");
  show(scene, screen);
  // Held so that the old web view stays alive and can be checked after it is replaced.
  auto first = screen->webView();
  // Shown, the page fills the area between the navigation bar and the bottom of the screen.
  EXPECT_EQ(first->frame(), CGRectMake(0, 64, 375, 667 - 64));
  screen->dataChanged();
  NSRunLoop::mainRunLoop()->runUntilIdle();
  auto second = screen->webView();
  EXPECT_NE(first, second);
  EXPECT_EQ(first->superview(), nullptr);
  // The old view must also lose its delegate, or a late callback from its page would still reach
  // the screen.
  EXPECT_EQ(first->delegate().lock(), nullptr);
  size_t webViews = 0;
  // The cast is null for views of other classes, so each web view adds one and the rest add
  // nothing.
  for (const auto& view : screen->view()->subviews()) webViews += bool(cast<UIWebView>(view));
  EXPECT_EQ(webViews, 1u);
  // The delegate is held weakly and so has to be locked. The screen is converted to its delegate
  // base because that base may lie at a different address within the object.
  EXPECT_EQ(second->delegate().lock().get(), static_cast<UIWebViewDelegate*>(screen.get()));
  EXPECT_TRUE(second->scalesPageToFit());
  EXPECT_EQ(second->dataDetectorTypes(), UIDataDetectorTypeNone);
}

TEST(QVLocalWebViewController, TheShippedLinksPagesLinkOnlyToBundlePagesAndShowTheIcon) {
  for (const char* device : {"phone375", "tablet"}) {
    // No scratch bundle is set up here, so the pages come from the real main bundle.
    LibraryScreenScene scene(device);
    const std::string name = std::string(device) == "tablet" ? "iTunesLinks-ipad" : "iTunesLinks-iphone";
    auto screen = documentScreen(text(name), "If you like this app");
    show(scene, screen);
    const auto& web = screen->webView();
    EXPECT_EQ(loadedPath(screen), NSBundle::mainBundle()->pathForResourceOfType(name, "html")) << device;
    const auto links = web->links();
    EXPECT_EQ(links.size(), 2u) << device;
    for (const auto& link : links) {
      // Links are resolved against the page's own address, as following them would do, so relative
      // ones become full file paths before the check.
      auto url = NSURL::URLWithStringRelativeToURL(link.href, web->request()->URL());
      ASSERT_TRUE(url && url->isFileURL()) << link.href;
      EXPECT_TRUE(NSBundle::mainBundle()->containsFileAtPath(url->path())) << device << " " << link.href;
    }
    // The icon is looked for in the file's markup, because page text does not include image
    // addresses.
    const std::string html = ScratchFolder::read(NSBundle::mainBundle()->pathForResourceOfType(name, "html"));
    const std::string icon = std::string(device) == "tablet" ? "icon101pad.png" : "icon101small.png";
    EXPECT_NE(html.find("QVLibraryResources.bundle/" + icon), std::string::npos) << device;
  }
}

TEST(QVLocalWebViewController, ATurnReloadsThePage) {
  LibraryScreenScene scene;
  LibraryResourcesFixture resources;
  resources.writeMain("Page.html", "<html><body>before</body></html>");
  resources.useFreshResourceFinder();
  auto screen = documentScreen(text("Page"));
  show(scene, screen);
  EXPECT_NE(screen->webView()->pageText().find("before"), std::string::npos);
  // The file is changed under the same name, so only a second load can bring up the new text.
  resources.writeMain("Page.html", "<html><body>after</body></html>");
  // Called directly, without turning the device; the argument is the orientation being left.
  screen->didRotateFromInterfaceOrientation(UIInterfaceOrientationLandscapeLeft);
  NSRunLoop::mainRunLoop()->runUntilIdle();
  EXPECT_NE(screen->webView()->pageText().find("after"), std::string::npos);
}
