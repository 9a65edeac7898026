#pragma once
// A Documents folder of its own for a benchmark program's runs, made once and used by every launch.

#include <cstdlib>
#include <filesystem>
#include <string>

inline void useScratchDocuments() {
  static std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbitrix-bench-XXXXXX").string();
    return std::string(::mkdtemp(pattern.data()));
  }();
  setenv("ORBITRIX_DOCUMENTS", folder.c_str(), 1);
}
