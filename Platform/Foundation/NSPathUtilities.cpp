/*
 * Edits paths as plain text and finds the user's standard folders. The path functions pass their
 * input through standardizedPath, so the later steps can count on single slashes and on no
 * trailing slash except in the root. Folder lookup takes environment variables first and falls
 * back to places under the home directory. Only the search for the documents folder asks for
 * anything to be created on disk.
 */
#include "Platform/Foundation/NSPathUtilities.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "Platform/Foundation/NSFileManager.h"

namespace NSPathUtilities {

// Collapses runs of slashes and drops a trailing one: "//a//b/" becomes "/a/b". The root keeps its
// slash, and "." and ".." are not resolved.
std::string standardizedPath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (char c : path) {
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out += c;
  }
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

bool isAbsolutePath(const std::string& path) { return !path.empty() && (path[0] == '/' || path[0] == '~'); }

// A leading slash in the component does not restart the path: "/a" and "/b" give "/a/b".
std::string stringByAppendingPathComponent(const std::string& path, const std::string& component) {
  if (path.empty()) return standardizedPath(component);
  if (component.empty()) return standardizedPath(path);
  return standardizedPath(path + "/" + component);
}

std::string lastPathComponent(const std::string& path) {
  std::string p = standardizedPath(path);
  if (p == "/") return p;
  auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::string stringByDeletingLastPathComponent(const std::string& path) {
  std::string p = standardizedPath(path);
  if (p == "/") return p;
  auto slash = p.rfind('/');
  if (slash == std::string::npos) return "";
  // The parent of "/a" is the root, which the substring below would turn into an empty string.
  if (slash == 0) return "/";
  return p.substr(0, slash);
}

// The position of the dot that starts the extension of the last component, or npos.
static std::string::size_type extensionDot(const std::string& standardized) {
  auto slash = standardized.rfind('/');
  auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  auto dot = standardized.rfind('.');
  // A dot counts only inside the last name: "a.b/c", ".profile" and "file." have no extension,
  // while "x.tar.gz" has "gz".
  if (dot == std::string::npos || dot <= nameStart || dot + 1 == standardized.size()) return std::string::npos;
  return dot;
}

std::string pathExtension(const std::string& path) {
  std::string p = standardizedPath(path);
  auto dot = extensionDot(p);
  return dot == std::string::npos ? "" : p.substr(dot + 1);
}

std::string stringByDeletingPathExtension(const std::string& path) {
  std::string p = standardizedPath(path);
  auto dot = extensionDot(p);
  return dot == std::string::npos ? p : p.substr(0, dot);
}

std::string stringByAppendingPathExtension(const std::string& path, const std::string& extension) {
  // Standardizing first lets "a/" with "txt" become "a.txt" instead of "a/.txt".
  std::string p = standardizedPath(path);
  if (extension.empty()) return p;
  return p + "." + extension;
}

// The root is a part of its own, so "/a/b" gives "/", "a" and "b", and pathWithComponents can
// rebuild the path.
std::vector<std::string> pathComponents(const std::string& path) {
  std::vector<std::string> parts;
  std::string p = standardizedPath(path);
  if (p.empty()) return parts;
  std::string::size_type start = 0;
  if (p[0] == '/') {
    parts.push_back("/");
    start = 1;
  }
  while (start < p.size()) {
    auto slash = p.find('/', start);
    if (slash == std::string::npos) slash = p.size();
    parts.push_back(p.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

std::string pathWithComponents(const std::vector<std::string>& components) {
  std::string path;
  // The first non-empty component is taken as it is, which keeps a relative path relative.
  for (const auto& c : components) path = path.empty() ? c : stringByAppendingPathComponent(path, c);
  return standardizedPath(path);
}

std::string stringByExpandingTildeInPath(const std::string& path) {
  if (path.empty() || path[0] != '~') return standardizedPath(path);
  if (path.size() > 1 && path[1] != '/') return standardizedPath(path);  // "~user" is left alone
  // For "~/x" the rest is "/x", and the doubled slash collapses in the join; for "~" it is empty
  // and leaves just the home directory.
  return stringByAppendingPathComponent(NSHomeDirectory(), path.substr(1));
}

}  // namespace NSPathUtilities

std::string NSHomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return NSPathUtilities::standardizedPath(home);
  // The password entry sits in storage that later lookups may overwrite, so the directory is
  // returned as a copy.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

std::string NSTemporaryDirectory() {
  const char* tmp = std::getenv("TMPDIR");
  return NSPathUtilities::standardizedPath(tmp && *tmp ? tmp : "/tmp");
}

namespace {
// A variable that is set but empty counts as unset.
std::string fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? std::string(value) : std::string();
}

std::string userFolder(NSSearchPathDirectory directory) {
  using NSPathUtilities::stringByAppendingPathComponent;
  switch (directory) {
    case NSDocumentDirectory: {
      // This override is the whole folder, with no suffix added, whereas XDG_DATA_HOME set to
      // "/data" gives "/data/orbitrix/Documents".
      if (auto set = fromEnvironment("ORBITRIX_DOCUMENTS"); !set.empty()) return set;
      auto data = fromEnvironment("XDG_DATA_HOME");
      if (data.empty()) data = stringByAppendingPathComponent(NSHomeDirectory(), ".local/share");
      return stringByAppendingPathComponent(data, "orbitrix/Documents");
    }
    case NSCachesDirectory: {
      auto cache = fromEnvironment("XDG_CACHE_HOME");
      if (cache.empty()) cache = stringByAppendingPathComponent(NSHomeDirectory(), ".cache");
      return stringByAppendingPathComponent(cache, "orbitrix");
    }
    case NSDownloadsDirectory: return stringByAppendingPathComponent(NSHomeDirectory(), "Downloads");
  }
  return "";
}

std::string abbreviateHome(const std::string& path) {
  std::string home = NSHomeDirectory();
  if (home == "/" || path.compare(0, home.size(), home) != 0) return path;
  if (path.size() == home.size()) return "~";
  // A shared prefix is not enough: with home "/home/u", the path "/home/u2/x" must stay whole, so
  // a slash has to follow.
  if (path[home.size()] != '/') return path;
  return "~" + path.substr(home.size());
}
}  // namespace

std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domains, bool expandTilde) {
  // Without the user domain in the mask the answer is an empty list.
  if (!(domains & NSUserDomainMask)) return {};
  std::string folder = NSPathUtilities::standardizedPath(userFolder(directory));
  if (folder.empty()) return {};
  // Runs before the home directory is shortened, so the file manager gets the full path and not
  // one starting with "~".
  if (directory == NSDocumentDirectory) {
    NSFileManager::defaultManager()->createDirectoryAtPathWithIntermediateDirectories(folder, true);
  }
  return {expandTilde ? folder : abbreviateHome(folder)};
}
