#pragma once
// Strict reading of a TOML source: every key is looked up by name with its
// expected type, and a key that nothing asked for is reported, so that a
// misspelt key fails the build instead of being silently ignored.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <toml.hpp>
#include <vector>

namespace vantolis::unkmake {

using TomlValue = toml::basic_value<toml::discard_comments, std::map, std::vector>;

// Parses a whole file; a syntax error becomes a CompileError naming the file.
TomlValue ParseTomlFile(const std::string& path);
// Parses a text (for tests and small sources); `name` stands for the file.
TomlValue ParseTomlText(const std::string& text, const std::string& name);

class SourceTable {
 public:
  // `source` names the file, `path` the table within it ("" for the top).
  SourceTable(const TomlValue& table, std::string source, std::string path);

  [[nodiscard]] bool Has(const std::string& key) const;

  std::string String(const std::string& key);
  std::optional<std::string> OptionalString(const std::string& key);
  long Integer(const std::string& key);
  std::optional<long> OptionalInteger(const std::string& key);
  // A number written as an integer or a float.
  double Number(const std::string& key);
  std::optional<double> OptionalNumber(const std::string& key);
  std::optional<bool> OptionalBool(const std::string& key);
  std::vector<std::string> StringArray(const std::string& key);
  std::vector<long> IntegerArray(const std::string& key);
  std::optional<std::vector<long>> OptionalIntegerArray(const std::string& key);
  // An array of numbers (integers or floats).
  std::vector<double> NumberArray(const std::string& key);
  // An array of tables; empty when the key is missing.
  std::vector<SourceTable> Tables(const std::string& key);
  std::optional<SourceTable> OptionalTable(const std::string& key);
  // The raw value, for fields that take more than one form.
  const TomlValue* Raw(const std::string& key);
  // Every key of the table, in order.
  [[nodiscard]] std::vector<std::string> Keys() const;

  // Fails on the first key that was never asked for.
  void Finish() const;

  [[noreturn]] void Fail(const std::string& key, const std::string& reason) const;
  [[nodiscard]] std::string FieldName(const std::string& key) const;
  [[nodiscard]] const std::string& source() const { return source_; }
  [[nodiscard]] const std::string& path() const { return path_; }

 private:
  const TomlValue& Get(const std::string& key);

  const TomlValue* table_;
  std::string source_;
  std::string path_;
  std::set<std::string> used_;
};

}  // namespace vantolis::unkmake
