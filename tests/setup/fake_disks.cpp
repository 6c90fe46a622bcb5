/*
 * Answers disk requests from maps and sets that a test fills in directly. A path is first turned
 * into one normal form by Key, and that text is what the containers are searched with, so
 * different spellings of a path meet in one entry. The failure sets are consulted before the
 * normal outcome, and successful changes go back into the same containers, where later calls and
 * the test see them.
 */
#include "tests/setup/fake_disks.h"

namespace vantolis {
namespace {

// '@' stands just before 'A', so drive 3 looks up 'C'. The range check is still needed, since the
// cast can wrap: 257 would give 321, which as a byte is 65, or 'A'.
std::int64_t Lookup(const std::map<char, std::int64_t>& table, int drive) {
  const auto it = table.find(static_cast<char>('@' + drive));
  return (drive < 1 || drive > 26 || it == table.end()) ? -1 : it->second;
}

// The directory must not be empty, as back() is taken. An empty name yields the directory with its
// closing slash.
std::string Join(std::string directory, std::string_view name) {
  if (directory.back() != '/') directory.push_back('/');
  return directory + std::string(name);
}

}  // namespace

// "a:\vantolis\" becomes "A:/vantolis", and "user.txt" in C:/vantolis becomes
// "C:/vantolis/user.txt". Only the drive letter changes case.
std::string FakeDisks::Key(std::string_view path) const {
  std::string key(path);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  if (key.size() >= 2 && key[1] == ':') {
    if (key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
    // "C:" becomes "C:/" and "C:x" becomes "C:/x", so a path with a drive letter never depends on
    // the current directory.
    if (key.size() == 2 || key[2] != '/') key.insert(2, "/");
  } else if (key.empty() || key[0] != '/') {
    key = Join(current_directory, key);
  }
  while (key.size() > 3 && key.back() == '/') key.pop_back();
  return key;
}

// Expects a path from Key. A three-character root such as "C:/" exists once its drive has a size
// or a free space; other directories must be listed.
bool FakeDisks::DirectoryExists(const std::string& key) const {
  if (key.size() == 3 && key[1] == ':')
    return size_bytes.contains(key[0]) || free_bytes.contains(key[0]);
  return directories.contains(key);
}

std::int64_t FakeDisks::DriveSize_bytes(int drive) {
  return Lookup(size_bytes, drive);
}
std::int64_t FakeDisks::DriveFree_bytes(int drive) {
  return Lookup(free_bytes, drive);
}

bool FakeDisks::CanOpenForReading(std::string_view path) {
  // Recorded as the caller wrote it, before Key changes it.
  probed.emplace_back(path);
  const std::string key = Key(path);
  return files.contains(key) && !unreadable.contains(key);
}

EnterResult FakeDisks::EnterDirectory(std::string_view path) {
  const std::string key = Key(path);
  if (unenterable.contains(key)) return {EnterOutcome::kFailed, "Permission denied"};
  if (files.contains(key)) return {EnterOutcome::kFailed, "Not a directory"};
  if (!DirectoryExists(key)) return {EnterOutcome::kNotFound, {}};
  // Reached only on success, so a refused entry leaves relative paths resolving as before.
  current_directory = key;
  return {EnterOutcome::kEntered, {}};
}

DiskResult FakeDisks::MakeDirectory(std::string_view path) {
  const std::string key = Key(path);
  if (unmakeable.contains(key)) return DiskResult::Failed("Permission denied");
  if (DirectoryExists(key) || files.contains(key)) return DiskResult::Failed("File exists");
  directories.insert(key);
  made.push_back(key);
  return DiskResult::Ok();
}

std::vector<std::string> FakeDisks::ListFiles(std::string_view directory) {
  const std::string prefix = Join(Key(directory), "");
  std::vector<std::string> names;
  for (const auto& [key, bytes] : files) {
    // A further slash means the file lies in a subdirectory: under "C:/", "C:/vantolis/user.txt"
    // is passed over. The map's order makes the result sorted.
    if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos) {
      names.push_back(key.substr(prefix.size()));
    }
  }
  return names;
}

DiskResult FakeDisks::ReadTextFile(std::string_view path, std::string& bytes) {
  const std::string key = Key(path);
  // Checked before the lookup, so the path need not exist to fail this way. bytes is left alone on
  // failure.
  if (unreadable.contains(key)) return DiskResult::Failed("Input/output error");
  const auto it = files.find(key);
  if (it == files.end()) return DiskResult::Failed("No such file or directory");
  bytes = it->second;
  return DiskResult::Ok();
}

DiskResult FakeDisks::ReplaceFile(std::string_view path, std::string_view bytes) {
  const std::string key = Key(path);
  if (unwritable.contains(key)) return DiskResult::Failed("Read-only file system");
  files[key] = std::string(bytes);
  return DiskResult::Ok();
}

DiskResult FakeDisks::CopyFile(std::string_view from_directory, std::string_view file_name,
                               std::string_view to_directory) {
  // Logged before anything can fail, so refused copies count too, and before_copy already finds
  // its own entry.
  copies.push_back(std::string(from_directory) + std::string(file_name) + " -> " +
                   std::string(to_directory));
  if (before_copy) before_copy(file_name);
  if (const auto it = failing_copies.find(std::string(file_name)); it != failing_copies.end()) {
    return DiskResult::Failed(it->second);
  }
  const auto source = files.find(Join(Key(from_directory), file_name));
  if (source == files.end()) return DiskResult::Failed("No such file or directory");
  if (!DirectoryExists(Key(to_directory))) return DiskResult::Failed("No such file or directory");
  // Replaces an existing target. Inserting into a std::map leaves the source iterator valid.
  files[Join(Key(to_directory), file_name)] = source->second;
  return DiskResult::Ok();
}

}  // namespace vantolis
