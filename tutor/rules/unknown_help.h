#pragma once
// F2 on the main menu line: help about the unknown being done. What is said
// depends on the highlighted main-menu item (the help kind): 1 and 2 the
// essential tests, 3 the derivatives still needed, 4 whether the compound can
// be named and what it may be.

#include <string>
#include <string_view>
#include <vector>

#include "common/data_fields.h"
#include "tutor/rules/progress_marks.h"
#include "tutor/rules/unknown_work.h"

namespace vantolis {

// Texts shown one after another, each in its own message box.
using Messages = std::vector<std::string>;

// The help of a kind, and the marks asking for it sets in the progress.
struct HelpAnswer {
  Messages messages;
  ProgressMarks marks;
};
[[nodiscard]] HelpAnswer AnswerUnknownHelp(const UnknownWork& work, int kind);

// The student has obtained enough results (of all kinds) for help of this
// kind: 2 x (group + 1) for kinds 1 and 2, 2 x (group + 2) for kind 3,
// 2 x (group + 3) for kind 4.
[[nodiscard]] bool TriedEnough(const UnknownWork& work, int kind);

// A list for the message box: a heading, then one cell per entry, each the
// entry and blanks to exactly 39 characters, so two cells fill a line. An
// entry of 39 characters or more is cut to 38, keeping its cell's blank.
inline constexpr std::size_t kListCellWidth = data_fields::kHelpCell;
[[nodiscard]] std::string ListCell(std::string_view entry);

enum class ListDisplay { kOnePiece, kInParts };

// Appends the list's messages. One piece: the heading and the cells as far as
// 255 characters reach. In parts: a message each time the text passes 200
// characters after a cell, then the rest, if any.
void AppendList(Messages& out, std::string_view heading, const std::vector<std::string>& entries,
                ListDisplay display);

}  // namespace vantolis
