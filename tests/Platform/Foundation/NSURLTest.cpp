/*
 * Checks how addresses are split into parts, written back as text and resolved against a base.
 * Text that cannot be accepted gives null. Hierarchical addresses have a host and path, while
 * others such as mailto keep everything after the colon as one specifier. path() answers decoded
 * text, whereas absoluteString() carries the escapes.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSURL.h"

TEST(NSURL, TakesApartAbsoluteAddresses) {
  struct Case {
    const char* text;
    const char* scheme;
    const char* host;
    int port;
    const char* path;
  };
  // Port 0 means that the address names no port, while a written 443 is reported even though it is
  // the https default. The path ends before the query, and the brackets stay part of an IPv6 host.
  const Case cases[] = {
      {"https://www.example.org/stats/a.xml", "https", "www.example.org", 0, "/stats/a.xml"},
      {"https://127.0.0.1:8443/x?y=1", "https", "127.0.0.1", 8443, "/x"},
      {"https://[::1]:443/", "https", "[::1]", 443, "/"},
      {"http://host", "http", "host", 0, ""},
  };
  for (const auto& c : cases) {
    auto url = NSURL::URLWithString(c.text);
    ASSERT_TRUE(url) << c.text;
    EXPECT_EQ(url->scheme(), c.scheme);
    EXPECT_EQ(url->host(), c.host);
    EXPECT_EQ(url->port(), c.port);
    EXPECT_EQ(url->path(), c.path);
    EXPECT_EQ(url->absoluteString(), c.text);
  }
  // Rejected texts include a missing scheme or host, a port out of range (0, 99999) or with
  // letters, a user name, a space in the host and a scheme starting with a digit.
  for (const char* bad :
       {"", "no scheme", "://x", "https://", "https://host:0/", "https://host:99999/", "https://host:12a/",
        "https://user@host/", "https://ho st/", "relative/page.html", "1http://host/", "https://:80/"}) {
    EXPECT_FALSE(NSURL::URLWithString(bad)) << bad;
  }
}

TEST(NSURL, KeepsTheSpecifierOfOtherSchemesAndEscapesFilePaths) {
  auto mail = NSURL::URLWithString("mailto:someone@example.org");
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail->scheme(), "mailto");
  EXPECT_EQ(mail->resourceSpecifier(), "someone@example.org");
  EXPECT_FALSE(mail->isHierarchical());
  auto push = NSURL::URLWithString("pushfile:Transform%20the%20Cat%202.html");
  ASSERT_TRUE(push);
  EXPECT_EQ(push->resourceSpecifier(), "Transform%20the%20Cat%202.html");
  EXPECT_EQ(NSURL::URLWithString("about:blank")->resourceSpecifier(), "blank");

  auto file = NSURL::fileURLWithPath("/res/Logarithm Rules 1.png");
  EXPECT_EQ(file->absoluteString(), "file:///res/Logarithm%20Rules%201.png");
  EXPECT_TRUE(file->isFileURL());
  EXPECT_EQ(file->path(), "/res/Logarithm Rules 1.png");
  EXPECT_EQ(file->resourceSpecifier(), "///res/Logarithm%20Rules%201.png");
  // The directory flag adds the closing slash, which matters for a base, because resolving
  // replaces whatever follows the last slash.
  EXPECT_EQ(NSURL::fileURLWithPathIsDirectory("/res", true)->absoluteString(), "file:///res/");
  // Escapes that do not decode leave the path as written.
  EXPECT_EQ(NSURL::URLWithString("file:///a%ZZ")->path(), "/a%ZZ");
}

TEST(NSURL, ResolvesReferencesAgainstABase) {
  auto base = NSURL::URLWithString("file:///res/help/Index.html?q=1#top");
  struct Case {
    const char* reference;
    const char* resolved;
  };
  // A relative path replaces Index.html and drops the query and fragment: ../Images/a.png is
  // joined as /res/help/../Images/a.png and shortens to /res/Images/a.png. Surplus .. steps stop
  // at the root, and a reference with its own scheme ignores the base.
  const Case cases[] = {
      {"Page 2.html", "file:///res/help/Page%202.html"},
      {"../Images/a.png", "file:///res/Images/a.png"},
      {"./x/../y.html#part", "file:///res/help/y.html#part"},
      {"/top.html", "file:///top.html"},
      {"#here", "file:///res/help/Index.html?q=1#here"},
      {"../../../../up.html", "file:///up.html"},
      {"mailto:someone@example.org", "mailto:someone@example.org"},
      {"pushfile:Other Page.html", "pushfile:Other%20Page.html"},
      {"https://example.org/a", "https://example.org/a"},
  };
  for (const auto& c : cases) {
    auto url = NSURL::URLWithStringRelativeToURL(c.reference, base);
    ASSERT_TRUE(url) << c.reference;
    EXPECT_EQ(url->absoluteString(), c.resolved) << c.reference;
  }
  // about:blank has no path hierarchy to resolve against, so the result is null, as it is for a
  // null base.
  EXPECT_FALSE(NSURL::URLWithStringRelativeToURL("page.html", NSURL::URLWithString("about:blank")));
  EXPECT_FALSE(NSURL::URLWithStringRelativeToURL("page.html", nullptr));
}
