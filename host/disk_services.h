#pragma once
// The host's disk and file services for the setup program: drive letters are
// the directories host.ini maps them to, a drive's size and free space come
// from statvfs on that directory, and files are copied directly.

#include <optional>
#include <string>

#include "common/disk_services.h"
#include "host/host_paths.h"

namespace vantolis {

class HostDiskServices : public DiskServices {
 public:
  // Relative drive directories are taken from `base_dir` (a host path), so
  // that entering the tutor's directory does not change what they mean.
  // Path texts are mapped as the programs map them (`home_dir` for "~/").
  HostDiskServices(HostConfig config, std::string home_dir, const std::string& base_dir);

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

  // The mapping's refusals of drive-form paths, to be said after the screen.
  [[nodiscard]] const std::vector<std::string>& path_problems() const { return paths_.problems(); }

 private:
  [[nodiscard]] std::optional<std::string> DriveDirectory(int drive) const;

  PathMap paths_;
};

}  // namespace vantolis
