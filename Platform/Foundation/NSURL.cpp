/*
 * Splits an address into its parts and builds new addresses from references and file paths.
 * URLWithString is the one parser: the relative and file forms first assemble a complete text and
 * then hand it over, so the same checks apply to them. The parser keeps the text as given, and the
 * parts are pieces cut from it with their escapes still in place. Equality, hash and resource
 * specifier work from that kept text, not from the parts.
 */
#include "Platform/Foundation/NSURL.h"

#include <cctype>
#include <functional>
#include <vector>

#include "Platform/Foundation/NSStringPercentEncoding.h"

namespace {

// A letter first, then letters, digits, '+', '-' or '.'. The casts to unsigned char matter because
// the ctype functions are undefined for negative char values, which non-ASCII bytes can be.
bool isSchemeText(const std::string& scheme) {
  if (scheme.empty() || !std::isalpha(static_cast<unsigned char>(scheme.front()))) return false;
  for (char c : scheme) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

std::string lowercased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The scheme of an absolute reference; empty for a relative one.
std::string schemeOf(const std::string& text) {
  const auto colon = text.find(':');
  if (colon == std::string::npos) return "";
  // A colon counts only before the first '/', '?' or '#'. In "a/b:c" the slash comes first, so the
  // text is a relative reference and not one with the scheme "a/b".
  const auto firstDelimiter = text.find_first_of("/?#");
  if (firstDelimiter != std::string::npos && firstDelimiter < colon) return "";
  const std::string scheme = text.substr(0, colon);
  return isSchemeText(scheme) ? scheme : "";
}

// "a/./b/../c" → "a/c", as reference resolution removes dot segments.
std::string removeDotSegments(const std::string& path) {
  std::vector<std::string> out;
  size_t start = 0;
  const bool absolute = !path.empty() && path.front() == '/';
  if (absolute) start = 1;
  bool trailingSlash = false;
  // The bound includes path.size() so that the empty segment after a final '/' is still seen.
  // "/a/" gives "a" and then "", and the second sets trailingSlash.
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string segment = path.substr(start, end - start);
    const bool last = end == path.size();
    if (segment == ".") {
      trailingSlash = last;
    } else if (segment == "..") {
      // A ".." with nothing left to remove is dropped, so "/../a" becomes "/a" and the path cannot
      // climb above its root.
      if (!out.empty()) out.pop_back();
      // A final "." or ".." names a folder, so the slash stays: "/a/b/.." becomes "/a/".
      trailingSlash = last;
    } else {
      // Empty segments inside the path are kept, so "/a//b" comes out unchanged; only the empty
      // one at the end is turned into trailingSlash.
      if (!last || !segment.empty()) out.push_back(segment);
      trailingSlash = last && segment.empty();
    }
    start = end + 1;
  }
  std::string result = absolute ? "/" : "";
  for (size_t i = 0; i < out.size(); ++i) {
    if (i) result += '/';
    result += out[i];
  }
  if (trailingSlash && !out.empty()) result += '/';
  return result;
}

}  // namespace

Ref<NSURL> NSURL::URLWithString(const std::string& text) {
  const std::string scheme = schemeOf(text);
  if (scheme.empty()) return nullptr;
  const size_t afterScheme = scheme.size() + 1;
  auto url = alloc<NSURL>();
  url->text_ = text;
  url->scheme_ = scheme;

  // The fragment and query, wherever the address has them.
  std::string rest = text.substr(afterScheme);
  // The fragment is cut off before the query is sought, because a '?' after '#' belongs to the
  // fragment: "p#a?b" has the fragment "a?b" and no query.
  if (const auto hash = rest.find('#'); hash != std::string::npos) {
    url->fragment_ = rest.substr(hash + 1);
    rest.erase(hash);
  }
  if (!rest.starts_with("//")) {
    if (const auto question = rest.find('?'); question != std::string::npos) {
      url->query_ = rest.substr(question + 1);
      rest.erase(question);
    }
    // Without "//" a path is kept only when it starts with '/'. "about:blank" therefore has an
    // empty path, and its text is reached through resourceSpecifier.
    url->path_ = rest.starts_with("/") ? rest : "";
    return url;
  }

  url->hierarchical_ = true;
  const size_t authorityStart = 2;
  size_t authorityEnd = rest.find_first_of("/?", authorityStart);
  if (authorityEnd == std::string::npos) authorityEnd = rest.size();
  const std::string authority = rest.substr(authorityStart, authorityEnd - authorityStart);
  const bool file = lowercased(scheme) == "file";
  if (authority.find_first_of("@ \t\r\n") != std::string::npos) return nullptr;
  if (authority.empty() && !file) return nullptr;

  std::string host = authority;
  int port = 0;
  const auto colon = authority.rfind(':');
  const bool bracketed = !authority.empty() && authority.front() == '[';
  // In a bracketed host only a colon behind the ']' starts a port. "[::1]:8080" gives port 8080,
  // while in "[::1]" the last colon lies inside the brackets and the whole text is the host.
  if (colon != std::string::npos && (!bracketed || colon > authority.find(']'))) {
    const std::string digits = authority.substr(colon + 1);
    // Five digits at most keep std::stoi below from overflowing; 99999 still converts and then
    // fails the range check.
    if (digits.empty() || digits.size() > 5) return nullptr;
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return nullptr;
    }
    port = std::stoi(digits);
    if (port < 1 || port > 65535) return nullptr;
    host = authority.substr(0, colon);
    if (host.empty()) return nullptr;
  }
  url->host_ = host;
  url->port_ = port;
  std::string pathAndQuery = rest.substr(authorityEnd);
  if (const auto question = pathAndQuery.find('?'); question != std::string::npos) {
    url->query_ = pathAndQuery.substr(question + 1);
    pathAndQuery.erase(question);
  }
  url->path_ = pathAndQuery;
  return url;
}

