/*
 * Gives a student whose directory is in the home form a first user.txt, copied from the program
 * directory. StartInHomeUserDir resolves the paths, has MakeDirectories create what is missing,
 * then reads the source and writes the target. The result has three states: started with a
 * directory, a problem text, or neither when there was nothing to do. HomeStartNotice needs the
 * directory, so it fits only a result that is started.
 */
#include "tutor/records/home_user_dir.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "common/line_reader.h"
#include "common/text_writer.h"

namespace vantolis {
namespace {

constexpr std::string_view kUserFile = "user.txt";

bool Exists(const std::string& host_path) {
  struct stat status {};
  return ::stat(host_path.c_str(), &status) == 0;
}

// Makes `directory` and any missing parent below the home; the last one only
// its owner may read, since it holds one student's record.
std::optional<std::string> MakeDirectories(const std::string& directory) {
  std::string path;
  std::size_t next = 0;
  while (next != std::string::npos) {
    // Searching from next + 1 steps over the leading slash, so /home/student/vantolis/ is tried as
    // /home, /home/student, /home/student/vantolis and last as the whole text.
    next = directory.find('/', next + 1);
    path = directory.substr(0, next);
    if (path.empty() || Exists(path)) continue;
    // EEXIST is accepted because another process may make the directory between the check and this
    // call.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
  }
  return std::nullopt;
}

}  // namespace

HomeStart StartInHomeUserDir(std::string_view user_file_dir, std::string_view program_dir,
                             const PathMapping& paths) {
  HomeStart start;
  if (!user_file_dir.starts_with("~/")) return start;
  const auto directory = paths.ToHost(user_file_dir);
  const auto target = paths.ToHost(std::string(user_file_dir) + std::string(kUserFile));
  if (!directory || !target || Exists(*target)) return start;  // LoadProgress says what is wrong

  const std::string shown(user_file_dir);
  if (const auto why = MakeDirectories(*directory)) {
    start.problem = "The directory " + shown + " for user.txt can not be made: " + *why + ".";
    return start;
  }
  const auto source = paths.ToHost(std::string(program_dir) + std::string(kUserFile));
  const auto bytes = source ? ReadFileBytes(*source) : std::nullopt;
  if (!bytes) {
    start.problem = "File user.txt can not be found in drive " + std::string(program_dir);
    return start;
  }
  const WriteResult written = ReplaceFileAtomically(*target, *bytes);
  if (!written.ok) {
    start.problem = "Unable to write user.txt file to " + shown + ": " + written.error + ".";
    return start;
  }
  start.started = true;
  start.directory = *directory;
  return start;
}

std::string HomeStartNotice(const HomeStart& start) {
  return "Welcome to this computer. Your progress will be kept in " + start.directory +
         " ; you start as a new student.";
}

}  // namespace vantolis
