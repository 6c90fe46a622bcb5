#pragma once
// The class list: one student a line, either "NAME" or "LOGIN,NAME" (the form
// a spreadsheet exports). Blank lines and lines that begin with "#" are
// passed over. A line that names no usable student is reported by its line
// and left out; nothing is guessed.

#include <string>
#include <vector>

namespace kaldore {

// The tutor asks for a given name of at most 21 characters; the screens that
// greet a student are laid out for no more.
inline constexpr std::size_t kMaxStudentName = 21;

struct Student {
  int line = 0;  // in the class list
  std::string login;
  std::string name;
};

struct Fault {
  std::string file;
  int line = 0;  // 0 when the fault is the whole file's
  std::string what;
};

struct ClassList {
  std::vector<Student> students;
  std::vector<Fault> faults;
};

ClassList ParseClassList(const std::string& file_name, const std::string& file_bytes);

// A login for a student listed by name alone: lower-case letters and digits,
// other characters as "-", no leading or trailing "-".
std::string LoginFromName(const std::string& name);

// Whether `login` can stand in a path: letters, digits, ".", "_", "-", not
// starting with "." or "-".
bool IsUsableLogin(const std::string& login);

}  // namespace kaldore
