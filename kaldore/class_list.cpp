/*
 * Turns the text of a class list into students with a usable name and a login of their own, and
 * into faults for the lines that give none. ParseClassList trims each line, splits it at a comma
 * or derives the login from the name, and then runs its checks in a fixed order, of which the
 * first to fail words the fault.
 */
#include "kaldore/class_list.h"

#include <set>

#include "tutor/records/record_check.h"

namespace kaldore {
namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Returns what is wrong with the name, or an empty string when it will do. The length is counted
// in bytes, so a letter that takes two bytes counts as two.
std::string CheckName(const std::string& name) {
  if (name.empty()) return "no name";
  if (name.size() > kMaxStudentName) {
    return "the name \"" + name + "\" is longer than " + std::to_string(kMaxStudentName) +
           " characters";
  }
  for (const char c : name) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would be refused as control characters.
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return "a control character";
  }
  return {};
}

}  // namespace

// A run of other characters gives a single "-": "Mary O'Neil" becomes "mary-o-neil". A name
// without any ASCII letter or digit gives an empty login, which IsUsableLogin then refuses.
std::string LoginFromName(const std::string& name) {
  std::string login;
  for (const char c : name) {
    if (IsAsciiLetterOrDigit(c)) {
      login.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    } else if (!login.empty() && login.back() != '-') {
      login.push_back('-');
    }
  }
  while (!login.empty() && login.back() == '-') login.pop_back();
  return login;
}

bool IsUsableLogin(const std::string& login) {
  if (login.empty() || login.front() == '.' || login.front() == '-') return false;
  for (const char c : login) {
    if (!IsAsciiLetterOrDigit(c) && c != '.' && c != '_' && c != '-') return false;
  }
  return true;
}

ClassList ParseClassList(const std::string& file_name, const std::string& file_bytes) {
  ClassList list;
  std::set<std::string> logins;
  const std::vector<std::string> lines = vantolis::SplitRecordLines(file_bytes);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Blank lines and "#" lines are counted too, so the number matches what an editor shows.
    const int number = static_cast<int>(i + 1);
    const std::string line = Trim(lines[i]);
    if (line.empty() || line.front() == '#') continue;
    Student student{number, {}, {}};
    // Only the first comma divides: "jsmith,Smith, John" gives the name "Smith, John".
    const auto comma = line.find(',');
    if (comma == std::string::npos) {
      student.name = line;
      student.login = LoginFromName(line);
    } else {
      student.login = Trim(line.substr(0, comma));
      student.name = Trim(line.substr(comma + 1));
    }
    std::string fault = CheckName(student.name);
    if (fault.empty() && !IsUsableLogin(student.login)) {
      fault = "the login \"" + student.login + "\" cannot name a directory";
    }
    // The login is entered only after the other checks have passed, so a refused line does not
    // claim it. Two students listed as "Ann Lee" both come to "ann-lee", and the second is left
    // out.
    if (fault.empty() && !logins.insert(student.login).second) {
      fault = "the login \"" + student.login + "\" is listed twice";
    }
    if (!fault.empty()) {
      list.faults.push_back({file_name, number, fault + "; student left out"});
      continue;
    }
    list.students.push_back(std::move(student));
  }
  return list;
}

}  // namespace kaldore
