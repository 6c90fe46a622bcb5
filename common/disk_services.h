#pragma once
// The disk and file services the setup program needs from the host: the size
// and free space of a drive, whether a file can be read, entering and making a
// directory, listing a directory, reading and replacing a small text file, and
// copying one file into a directory. Paths are texts in the programs' own form
// ("A:\vantolis", "C:\vantolis\vantolis.ini", or a host path); the host maps
// them. Implementations: the host's (host/disk_services.h) and a fake for tests.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantolis {

// What a disk operation came to; `reason` says why it failed, in the words a
// supervisor can act on ("No space left on device").
struct DiskResult {
  bool ok = false;
  std::string reason;
  static DiskResult Ok() { return {true, {}}; }
  static DiskResult Failed(std::string why) { return {false, std::move(why)}; }
};

enum class EnterOutcome : std::uint8_t {
  kEntered,   // the directory exists and is now the current one
  kNotFound,  // there is no such directory (it may be made)
  kFailed,    // it exists but cannot be entered, or is not a directory
};

struct EnterResult {
  EnterOutcome outcome = EnterOutcome::kFailed;
  std::string reason;  // when kFailed
};

// A drive is named by its number: the code of its upper-case letter minus 64
// (A is 1, B is 2, ...); any other number names no drive.
inline constexpr int kNoDrive = 0;
[[nodiscard]] constexpr int DriveNumberOfLetter(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  return (letter >= 'A' && letter <= 'Z') ? letter - 64 : kNoDrive;
}

class DiskServices {
 public:
  virtual ~DiskServices() = default;

  // The total size and the free space of a drive in bytes, or -1 for a drive
  // that does not exist or is not ready.
  [[nodiscard]] virtual std::int64_t DriveSize_bytes(int drive) = 0;
  [[nodiscard]] virtual std::int64_t DriveFree_bytes(int drive) = 0;

  // Whether the file can be opened for reading; it is neither read nor changed.
  [[nodiscard]] virtual bool CanOpenForReading(std::string_view path) = 0;

  // Makes the directory the current one.
  virtual EnterResult EnterDirectory(std::string_view path) = 0;
  // Makes one directory (its parent must exist).
  virtual DiskResult MakeDirectory(std::string_view path) = 0;

  // The names of the regular files directly inside a directory, sorted; empty
  // when it cannot be read.
  [[nodiscard]] virtual std::vector<std::string> ListFiles(std::string_view directory) = 0;

  // Reads a small text file whole into `bytes`.
  virtual DiskResult ReadTextFile(std::string_view path, std::string& bytes) = 0;
  // Replaces a file as a whole: afterwards either the old file or the new one
  // is there, never a torn one.
  virtual DiskResult ReplaceFile(std::string_view path, std::string_view bytes) = 0;

  // Copies `file_name` from `from_directory` into `to_directory`, replacing a
  // file of that name there. The copy keeps the file's permissions (a program
  // stays runnable), and a copy that fails leaves any old file as it was.
  virtual DiskResult CopyFile(std::string_view from_directory, std::string_view file_name,
                              std::string_view to_directory) = 0;
};

}  // namespace vantolis
