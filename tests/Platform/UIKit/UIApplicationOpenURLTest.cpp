/*
 * Checks which addresses the application passes to the host's URL opener, and what it answers when
 * there is none. A recording opener is installed for the length of a test and compared with the
 * application's own list of requests. The application and the opener setting are shared between
 * tests, so each test resets the list and puts the previous opener back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Host/HostApplication.h"
#include "Platform/UIKit/UIApplication.h"

namespace {
// Installs an opener that records what reached it and answers YES.
struct RecordingOpener {
  std::vector<std::string> opened;
  HostServices::URLOpener previous;
  RecordingOpener() {
    // The lambda keeps this, so the recorder must stay in place until its destructor has put the
    // earlier opener back.
    previous = HostServices::setURLOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  ~RecordingOpener() { HostServices::setURLOpener(previous); }
};
}  // namespace

TEST(UIApplicationOpenURL, HandsOnlyWebAndMailAddressesToTheHost) {
  auto app = UIApplication::sharedApplication();
  app->resetForTesting();
  RecordingOpener opener;
  struct Case {
    const char* url;
    bool handedOn;
  };
  const Case cases[] = {
      {"https://example.org/page", true},   {"HTTP://example.org", true},
      {"mailto:someone@example.org", true}, {"mailto:", false},
      {"file:///etc/passwd", false},        {"pushfile:Page.html", false},
      {"javascript:alert(1)", false},       {"https://", false},
      {"https://example.org/a\nb", false},  {"", false},
  };
  std::vector<std::string> expected;
  std::vector<std::string> recorded;
  for (const auto& c : cases) {
    EXPECT_EQ(app->openURL(c.url), c.handedOn) << c.url;
    // Both lists follow the table's order, so a repeated or misplaced call shows too: three
    // addresses reach the opener, while all ten are recorded.
    if (c.handedOn) expected.push_back(c.url);
    recorded.push_back(c.url);
  }
  EXPECT_EQ(opener.opened, expected);
  // Every request is recorded for tests, opened or not.
  EXPECT_EQ(app->openedURLs(), recorded);
  app->resetForTesting();
}

TEST(UIApplicationOpenURL, AnswersNoWhereTheHostOpensNothing) {
  auto app = UIApplication::sharedApplication();
  app->resetForTesting();
  auto previous = HostServices::setURLOpener(nullptr);  // the offscreen host installs no opener
  EXPECT_FALSE(app->openURL("https://example.org/"));
  EXPECT_EQ(app->openedURLs(), std::vector<std::string>{"https://example.org/"});
  // canOpenURL goes by the address here: mail gets a yes even while no opener is installed.
  EXPECT_TRUE(app->canOpenURL("mailto:someone@example.org"));
  EXPECT_FALSE(app->canOpenURL("file:///tmp/x"));
  HostServices::setURLOpener(previous);
  app->resetForTesting();
}
