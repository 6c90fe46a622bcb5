/*
 * Shifts each byte of a name by a key byte and its position, and back again. ScrambledNameFault
 * runs the real scrambling to learn whether the stored form fits on one line.
 */
#include "common/name_key.h"

#include "name_key_value.h"

namespace vantolis {

std::string_view NameKey() {
  return kConfiguredNameKey;
}

std::string ScrambleName(std::string_view plain, std::string_view key) {
  std::string out(plain);
  for (std::size_t i = 1; i <= out.size() && i <= key.size(); ++i) {
    // Adding 256 keeps the sum from falling below zero. At position 8, plain 65 with key byte 10
    // gives 65 + 10 + 256 - 1 = 330, stored as 74.
    const unsigned value = static_cast<unsigned char>(out[i - 1]) +
                           static_cast<unsigned char>(key[i - 1]) + 256U -
                           static_cast<unsigned>(i % 7);
    out[i - 1] = static_cast<char>(value & 0xFFU);
  }
  return out;
}

std::string UnscrambleName(std::string_view stored, std::string_view key) {
  std::string out(stored);
  for (std::size_t i = 1; i <= out.size() && i <= key.size(); ++i) {
    const unsigned value = static_cast<unsigned char>(out[i - 1]) + 256U -
                           static_cast<unsigned char>(key[i - 1]) + static_cast<unsigned>(i % 7);
    out[i - 1] = static_cast<char>(value & 0xFFU);
  }
  return out;
}

std::string ScrambledNameFault(std::string_view plain, std::string_view key) {
  if (plain.size() > key.size()) {
    return "longer than " + std::to_string(key.size()) + " characters";
  }
  // The scrambled bytes are searched, not the plain ones, since an ordinary letter can turn into
  // CR.
  const std::string stored = ScrambleName(plain, key);
  for (std::size_t i = 0; i < stored.size(); ++i) {
    const char c = stored[i];
    if (c == '\r' || c == '\n' || c == '\x1a') {
      return "character " + std::to_string(i + 1) + " would be stored as a line or file end";
    }
  }
  return {};
}

}  // namespace vantolis