Ref<NSURL> NSURL::URLWithStringRelativeToURL(const std::string& text, const Ref<NSURL>& base) {
  // Bytes an address cannot hold as they are (spaces, non-ASCII letters) are escaped; "%" stays, so
  // an escaped reference is not escaped twice.
  const std::string reference = NSStringPercentEncoding::stringByAddingPercentEncoding(text, "%/?#[]@!$&'()*+,;=:");
  if (!schemeOf(reference).empty()) return URLWithString(reference);
  if (!base || !base->hierarchical_) return nullptr;
  std::string prefix = base->scheme_ + "://" + base->host_;
  if (base->port_) prefix += ":" + std::to_string(base->port_);
  // An empty reference means the base itself without its fragment.
  if (reference.empty()) return URLWithString(prefix + base->path_ + (base->query_.empty() ? "" : "?" + base->query_));
  if (reference.front() == '#') {
    return URLWithString(prefix + base->path_ + (base->query_.empty() ? "" : "?" + base->query_) + reference);
  }
  if (reference.starts_with("//")) return URLWithString(base->scheme_ + ":" + reference);

  std::string tail = reference;
  std::string suffix;
  // The query and fragment are set aside so that dots and slashes in them are not resolved as path
  // segments.
  if (const auto cut = tail.find_first_of("?#"); cut != std::string::npos) {
    suffix = tail.substr(cut);
    tail.erase(cut);
  }
  std::string path;
  if (!tail.empty() && tail.front() == '/') {
    path = tail;
  } else if (tail.empty()) {
    // The tail is empty here only for a reference such as "?q", which keeps the base's path and
    // replaces its query.
    path = base->path_;
  } else {
    const auto slash = base->path_.rfind('/');
    // With the base path "/a/b/c.html", the reference "../d?x" gives "/a/b/../d", which resolves
    // to "/a/d" before "?x" is put back.
    path = (slash == std::string::npos ? std::string("/") : base->path_.substr(0, slash + 1)) + tail;
  }
  if (path.empty() || path.front() != '/') path.insert(path.begin(), '/');
  return URLWithString(prefix + removeDotSegments(path) + suffix);
}

Ref<NSURL> NSURL::fileURLWithPath(const std::string& path) { return fileURLWithPathIsDirectory(path, false); }

Ref<NSURL> NSURL::fileURLWithPathIsDirectory(const std::string& path, bool isDirectory) {
  // The list leaves out '%', '?' and '#', so a file name holding one of them is escaped and not
  // read as an escape, query or fragment.
  std::string escaped = NSStringPercentEncoding::stringByAddingPercentEncoding(path, "/!$&'()*+,;=:@");
  if (escaped.empty() || escaped.front() != '/') escaped.insert(escaped.begin(), '/');
  if (isDirectory && escaped.back() != '/') escaped += '/';
  return URLWithString("file://" + escaped);
}

std::string NSURL::path() const {
  if (auto decoded = NSStringPercentEncoding::stringByRemovingPercentEncoding(path_)) return *decoded;
  return path_;
}

// The text begins with the scheme and its colon, so for "mailto:x" the cut is at 6 + 1 = 7.
std::string NSURL::resourceSpecifier() const { return text_.substr(scheme_.size() + 1); }

bool NSURL::isFileURL() const { return lowercased(scheme_) == "file"; }

bool NSURL::isEqual(const NSObject* other) const {
  const auto* url = dynamic_cast<const NSURL*>(other);
  return url && url->text_ == text_;
}

std::size_t NSURL::hash() const { return std::hash<std::string>{}(text_); }
