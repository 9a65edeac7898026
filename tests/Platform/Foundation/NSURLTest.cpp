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
  for (const char* bad : {"", "no scheme", "://x", "https://", "https://host:0/", "https://host:99999/",
                          "https://host:12a/", "https://user@host/", "https://ho st/"}) {
    EXPECT_FALSE(NSURL::URLWithString(bad)) << bad;
  }
}
