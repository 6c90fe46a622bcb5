#pragma once
// Where each student's files go: a pattern such as /srv/lab/students/{login}
// or ~{login}/vantolis. {login} and {name} stand for the student's login and
// name (blanks and "/" in a name become "_"); a leading ~{login} or ~LOGIN is
// that user's home directory from the password database, and ~/ the home of
// the user running the program.

#include <functional>
#include <optional>
#include <string>

#include "kaldore/class_list.h"

namespace kaldore {

struct Account {
  std::string home;
  unsigned uid = 0;
  unsigned gid = 0;
};

// The account of a login (nothing when there is none); an empty login asks
// for the user running the program.
using AccountLookup = std::function<std::optional<Account>(const std::string& login)>;

// The password database's answer.
std::optional<Account> SystemAccount(const std::string& login);

struct StudentDir {
  std::string path;
  // The account whose home the directory lies in: what is read and made
  // there is read and made as that user.
  std::optional<Account> owner;
};

struct Expansion {
  std::optional<StudentDir> dir;
  std::string error;  // when !dir
};

Expansion ExpandDirPattern(const std::string& pattern, const Student& student,
                           const AccountLookup& lookup);

// Whether a pattern tells students apart.
bool NamesEachStudent(const std::string& pattern);

}  // namespace kaldore
