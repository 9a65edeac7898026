/*
 * The constructor makes a uniquely named folder and the destructor deletes it, so paths from
 * file() and write() are good only while the object lives; read() is static and takes a whole
 * path, inside the folder or not.
 */
#pragma once
// A fresh folder for one test, removed with everything in it afterwards; files written into it
// and read back whole.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orbitrix-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::string write(const std::string& name, const std::string& contents) const {
    // A name may hold subfolders: for "a/b.txt" the folder "a" must exist first, as ofstream
    // creates none.
    std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
    std::ofstream(file(name), std::ios::binary) << contents;
    return file(name);
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};
