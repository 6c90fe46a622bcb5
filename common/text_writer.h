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

// A file is replaced through a temporary file beside it named
// NAME.vantolis-save-XXXXXX, so that one left by a save that was killed part
// way is recognisably this program's own. Each file is saved by one program
// at a time (user.txt is locked for the run), so the temporaries of a file
// that are there before its save are stale, and each save removes them.
int MakeSaveTemporary(const std::string& host_path, std::string& temp_path);

// Replaces `host_path` by `bytes`: either the old file or the new one is there
// afterwards, never a torn one. The old file's permissions are kept.
WriteResult ReplaceFileAtomically(const std::string& host_path, std::string_view bytes);

// Opens `host_path` for writing with `flags` (O_WRONLY and the like; O_CREAT
// makes it with `mode`) only when it is, or becomes, a regular file. A FIFO,
// a device or a terminal of that name is refused at once, without waiting for
// a reader; the descriptor returned blocks as usual. -1 with errno set
// (EINVAL for a file that is not regular) when it cannot be opened.
int OpenRegularFileForWriting(const std::string& host_path, int flags, unsigned mode = 0644);

// Appends `bytes` to `host_path` (made if missing; it must be a regular file)
// in one write, then flushes.
// When the write fails part way, the file is cut back to its old length.
WriteResult AppendAndFlush(const std::string& host_path, std::string_view bytes);

}  // namespace vantolis
