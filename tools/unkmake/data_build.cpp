/*
 * Builds every output file in memory, keyed by name, and touches the output directory only when no
 * stage has reported an error. The catalogue, the knowledge base, the compounds and the copied
 * files each add their messages to the same result, so one run can report faults from several of
 * them. Compounds need both the catalogue and the knowledge base and are skipped when either did
 * not load. Within the compounds, all sources are read before the first is compiled, because the
 * reference table is drawn from the whole set.
 */
#include "tools/unkmake/data_build.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "common/line_reader.h"
#include "common/text_writer.h"
#include "tools/unkmake/catalogue_source.h"
#include "tools/unkmake/compile_error.h"
#include "tools/unkmake/compound_source.h"
#include "tools/unkmake/knowledge_base.h"
#include "tools/unkmake/parallel_each.h"
#include "tools/unkmake/structure_checks.h"
#include "tools/unkmake/unknown_compiler.h"

namespace vantolis::unkmake {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> TomlFiles(const fs::path& directory, const std::string& prefix) {
  std::vector<std::string> files;
  std::error_code error;
  if (!fs::is_directory(directory, error)) return files;
  for (const auto& entry : fs::directory_iterator(directory)) {
    const auto name = entry.path().filename().string();
    if (entry.is_regular_file() && entry.path().extension() == ".toml" &&
        name.compare(0, prefix.size(), prefix) == 0) {
      files.push_back(entry.path().string());
    }
  }
  // Directory iteration has no set order; sorting keeps messages and results the same from run to
  // run.
  std::sort(files.begin(), files.end());
  return files;
}

// Every compound source of data/compounds compiled to its unknown data file.
void CompileCompounds(const std::string& data_dir, const Catalogue& catalogue,
                      const KnowledgeBase& knowledge, std::string_view name_key,
                      std::map<std::string, std::string>& files, DataBuildResult& result) {
  // The compounds are independent: each is read and compiled on its own
  // thread, and its outcome kept at its place, so messages and files come
  // out in the order of the sources whatever thread finished first.
  const auto paths = TomlFiles(fs::path(data_dir) / "compounds", "unk");
  // Sized before the threads start and never resized while they run, so each thread writes its own
  // element and no lock is needed.
  std::vector<std::optional<CompoundSource>> loaded(paths.size());
  std::vector<std::string> load_errors(paths.size());
  ParallelEach(paths.size(), [&](std::size_t i) {
    try {
      loaded[i] = LoadCompoundSource(paths[i], knowledge);
    } catch (const CompileError& e) {
      // Caught inside the task, so one bad source does not keep the others from being read and
      // reported.
      load_errors[i] = e.what();
    }
  });
  std::vector<CompoundSource> compounds;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    if (loaded[i]) {
      // Failed sources drop out here, so from now on an index counts loaded compounds and no
      // longer matches `paths`.
      compounds.push_back(std::move(*loaded[i]));
    } else {
      result.errors.push_back(load_errors[i]);
    }
  }
  try {
    const auto patterns = LoadStructurePatterns(
        (fs::path(data_dir) / "structure" / "patterns.toml").string(), knowledge);
    const auto references = ReferenceTable(knowledge, compounds);
    std::vector<std::optional<std::string>> texts(compounds.size());
    // A place means something only where `texts` at the same index is filled.
    std::vector<std::size_t> places(compounds.size());
    std::vector<std::string> compile_errors(compounds.size());
    ParallelEach(compounds.size(), [&](std::size_t i) {
      try {
        // The structure check comes first: if it throws, the compound is not compiled and its
        // message takes the place of the text.
        CheckAgainstStructure(compounds[i], patterns);
        texts[i] = JoinCrLfLines(
            CompileUnknown(compounds[i], knowledge, catalogue, references, name_key, &places[i]));
      } catch (const CompileError& e) {
        compile_errors[i] = e.what();
      }
    });
    std::vector<std::string> compiled;
    std::vector<std::size_t> answer_places;
    for (std::size_t i = 0; i < compounds.size(); ++i) {
      if (!texts[i]) {
        result.errors.push_back(compile_errors[i]);
        continue;
      }
      compiled.push_back(compounds[i].source);
      answer_places.push_back(places[i]);
      const auto number = std::to_string(compounds[i].number);
      // Pads to two digits: 7 becomes unk07.txt, 12 stays unk12.txt.
      files["unk" + std::string(number.size() < 2 ? "0" : "") + number + ".txt"] =
          std::move(*texts[i]);
    }
    // Compares the compounds with one another, so it waits until every one has compiled. The two
    // lists run in parallel, source name beside answer place; a CompileError from here goes to the
    // handler below.
    if (result.errors.empty()) CheckAnswerPlaces(compiled, answer_places);
  } catch (const CompileError& e) {
    result.errors.push_back(e.what());
  }
}

}  // namespace

