// The whole course as the build stages it: every number the tutor can draw
// (1 to each group's bound in vantolis.ini) holds an unknown that loads, each
// of its spectra draws, no accepted name fits two unknowns, and a new
// student's user.txt gives one unknown of each group.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/line_reader.h"
#include "common/name_key.h"
#include "tutor/graphics/graphics_surface.h"
#include "tutor/graphics/spectra.h"
#include "tutor/records/load_unknown.h"
#include "tutor/records/progress_file.h"
#include "tutor/records/unknown_data.h"

namespace vantolis {
namespace {

const std::filesystem::path kStage = VANTOLIS_STAGE_DIR;

struct Group {
  int first;
  int bound;
};

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : bytes) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string Bytes(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path.string());
  EXPECT_TRUE(bytes.has_value()) << path;
  return bytes.value_or("");
}

// The three groups with the bounds of vantolis.ini lines 6, 8 and 10.
std::vector<Group> Groups() {
  const auto ini = Lines(Bytes(kStage / "vantolis.ini"));
  EXPECT_GE(ini.size(), 10U);
  if (ini.size() < 10) return {};
  return {{1, std::stoi(ini[5])}, {30, std::stoi(ini[7])}, {60, std::stoi(ini[9])}};
}

std::string FileName(int number) {
  return "unk" + std::string(number < 10 ? "0" : "") + std::to_string(number) + ".txt";
}

// Pixels that are not the background, as a measure of what a picture shows.
int LitPixels(const GraphicsSurface& surface) {
  int lit = 0;
  const auto& image = surface.image();
  for (const auto pixel : image.pixels) lit += pixel != 0 ? 1 : 0;
  return lit;
}

// Draws each spectrum twice, from the unknown's data and with the data left
// empty (the frame, axes and caption only): the data must add to the picture.
class SpectrumDrawer {
 public:
  // The pixels the data add to the empty picture, for each spectrum.
  std::map<std::string, int> DataPixels(const UnknownData& d) {
    std::map<std::string, int> added;
    added["proton"] = Draw(
        [&](std::string_view a, std::string_view b, std::string_view c, std::string_view e) {
          DrawPmrPicture(surface_, d.ResultText[kProtonItem].view(), a, b, c, e);
        },
        {d.ProtonData[1].view(), d.ProtonData[2].view(), d.ProtonData[3].view(),
         d.ProtonData[4].view()});
    added["infrared"] = Draw(
        [&](std::string_view a, std::string_view b, std::string_view, std::string_view) {
          DrawIrPicture(surface_, d.ResultText[kInfraredItem].view(), a, b);
        },
        {d.InfraredData[1].view(), d.InfraredData[2].view(), "", ""});
    added["mass"] = Draw(
        [&](std::string_view a, std::string_view, std::string_view, std::string_view) {
          DrawMassPicture(surface_, d.ResultText[kMassItem].view(), a);
        },
        {d.MassData.view(), "", "", ""});
    added["carbon"] = Draw(
        [&](std::string_view a, std::string_view, std::string_view, std::string_view) {
          DrawCnmrPicture(surface_, d.ResultText[kCarbonItem].view(), a);
        },
        {d.CarbonData.view(), "", "", ""});
    return added;
  }

 private:
  template <typename F>
  int Draw(F draw, const std::array<std::string_view, 4>& data) {
    surface_.ClearPicture();
    draw(data[0], data[1], data[2], data[3]);
    const int full = LitPixels(surface_);
    surface_.ClearPicture();
    draw("", "", "", "");
    return full - LitPixels(surface_);
  }

  GraphicsSurface surface_;
};

TEST(StagedCourse, EveryNumberOfEveryGroupLoadsAndEachOfItsSpectraDraws) {
  if (!std::filesystem::exists(kStage / "vantolis.ini")) GTEST_SKIP() << "nothing staged";
  SpectrumDrawer drawer;
  for (const auto& group : Groups()) {
    for (int n = group.first; n <= group.bound; ++n) {
      SCOPED_TRACE(FileName(n));
      ASSERT_TRUE(std::filesystem::exists(kStage / FileName(n)))
          << "the tutor can draw this number, but there is no unknown for it";
      UnknownData unknown;
      ASSERT_EQ(ParseUnknown(unknown, Bytes(kStage / FileName(n)), NameKey()), "");
      const auto added = drawer.DataPixels(unknown);
      // A trace: well over a caption's worth of pixels; bars and lines: at
      // least one full-height bar with its label (a spectrum of few ions, as
      // vinyl acetate's, has little more).
      EXPECT_GT(added.at("proton"), 300);
      EXPECT_GT(added.at("infrared"), 300);
      if (group.first == 60) {
        EXPECT_GT(added.at("mass"), 150);
        EXPECT_GT(added.at("carbon"), 100);
      }
    }
  }
}

TEST(StagedCourse, NoUnknownLiesBeyondItsGroupsBound) {
  if (!std::filesystem::exists(kStage / "vantolis.ini")) GTEST_SKIP() << "nothing staged";
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 3U);
  for (int n = 1; n <= 99; ++n) {
    if (!std::filesystem::exists(kStage / FileName(n))) continue;
    const Group& g = n < 30 ? groups[0] : n < 60 ? groups[1] : groups[2];
    EXPECT_LE(n, g.bound) << FileName(n) << " is staged but never drawn";
  }
}

TEST(StagedCourse, NoAcceptedNameFitsTwoUnknowns) {
  std::map<std::string, int> owner;
  int files = 0;
  for (int n = 1; n <= 99; ++n) {
    if (!std::filesystem::exists(kStage / FileName(n))) continue;
    ++files;
    UnknownData unknown;
    ASSERT_EQ(ParseUnknown(unknown, Bytes(kStage / FileName(n)), NameKey()), "");
    for (int k = 1; k <= unknown.AcceptedNameCount; ++k) {
      const std::string name = unknown.AcceptedName[k].str();
      const auto [it, fresh] = owner.emplace(name, n);
      EXPECT_TRUE(fresh || it->second == n)
          << name << " is accepted for unknowns " << it->second << " and " << n;
    }
  }
  if (files == 0) GTEST_SKIP() << "no unknown data files staged";
}

TEST(StagedCourse, ANewStudentIsGivenOneUnknownOfEachGroup) {
  if (!std::filesystem::exists(kStage / "user.txt")) GTEST_SKIP() << "no user.txt staged";
  const auto groups = Groups();
  ASSERT_EQ(groups.size(), 3U);
  UserProgress p;
  ASSERT_EQ(ParseProgress(p, Bytes(kStage / "user.txt")), ProgressParse::kOk);
  const std::string assigned = p.AssignedUnknowns.str();
  ASSERT_EQ(assigned.size(), 6U) << assigned;
  for (int g = 0; g < 3; ++g) {
    const int n = std::stoi(assigned.substr(2 * g, 2));
    EXPECT_GE(n, groups[g].first) << assigned;
    EXPECT_LE(n, groups[g].bound) << assigned;
  }
}

}  // namespace
}  // namespace vantolis
