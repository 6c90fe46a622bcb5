#pragma once
// Accepted names are stored scrambled with a 57-character key: the byte at
// position i (from 1) is the plain byte plus key[i] minus (i mod 7), mod 256.

#include <string>
#include <string_view>

namespace vantolis {

inline constexpr std::size_t kNameKeyLength = 57;

// The key this build was configured with.
[[nodiscard]] std::string_view NameKey();

// Both work on at most the key's length; a longer text keeps its tail as it is.
[[nodiscard]] std::string ScrambleName(std::string_view plain, std::string_view key = NameKey());
[[nodiscard]] std::string UnscrambleName(std::string_view stored, std::string_view key = NameKey());

// Why a plain name cannot be stored scrambled on one line of a data file
// (longer than the key, or a scrambled byte that would end the line or the
// file: CR, LF, Ctrl-Z); empty when it can.
[[nodiscard]] std::string ScrambledNameFault(std::string_view plain,
                                             std::string_view key = NameKey());

}  // namespace vantolis