// Turns CR LF, a lone CR and a lone LF each into one CR LF, and ends the last line if it was left
// open: "a\rb" becomes "a\r\nb\r\n". Empty text stays empty.
std::string WithCrLfLineEnds(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      // Steps over the LF of a pair, which would otherwise count as a second line end.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += "\r\n";
    } else if (text[i] == '\n') {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  if (!out.empty() && out.back() != '\n') out += "\r\n";
  return out;
}

DataBuildResult BuildData(const std::string& data_dir, const std::string& out_dir,
                          std::string_view name_key) {
  DataBuildResult result;
  std::map<std::string, std::string> files;  // name -> bytes
  std::optional<Catalogue> catalogue;
  try {
    // Set before the three menus are made, so if one of those fails the compounds are still
    // compiled and their errors reported in the same run.
    catalogue = LoadCatalogue((fs::path(data_dir) / "catalogue").string());
    files["mainmenu.txt"] = JoinCrLfLines(MainMenuLines(*catalogue));
    files["titles.txt"] = JoinCrLfLines(TitlesLines(*catalogue));
    files["cclasses.txt"] = JoinCrLfLines(ClassesLines(*catalogue));
  } catch (const CompileError& e) {
    result.errors.push_back(e.what());
  }
  std::optional<KnowledgeBase> knowledge;
  try {
    knowledge = LoadKnowledgeBase(TomlFiles(fs::path(data_dir) / "knowledge", ""));
  } catch (const CompileError& e) {
    result.errors.push_back(e.what());
  }
  if (catalogue && knowledge)
    CompileCompounds(data_dir, *catalogue, *knowledge, name_key, files, result);
  for (const char* copied : {"vantolis.ini", "user.txt"}) {
    const auto path = (fs::path(data_dir) / copied).string();
    // These files are optional: a missing one is passed over, while one that exists but cannot be
    // read is an error.
    if (!fs::exists(path)) continue;
    const auto bytes = ReadFileBytes(path);
    if (!bytes) {
      result.errors.push_back(path + ": (file): cannot be read");
      continue;
    }
    files[copied] = WithCrLfLineEnds(*bytes);
  }
  // Up to here nothing has been written, so a failed build leaves the files of an earlier one as
  // they were.
  if (!result.errors.empty()) return result;
  std::error_code error;
  fs::create_directories(out_dir, error);
  for (const auto& [name, bytes] : files) {
    const auto path = (fs::path(out_dir) / name).string();
    // Unchanged files keep their time, so what depends on them is not rebuilt.
    if (const auto old = ReadFileBytes(path); old && *old == bytes) {
      // Counted as written too, so the list names every file that is up to date, not just the
      // changed ones.
      result.written.push_back(name);
      continue;
    }
    const auto written = ReplaceFileAtomically(path, bytes);
    if (!written.ok) {
      // The loop goes on after a failed write, so a result can hold errors and written files
      // together.
      result.errors.push_back(path + ": (file): cannot be written: " + written.error);
    } else {
      result.written.push_back(name);
    }
  }
  return result;
}

}  // namespace vantolis::unkmake
