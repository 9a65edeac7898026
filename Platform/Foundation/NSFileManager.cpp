#include "Platform/Foundation/NSFileManager.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

Ref<NSFileManager> NSFileManager::defaultManager() {
  static const Ref<NSFileManager> manager = alloc<NSFileManager>();
  return manager;
}

bool NSFileManager::fileExistsAtPath(const std::string& path) const {
  return fileExistsAtPathIsDirectory(path, nullptr);
}

bool NSFileManager::fileExistsAtPathIsDirectory(const std::string& path, bool* isDirectory) const {
  struct stat info {};
  bool exists = !path.empty() && ::stat(path.c_str(), &info) == 0;
  if (isDirectory) *isDirectory = exists && S_ISDIR(info.st_mode);
  return exists;
}

bool NSFileManager::createDirectoryAtPathWithIntermediateDirectories(const std::string& path,
                                                                     bool intermediates) const {
  if (path.empty()) return false;
  std::error_code error;
  if (!intermediates) return std::filesystem::create_directory(path, error) && !error;
  std::filesystem::create_directories(path, error);
  bool isDirectory = false;
  return !error && fileExistsAtPathIsDirectory(path, &isDirectory) && isDirectory;
}

bool NSFileManager::removeItemAtPath(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code error;
  auto removed = std::filesystem::remove_all(path, error);
  return !error && removed != static_cast<std::uintmax_t>(-1) && removed > 0;
}

std::optional<std::vector<std::string>> NSFileManager::contentsOfDirectoryAtPath(const std::string& path) const {
  DIR* folder = ::opendir(path.c_str());
  if (!folder) return std::nullopt;
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(folder)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(std::move(name));
  }
  ::closedir(folder);
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<double> NSFileManager::modificationTimeOfItemAtPath(const std::string& path) const {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return std::nullopt;
  return static_cast<double>(info.st_mtim.tv_sec) + static_cast<double>(info.st_mtim.tv_nsec) * 1e-9;
}
