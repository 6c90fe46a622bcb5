/*
 * Builds the whole HTML page as one string: the head with its inline style, the charts, then one
 * section for each table from ReportTables. Names, titles, cells and other report text pass
 * through HtmlText on their way into the markup, while numbers and the table ids are appended
 * directly. Callers therefore hand over plain text, never markup.
 */
#include <algorithm>

#include "kaldore/report_output.h"
#include "kaldore/report_tables.h"
#include "kaldore/shown_text.h"
#include "kaldore/usage_record.h"

namespace kaldore {
namespace {

// The class names wide, charts, cards and none are written by the functions below, so renaming one
// means changing both places.
constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; margin: 1.5em; color: #222; }
h1 { font-size: 1.4em; }
h2 { font-size: 1.15em; margin-top: 1.6em; border-bottom: 1px solid #999; }
table { border-collapse: collapse; margin: 0.5em 0; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #e8eef6; }
td.wide { max-width: 30em; }
.charts { display: flex; flex-wrap: wrap; gap: 2em; align-items: flex-start; }
figure { margin: 0; }
figcaption { font-size: 0.85em; color: #555; max-width: 32em; }
.cards { display: flex; flex-wrap: wrap; gap: 1em; align-items: flex-start; }
.cards table { margin: 0; max-width: 38em; }
.cards th { width: 11em; }
.none { color: #777; font-style: italic; }
svg text { font-family: sans-serif; font-size: 11px; }
)";

// One row of a chart. The label is plain text, which BarChart passes through HtmlText; a marked
// bar is drawn red instead of blue.
struct Bar {
  std::string label;
  int value = 0;
  bool marked = false;
};

// A horizontal bar chart, as inline SVG.
std::string BarChart(const std::string& title, const std::vector<Bar>& bars,
                     const std::string& unit) {
  constexpr int kRow = 18;
  constexpr int kLabel = 150;
  constexpr int kPlot = 300;
  // Starting at 1 keeps the division by top defined when there are no bars or all values are 0.
  int top = 1;
  for (const Bar& b : bars) top = std::max(top, b.value);
  // 30 for the title, 18 a row and 10 below: three bars make 30 + 54 + 10 = 94.
  const int height = 30 + kRow * static_cast<int>(bars.size()) + 10;
  std::string svg = "<figure><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    std::to_string(kLabel + kPlot + 60) + "\" height=\"" + std::to_string(height) +
                    "\" role=\"img\" aria-label=\"" + HtmlText(title) +
                    "\">\n<text x=\"0\" y=\"14\" font-weight=\"bold\">" + HtmlText(title) +
                    "</text>\n";
  int y = 28;
  for (const Bar& b : bars) {
    // Multiplied before dividing, as integer division first would give 0 for every bar below the
    // top. With top 120, a value of 45 is 45 * 300 / 120 = 112 wide, and the largest value fills
    // all 300.
    const int width = b.value * kPlot / top;
    svg += "<text x=\"" + std::to_string(kLabel - 6) + "\" y=\"" + std::to_string(y + 12) +
           "\" text-anchor=\"end\">" + HtmlText(b.label) + "</text>";
    // At least one pixel wide, so a value of 0 still shows where its bar starts.
    svg += "<rect x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 2) +
           "\" width=\"" + std::to_string(std::max(width, 1)) + "\" height=\"" +
           std::to_string(kRow - 4) + "\" fill=\"" + (b.marked ? "#c0392b" : "#3b6ea8") + "\"/>";
    svg += "<text x=\"" + std::to_string(kLabel + width + 4) + "\" y=\"" + std::to_string(y + 12) +
           "\">" + std::to_string(b.value) + "</text>\n";
    y += kRow;
  }
  svg += "</svg><figcaption>" + HtmlText(unit) + "</figcaption></figure>\n";
  return svg;
}

std::string Charts(const ClassReport& r) {
  std::vector<Bar> minutes;
  for (std::size_t i = 0; i < r.students.size(); ++i) {
    const StudentReport& s = r.students[i];
    if (!s.current) continue;
    // StuckStudent refers to a student by index in r.students, so i must count every student,
    // including those skipped for having no current unknown.
    const bool stuck = std::any_of(r.stuck.begin(), r.stuck.end(),
                                   [i](const StuckStudent& st) { return st.student == i; });
    minutes.push_back(
        {(s.name.empty() ? s.dir : s.name) + " (" + UnknownListText({s.current->unknown}) + ")",
         s.current->minutes, stuck});
  }
  std::vector<Bar> solved;
  for (const UnknownSummary& u : r.unknowns) {
    solved.push_back(
        {UnknownListText({u.unknown}) + (u.name.empty() ? "" : " " + u.name), u.solved, false});
  }
  std::string html = "<div class=\"charts\">\n";
  // A chart without bars is left out altogether; the surrounding div is written either way.
  if (!minutes.empty()) {
    html += BarChart("Minutes on the current unknown", minutes,
                     "Minutes each student has spent on the unknown in progress; red: looks stuck");
  }
  if (!solved.empty()) {
    html += BarChart("Students who solved each unknown", solved, "Completed records per unknown");
  }
  return html + "</div>\n";
}

// A table too wide for a page: one small table of headings and values a row.
std::string Cards(const Table& t) {
  std::string html = "<div class=\"cards\">\n";
  for (const auto& row : t.rows) {
    html += "<table>\n";
    for (std::size_t c = 0; c < row.size(); ++c) {
      // Headings and cells are matched by position, so a row must not have more cells than the
      // table has headings.
      html +=
          "<tr><th>" + HtmlText(t.headings[c]) + "</th><td>" + HtmlText(row[c]) + "</td></tr>\n";
    }
    html += "</table>\n";
  }
  return html + "</div>\n";
}

std::string HtmlTable(const Table& t) {
  std::string html = "<h2 id=\"" + t.id + "\">" + HtmlText(t.title) + "</h2>\n";
  // Checked before the layout is chosen, so an empty table of either kind shows its heading and
  // "None."
  if (t.rows.empty()) return html + "<p class=\"none\">None.</p>\n";
  if (t.blocks) return html + Cards(t);
  html += "<table>\n<tr>";
  for (const std::string& h : t.headings) html += "<th>" + HtmlText(h) + "</th>";
  html += "</tr>\n";
  for (const auto& row : t.rows) {
    html += "<tr>";
    for (const std::string& cell : row) {
      // The size is in bytes of the plain cell, before HtmlText, so accented UTF-8 text reaches
      // the limit with fewer letters. Cells of 41 bytes or more get the class whose width the
      // style limits.
      html += (cell.size() > 40 ? "<td class=\"wide\">" : "<td>") + HtmlText(cell) + "</td>";
    }
    html += "</tr>\n";
  }
  return html + "</table>\n";
}

}  // namespace

std::string ReportHtml(const ClassReport& report, const std::string& generated) {
  // The policy forbids every load and script and allows inline styles alone. An external style
  // sheet, image or script added to the page would be blocked by the browser until the policy is
  // changed as well.
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
      "style-src 'unsafe-inline'\">\n<title>Vantolis class report</title>\n<style>" +
      std::string(kStyle) + "</style>\n</head>\n<body>\n<h1>Vantolis class report</h1>\n<p>" +
      std::to_string(report.students.size()) + " students; made " + HtmlText(generated) + ".</p>\n";
  html += Charts(report);
  for (const Table& t : ReportTables(report)) html += HtmlTable(t);
  return html + "</body>\n</html>\n";
}

}  // namespace kaldore
