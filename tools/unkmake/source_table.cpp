/*
 * Turns TOML into a tree of values and hands out its fields with checked types, reporting what it
 * rejects as a CompileError that names the source, the field and the reason. ParseTomlFile or
 * ParseTomlText builds the tree; a SourceTable is a view of one table in it, and Tables and
 * OptionalTable derive views of nested tables. The typed readers go through Get, which records the
 * key in the view's used_ set. A caller reads the keys it knows and calls Finish last, which
 * rejects a key left unread. Views point into the tree, so the tree must outlive them.
 */
#include "tools/unkmake/source_table.h"

#include <sstream>
#include <utility>

#include "tools/unkmake/compile_error.h"

namespace vantolis::unkmake {

namespace {

// toml11 reports a syntax error over several lines; the first carries the reason.
std::string FirstLine(const std::string& text) {
  const auto end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

std::string TypeName(const TomlValue& value) {
  std::ostringstream out;
  out << value.type();
  return out.str();
}

}  // namespace

TomlValue ParseTomlFile(const std::string& path) {
  try {
    return toml::parse<toml::discard_comments, std::map, std::vector>(path);
  } catch (const toml::syntax_error& e) {
    throw CompileError(path, "(file)", "not valid TOML: " + std::string(e.what()));
  } catch (const std::runtime_error& e) {
    throw CompileError(path, "(file)", FirstLine(e.what()));
  }
}

TomlValue ParseTomlText(const std::string& text, const std::string& name) {
  std::istringstream in(text);
  try {
    return toml::parse<toml::discard_comments, std::map, std::vector>(in, name);
  } catch (const toml::syntax_error& e) {
    throw CompileError(name, "(file)", "not valid TOML: " + std::string(e.what()));
  }
}

SourceTable::SourceTable(const TomlValue& table, std::string source, std::string path)
    : table_(&table), source_(std::move(source)), path_(std::move(path)) {
  // The parameters were moved from above, so the message is built from the members.
  if (!table.is_table()) {
    throw CompileError(source_, path_.empty() ? "(file)" : path_, "must be a table");
  }
}

// Nested views take the result as their own path, so names grow with depth, as in a.b[2].c.
std::string SourceTable::FieldName(const std::string& key) const {
  return path_.empty() ? key : path_ + "." + key;
}

// An empty key blames the table itself instead of one of its fields; the top table has no path and
// is called "(file)".
void SourceTable::Fail(const std::string& key, const std::string& reason) const {
  throw CompileError(source_, key.empty() ? (path_.empty() ? "(file)" : path_) : FieldName(key),
                     reason);
}

// Does not mark the key as used, so a key that is only tested here still fails in Finish.
bool SourceTable::Has(const std::string& key) const {
  return table_->as_table().count(key) != 0;
}

const TomlValue& SourceTable::Get(const std::string& key) {
  const auto& table = table_->as_table();
  const auto found = table.find(key);
  if (found == table.end()) Fail(key, "missing");
  // Reached only for a key that exists, since Fail does not return. The mark is set before the
  // caller checks the type.
  used_.insert(key);
  return found->second;
}

// Counts as a read for Finish although no type is checked, so the caller has to check the form.
const TomlValue* SourceTable::Raw(const std::string& key) {
  if (!Has(key)) return nullptr;
  return &Get(key);
}

// Listing a key does not mark it as used. The order is the map's sorted order, not that of the
// source text.
std::vector<std::string> SourceTable::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, value] : table_->as_table()) keys.push_back(key);
  return keys;
}

std::string SourceTable::String(const std::string& key) {
  const auto& value = Get(key);
  if (!value.is_string()) Fail(key, "must be a text, not " + TypeName(value));
  return value.as_string().str;
}

// Only absence gives nullopt; a key that is present with the wrong type still fails. The other
// optional readers keep the same rule.
std::optional<std::string> SourceTable::OptionalString(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return String(key);
}

long SourceTable::Integer(const std::string& key) {
  const auto& value = Get(key);
  if (!value.is_integer()) Fail(key, "must be a whole number, not " + TypeName(value));
  return static_cast<long>(value.as_integer());
}

std::optional<long> SourceTable::OptionalInteger(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return Integer(key);
}

double SourceTable::Number(const std::string& key) {
  const auto& value = Get(key);
  if (value.is_integer()) return static_cast<double>(value.as_integer());
  if (value.is_floating()) return value.as_floating();
  Fail(key, "must be a number, not " + TypeName(value));
}

std::optional<double> SourceTable::OptionalNumber(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return Number(key);
}

std::optional<bool> SourceTable::OptionalBool(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  const auto& value = Get(key);
  if (!value.is_boolean()) Fail(key, "must be true or false, not " + TypeName(value));
  return value.as_boolean();
}

// An empty array passes and gives an empty vector, while a single element of another type fails
// the whole key.
std::vector<std::string> SourceTable::StringArray(const std::string& key) {
  const auto& value = Get(key);
  if (!value.is_array()) Fail(key, "must be an array of texts");
  std::vector<std::string> out;
  for (const auto& element : value.as_array()) {
    if (!element.is_string()) Fail(key, "must be an array of texts");
    out.push_back(element.as_string().str);
  }
  return out;
}

std::vector<long> SourceTable::IntegerArray(const std::string& key) {
  const auto& value = Get(key);
  if (!value.is_array()) Fail(key, "must be an array of whole numbers");
  std::vector<long> out;
  for (const auto& element : value.as_array()) {
    if (!element.is_integer()) Fail(key, "must be an array of whole numbers");
    out.push_back(static_cast<long>(element.as_integer()));
  }
  return out;
}

std::optional<std::vector<long>> SourceTable::OptionalIntegerArray(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return IntegerArray(key);
}

std::vector<double> SourceTable::NumberArray(const std::string& key) {
  const auto& value = Get(key);
  if (!value.is_array()) Fail(key, "must be an array of numbers");
  std::vector<double> out;
  for (const auto& element : value.as_array()) {
    if (element.is_integer()) {
      out.push_back(static_cast<double>(element.as_integer()));
    } else if (element.is_floating()) {
      out.push_back(element.as_floating());
    } else {
      Fail(key, "must be an array of numbers");
    }
  }
  return out;
}

// Each element gets a view with its own used_ set, so Finish on this table does not look inside
// the elements and has to be called on each of them as well.
std::vector<SourceTable> SourceTable::Tables(const std::string& key) {
  std::vector<SourceTable> out;
  if (!Has(key)) return out;
  const auto& value = Get(key);
  if (!value.is_array()) Fail(key, "must be an array of tables");
  const auto& array = value.as_array();
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (!array[i].is_table()) Fail(key, "must be an array of tables");
    // Positions count from 1 in messages: the element at i = 1 of key x in table t is named
    // t.x[2].
    out.emplace_back(array[i], source_, FieldName(key) + "[" + std::to_string(i + 1) + "]");
  }
  return out;
}

std::optional<SourceTable> SourceTable::OptionalTable(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  const auto& value = Get(key);
  if (!value.is_table()) Fail(key, "must be a table");
  return SourceTable(value, source_, FieldName(key));
}

// Must follow the last read, because a key read later would be reported as unknown. Of several
// unread keys, the first in sorted order is named.
void SourceTable::Finish() const {
  for (const auto& [key, value] : table_->as_table()) {
    if (used_.count(key) == 0) Fail(key, "unknown key");
  }
}

}  // namespace vantolis::unkmake
