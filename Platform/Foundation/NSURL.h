#pragma once
// An address: the text it was made from and its parts. Network and file addresses are taken apart
// ("https://host[:port]/path?query#fragment", "file:///folder/name.html"); any other scheme keeps
// what follows its colon as the resource specifier ("mailto:someone@example.org", "about:blank").

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSURL : public NSObject {
  NS_CLASS(NSURL, NSObject)
 public:
  // nil for text without a scheme, and for a "scheme://" address without a usable authority (a
  // missing host, a port outside 1...65535, user information, white space). Only "file" may have
  // an empty authority.
  static Ref<NSURL> URLWithString(const std::string& text);
  // A reference read against a base, as a page's links and images are: a text with a scheme
  // stands alone; "#f", "/p" and "p" replace the fragment, the path, or the path's last segment of
  // the base, with "." and ".." segments resolved. Spaces and other bytes that an address cannot
  // hold are escaped first. nil when the result is no address, or without a hierarchical base.
  static Ref<NSURL> URLWithStringRelativeToURL(const std::string& text, const Ref<NSURL>& base);
  // The file address of an absolute path, escaped ("file:///a%20b/c.html"); a folder's ends in "/".
  static Ref<NSURL> fileURLWithPath(const std::string& path);
  static Ref<NSURL> fileURLWithPathIsDirectory(const std::string& path, bool isDirectory);

  const std::string& absoluteString() const { return text_; }
  // As written; compare it in lower case.
  const std::string& scheme() const { return scheme_; }
  const std::string& host() const { return host_; }
  // 0 when the address names no port.
  int port() const { return port_; }
  // The path with its escapes removed (as written when they do not decode); empty for an address
  // with a resource specifier only.
  std::string path() const;
  const std::string& escapedPath() const { return path_; }
  const std::string& query() const { return query_; }
  const std::string& fragment() const { return fragment_; }
  // Everything after "scheme:", escapes kept.
  std::string resourceSpecifier() const;
  bool isFileURL() const;
  // Whether the address has the "//" authority form that relative references resolve against.
  bool isHierarchical() const { return hierarchical_; }

  std::string description() const override { return text_; }
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;

 private:
  std::string text_, scheme_, host_, path_, query_, fragment_;
  int port_ = 0;
  bool hierarchical_ = false;
};
