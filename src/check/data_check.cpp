#include "check/data_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "book/book_files.h"
#include "book/study_book.h"
#include "check/check_context.h"
#include "check/collatinus_check.h"
#include "check/collatinus_listed_check.h"
#include "check/dictionary_check.h"
#include "check/format_check.h"
#include "check/inflection_check.h"
#include "check/link_check.h"
#include "check/note_marks_check.h"
#include "check/readings_check.h"
#include "check/whitakers_analyses.h"
#include "reading/data_file_error.h"

namespace quorvix {
namespace {

// The three files as the format check read them: the fables whole (the Latin is checked
// further), the index and lexicon only as far as their counts and marks.
struct FormatRead {
  std::vector<CheckLine> fables, latin;
  std::size_t indexLines = 0, indexLastLine = 0;
  std::vector<CheckFault> lexiconMarks;
  bool haveFables = false, haveIndex = false, haveLexicon = false;
};

FormatRead ReadFormat(CheckContext& check) {
  FormatRead read;
  read.haveFables = ReadCheckedFile(check, kFableTextFile, read.fables);
  read.haveIndex = ReadCheckedFile(check, kHeadwordIndexFile, [&](CheckLine&& line) {
    ++read.indexLines;
    read.indexLastLine = line.number;
  });
  read.haveLexicon = ReadCheckedFile(check, kLexiconFile, [&](CheckLine&& line) {
    ++check.Report().lexiconLines;
    if (std::string fault = MarksFault(line); !fault.empty())
      read.lexiconMarks.push_back({kLexiconFile, line.number, fault});
  });
  if (read.haveFables) CheckFables(check, read.fables, read.latin);
  std::vector<CheckLine>().swap(read.fables);
  // A lexicon's marks are told after the fables', as the files are read.
  for (CheckFault& f : read.lexiconMarks) check.Fault(f.file, f.line, std::move(f.message));
  return read;
}

// The forms whitakers-words is asked about, once for every part that compares with it:
// the book's words and the index's analysed links.
std::vector<std::string_view> FormsToParse(const std::map<std::string, std::size_t>& bookWords,
                                           const AnalysedLinks& links) {
  std::vector<std::string_view> forms;
  for (const auto& [form, line] : bookWords) forms.push_back(form);
  for (const AnalysedLink& link : links.links) forms.push_back(link.form);
  std::sort(forms.begin(), forms.end());
  forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
  return forms;
}

// The parts that compare with the two dictionaries, and the grammar's, whose faults are
// told after theirs.
void CheckAgainstDictionaries(CheckContext& check, const std::vector<IndexRecord>& records, CheckReport& quantities,
                              const HeadwordTable& table, const std::map<std::string, std::size_t>& bookWords,
                              const CheckOptions& options) {
  std::optional<std::filesystem::path> program;
  if (options.useDictionary) program = FindWhitakersWords();
  CheckReport grammar;
  AnalysedLinks links = CheckInflections(check.Folder(), records, table, bookWords, grammar, program.has_value());
  std::optional<ParserAnswers> answers;
  if (program) answers = AskParser(*program, FormsToParse(bookWords, links), options.parser);
  if (options.useDictionary) CheckDictionary(check, bookWords, records, answers ? &*answers : nullptr);
  CheckReport& report = check.Report();
  if (options.useDictionary) {
    for (CheckFault& f : quantities.faults) report.faults.push_back(std::move(f));
    for (CheckFault& n : quantities.notes) report.notes.push_back(std::move(n));
    report.quantityNote = std::move(quantities.quantityNote);
  }
  for (CheckFault& f : grammar.faults) report.faults.push_back(std::move(f));
  report.inflectionNote = std::move(grammar.inflectionNote);
  if (answers) CompareWithParser(links, *answers, report);
}

}  // namespace

CheckReport CheckData(const std::filesystem::path& folder, bool useDictionary) {
  CheckOptions options;
  options.useDictionary = useDictionary;
  return CheckData(folder, options);
}

CheckReport CheckData(const std::filesystem::path& folder, const CheckOptions& options) {
  CheckReport report;
  CheckContext check(folder, report);
  FormatRead read = ReadFormat(check);
  if (!read.haveIndex) return report;
  // The lexicon is read, and compared with collatinus's lemma list, before the index is
  // held: the comparison needs the lexicon alone, and its headings and lemmas are gone
  // before the records and their table take their room. Its findings wait in `quantities`
  // for their place in the report; its notes of headings it lacks, one for each heading of
  // a lexicon of made-up words, wait as places in the lexicon until the index is let go.
  bool linked = read.haveLexicon && read.indexLines % 2 == 0;
  std::vector<LexiconEntry> lexicon;
  std::optional<CheckFault> unreadLexicon;
  CheckReport quantities;
  std::vector<std::uint32_t> lackedHeadings;
  if (linked) {
    try {
      // Read as ReadLexicon does, into room for the lines counted: no slack of a growing vector.
      lexicon.reserve(report.lexiconLines);
      LexiconReader in(DataFile{kLexiconFile, folder, folder.string()});
      for (LexiconEntry e; in.Next(e);) lexicon.push_back(std::move(e));
    } catch (const DataFileError& e) {
      // A file the readers refuse (a line too long) is a fault of the data like any other.
      unreadLexicon = CheckFault{e.File(), 0, e.Fault()};
    }
    if (!unreadLexicon && options.useDictionary) {
      CheckContext quantityCheck(folder, quantities);
      CheckQuantities(quantityCheck, lexicon, &lackedHeadings);
      lackedHeadings.shrink_to_fit();  // one for each heading of a lexicon of made-up words
    }
  }
  std::vector<IndexRecord> records = CheckIndex(check, read.indexLines, read.indexLastLine);
  if (!linked) return report;
  if (unreadLexicon) {
    check.Fault(unreadLexicon->file, unreadLexicon->line, std::move(unreadLexicon->message));
    return report;
  }
  {
    HeadwordTable table(records, lexicon);
    CheckResolution(check, records, lexicon, table);
    std::map<std::string, std::size_t> bookWords = CheckCoverage(check, read.latin, table);
    if (read.haveFables) CheckReadings(check, read.latin, table);
    if (read.haveFables) CheckNoteMarks(folder, report);
    CheckAgainstDictionaries(check, records, quantities, table, bookWords, options);
  }
  // The last notes: no note follows them, so they wait until the index is let go.
  std::vector<IndexRecord>().swap(records);
  report.notes.reserve(report.notes.size() + lackedHeadings.size());
  for (std::uint32_t i : lackedHeadings) report.notes.push_back(LackedHeadingNote(lexicon[i].Heading()));
  return report;
}

}  // namespace quorvix
