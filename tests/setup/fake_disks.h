#pragma once
// Disks for tests, all in memory: drives with a size and free space, files
// and directories named by their path texts, and failures on demand (a file
// that cannot be read, a directory that cannot be made, a copy or a write
// that fails). Paths are kept with "/" for "\" and an upper-case drive
// letter; relative ones lie in the current directory.

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/disk_services.h"

namespace vantolis {

class FakeDisks : public DiskServices {
 public:
  // The size and free space of a drive, by letter; a drive not given does
  // not exist.
  std::map<char, std::int64_t> size_bytes;
  std::map<char, std::int64_t> free_bytes;
  std::set<std::string> directories;
  std::map<std::string, std::string> files;
  std::string current_directory = "C:/";

  // Failures on demand: paths that cannot be read or written, directories
  // that cannot be made or entered, and copies (by file name) that fail.
  std::set<std::string> unreadable;
  std::set<std::string> unwritable;
  std::set<std::string> unmakeable;
  std::set<std::string> unenterable;
  std::map<std::string, std::string> failing_copies;

  // What the program did: the paths it tried to open, one "from name -> to"
  // entry per copy asked for, and the directories it made.
  std::vector<std::string> probed;
  std::vector<std::string> copies;
  std::vector<std::string> made;
  // Called at each copy with the file's name, before it is copied.
  std::function<void(std::string_view)> before_copy;

  // A file's path as kept here.
  [[nodiscard]] std::string Key(std::string_view path) const;
  void AddFile(std::string_view path, std::string bytes) { files[Key(path)] = std::move(bytes); }
  void AddDirectory(std::string_view path) { directories.insert(Key(path)); }
  [[nodiscard]] bool HasFile(std::string_view path) const { return files.contains(Key(path)); }
  [[nodiscard]] const std::string& FileBytes(std::string_view path) const {
    return files.at(Key(path));
  }

  std::int64_t DriveSize_bytes(int drive) override;
  std::int64_t DriveFree_bytes(int drive) override;
  bool CanOpenForReading(std::string_view path) override;
  EnterResult EnterDirectory(std::string_view path) override;
  DiskResult MakeDirectory(std::string_view path) override;
  std::vector<std::string> ListFiles(std::string_view directory) override;
  DiskResult ReadTextFile(std::string_view path, std::string& bytes) override;
  DiskResult ReplaceFile(std::string_view path, std::string_view bytes) override;
  DiskResult CopyFile(std::string_view from_directory, std::string_view file_name,
                      std::string_view to_directory) override;

 private:
  [[nodiscard]] bool DirectoryExists(const std::string& key) const;
};

}  // namespace vantolis
