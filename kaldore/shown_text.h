#pragma once
// Texts from the students' files are code page 437 bytes and may hold
// anything: they are shown as UTF-8 with every byte a visible character, so
// no control code reaches a terminal, and escaped for CSV and HTML.

#include <string>
#include <string_view>

namespace kaldore {

std::string ShownText(std::string_view bytes);
std::string CsvField(std::string_view bytes);
std::string HtmlText(std::string_view bytes);

}  // namespace kaldore
