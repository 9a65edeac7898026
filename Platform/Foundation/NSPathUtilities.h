#pragma once
// Path text as the platform's strings handle it: components joined by "/", a trailing slash
// ignored, the extension being what follows the last "." of the last component. The standard
// folders of the user (Documents, Caches) are found here too.

#include <string>
#include <vector>

namespace NSPathUtilities {
bool isAbsolutePath(const std::string& path);
// "a" + "b" gives "a/b"; repeated and trailing slashes of the result are removed.
std::string stringByAppendingPathComponent(const std::string& path, const std::string& component);
// "/tmp/x.txt" gives "x.txt", "/tmp/" gives "tmp", "/" stays "/".
std::string lastPathComponent(const std::string& path);
// "/tmp/x.txt" gives "/tmp", "/tmp" gives "/", "x.txt" gives "".
std::string stringByDeletingLastPathComponent(const std::string& path);
// "x.txt" gives "txt"; a name that only starts with a dot (".profile") has none.
std::string pathExtension(const std::string& path);
std::string stringByDeletingPathExtension(const std::string& path);
// "/tmp/x" + "txt" gives "/tmp/x.txt".
std::string stringByAppendingPathExtension(const std::string& path, const std::string& extension);
// "/", then each component: "/tmp/x" gives "/", "tmp", "x".
std::vector<std::string> pathComponents(const std::string& path);
std::string pathWithComponents(const std::vector<std::string>& components);
// A leading "~" or "~/" becomes the home folder.
std::string stringByExpandingTildeInPath(const std::string& path);
// Repeated slashes collapsed and a trailing slash removed (the root stays "/").
std::string standardizedPath(const std::string& path);
}  // namespace NSPathUtilities

std::string NSHomeDirectory();
std::string NSTemporaryDirectory();

enum NSSearchPathDirectory { NSDocumentDirectory = 9, NSCachesDirectory = 13, NSDownloadsDirectory = 15 };
enum NSSearchPathDomainMask { NSUserDomainMask = 1 };

// The folders of a kind, as the platform lists them; the user domain gives one folder. The
// Documents folder is $ORBITRIX_DOCUMENTS, else $XDG_DATA_HOME/orbitrix/Documents (by default
// ~/.local/share/orbitrix/Documents), and is created the first time it is asked for. With
// expandTilde false the home folder is written as "~".
std::vector<std::string> NSSearchPathForDirectoriesInDomains(NSSearchPathDirectory directory,
                                                             NSSearchPathDomainMask domains, bool expandTilde);
