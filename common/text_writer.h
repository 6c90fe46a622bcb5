#pragma once
// Writing the programs' files: lines end with CR LF, a whole file replaces the
// old one atomically (temporary file in the same directory, flushed, renamed),
// and an appended record reaches the file in one write and is flushed.

#include <string>
#include <string_view>
#include <vector>

namespace vantolis {

// The lines joined, each followed by CR LF.
std::string JoinCrLfLines(const std::vector<std::string>& lines);

struct WriteResult {
  bool ok = false;
  std::string error;  // the system's reason when !ok
};

// Replaces `host_path` by `bytes`: either the old file or the new one is there
// afterwards, never a torn one. The old file's permissions are kept.
WriteResult ReplaceFileAtomically(const std::string& host_path, std::string_view bytes);

// Appends `bytes` to `host_path` (made if missing) in one write, then flushes.
// When the write fails part way, the file is cut back to its old length.
WriteResult AppendAndFlush(const std::string& host_path, std::string_view bytes);

}  // namespace vantolis
