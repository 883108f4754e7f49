#include "check/note_marks_check.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "book/readings.h"
#include "reading/clean_word.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"
#include "reading/line_reader.h"

namespace quorvix {
namespace {

bool Letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string Unmarked(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != '~') out += c;
  return out;
}

// The written forms of each word of a set of readings, by its letters.
using Spellings = std::map<std::string, std::set<std::string>>;

std::string Listed(const std::set<std::string>& spellings) {
  std::string out;
  for (const std::string& s : spellings) out += (out.empty() ? "\"" : ", \"") + s + "\"";
  return out;
}

}  // namespace

void CheckNoteMarks(const std::filesystem::path& folder, CheckReport& report) {
  std::error_code ec;
  if (!std::filesystem::exists(folder / kReadingsFile, ec)) return;
  // The spellings of each fable's readings, read through once, whatever the book's length.
  std::map<int, Spellings> ofFable;
  try {
    ReadingsReader in(DataFile{kReadingsFile, folder, folder.string()});
    for (Reading r; in.Next(r);) ofFable[r.fable][Unmarked(r.form)].insert(r.form);
  } catch (const DataFileError&) {
    return;  // the proof of the readings names what is wrong with the file
  }

  try {
    LineReader in(DataFile{kFableTextFile, folder, folder.string()});
    int fable = 1;
    bool notes = true;
    while (!in.AtEnd()) {
      std::string line(in.ReadLine());
      char first = line.empty() ? '\0' : line.front();
      if (!notes) {
        if (first == EndOfFableMark) ++fable, notes = true;
        continue;
      }
      if (first == EndOfNotesMark) {
        notes = false;
        continue;
      }
      // A note leads with the Latin it explains, so its first word is Latin even when it
      // marks no long vowel; the other words only where they mark one.
      bool lead = true;
      for (std::size_t i = 0; i < line.size();) {
        if (!Letter(line[i]) && line[i] != '~') {
          ++i;
          continue;
        }
        std::size_t end = i;
        while (end < line.size() && (Letter(line[end]) || line[end] == '~')) ++end;
        std::string word = LowerCased(line.substr(i, end - i));
        i = end;
        bool leading = lead;
        lead = false;
        if (!leading && word.find('~') == std::string::npos) continue;
        const Spellings& spellings = ofFable[fable];
        auto found = spellings.find(Unmarked(word));
        if (found == spellings.end() || found->second.count(word)) continue;
        report.faults.push_back({kFableTextFile, in.LineNumber(),
                                 std::string(leading ? "the note leads with \"" : "the note marks \"") + word +
                                     "\", but the readings of fable " + std::to_string(fable) + " write " +
                                     Listed(found->second)});
      }
    }
  } catch (const DataFileError&) {
    return;  // the format check names it
  }
}

}  // namespace quorvix
