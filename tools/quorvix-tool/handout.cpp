#include "handout.h"

#include <cstdint>
#include <iostream>
#include <langinfo.h>
#include <locale.h>

#include "book/text_words.h"
#include "output_file.h"
#include "reading/long_vowels.h"

namespace quorvix {
namespace {

// Sized for the smaller of A4 and US Letter in each direction (210 mm wide, 279 mm
// high), so one page holds the same on either. Blocks that must not be split across a
// page (a line of the text, a note, an entry) say so; headings stay with what follows.
constexpr const char* kStyle = R"(
@page { margin: 14mm 16mm; }
html { font-family: "Liberation Serif", "DejaVu Serif", "Times New Roman", serif; font-size: 10.5pt;
       line-height: 1.3; color: #000; background: #fff; }
body { margin: 0 auto; max-width: 46em; }
@media screen { body { padding: 2em 1.5em; } }
header { border-bottom: 0.6pt solid #000; margin-bottom: 0.9em; }
header p { margin: 0; font-size: 8.5pt; letter-spacing: 0.15em; text-transform: uppercase; }
h1 { font-size: 18pt; font-weight: normal; margin: 0.1em 0 0.25em; }
h2 { font-size: 9pt; letter-spacing: 0.15em; text-transform: uppercase; font-weight: bold;
     margin: 1.1em 0 0.4em; break-after: avoid; page-break-after: avoid; }
table.text { border-collapse: collapse; font-size: 12pt; line-height: 1.45; }
table.text td { padding: 0; vertical-align: baseline; }
table.text tr { break-inside: avoid; page-break-inside: avoid; }
td.number { width: 2.2em; padding-right: 0.9em !important; text-align: right; font-size: 8.5pt;
            color: #333; font-variant-numeric: tabular-nums; }
td.line { padding-left: 1.2em !important; text-indent: -1.2em; }
section.notes p { margin: 0 0 0.3em; font-size: 9.5pt; break-inside: avoid; page-break-inside: avoid;
                  padding-left: 1em; text-indent: -1em; }
section.words ul { list-style: none; margin: 0; padding: 0; columns: 2; column-gap: 2em; font-size: 9pt;
                   line-height: 1.2; }
section.words { break-before: avoid; page-break-before: avoid; }
section.words li { break-inside: avoid; page-break-inside: avoid; padding-left: 1em; text-indent: -1em;
                   margin-bottom: 0.12em; }
)";

}  // namespace

std::string EscapeHtml(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

Paper LocalePaper() {
  // The locale the environment names for LC_PAPER, through LC_ALL, LC_PAPER and LANG,
  // read without changing the program's own locale.
  locale_t locale = ::newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return Paper::A4;
  // glibc gives the two sizes, in millimetres, as the value of the pointer itself.
  auto millimetres = [&](nl_item item) {
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(::nl_langinfo_l(item, locale)));
  };
  bool letter = millimetres(_NL_PAPER_WIDTH) == 216 && millimetres(_NL_PAPER_HEIGHT) == 279;
  ::freelocale(locale);
  return letter ? Paper::Letter : Paper::A4;
}

std::string RenderHandout(const StudyBook& book, int number, VowelMarks marks, Paper paper) {
  const BookFable& fable = book.FableNumbered(number);
  std::string fableName = "Fabula " + std::to_string(number);
  // The Latin carries the long vowels its readings give it, as the notes do.
  std::string title = fable.title.text.empty() ? fableName : LineWithLongVowels(fable.title, marks);
  std::string html;
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<title>" + EscapeHtml(fableName + ": " + title) + "</title>\n";
  // Pages after the first say whose they are; only the number goes into the style sheet.
  html += "<style>" + std::string(kStyle) + "@page { size: " + (paper == Paper::Letter ? "letter" : "A4") +
          "; }\n@page { @top-right { content: \"Quorvix, Liber I \\B7  " + fableName +
          ", page \" counter(page); font: 8pt serif; } }\n@page :first { @top-right { content: none; } }\n";
  html += "</style>\n</head>\n<body>\n";
  html += "<header><p>Quorvix, Liber I &middot; " + fableName + "</p>\n";
  html += "<h1 lang=\"la\">" + EscapeHtml(title) + "</h1></header>\n";

  if (!fable.lines.empty()) {
    html += "<table class=\"text\" lang=\"la\">\n";
    for (std::size_t i = 0; i < fable.lines.size(); ++i) {
      std::size_t n = i + 1;
      html += "<tr><td class=\"number\">" + (n % 5 == 0 ? std::to_string(n) : std::string()) + "</td>";
      html += "<td class=\"line\">" + EscapeHtml(LineWithLongVowels(fable.lines[i], marks)) + "</td></tr>\n";
    }
    html += "</table>\n";
  }

  if (!fable.notes.empty()) {
    html += "<section class=\"notes\">\n<h2>Notes</h2>\n";
    for (const std::string& note : fable.notes) html += "<p>" + EscapeHtml(Shown(note, marks)) + "</p>\n";
    html += "</section>\n";
  }

  std::vector<int> words = FableVocabulary(book, number, true);
  if (!words.empty()) {
    // The list begins under the notes, its heading with its first entries, and runs on to
    // the next page when that one has no room left for the rest: held whole, a list a row
    // too long for the room left would leave that room empty and begin a page of its own.
    html += "<section class=\"words\">";
    html += "\n<h2>New words</h2>\n<ul>\n";
    for (int id : words) {
      const HeadwordTable& headwords = book.Headwords();
      ShownParts parts = PartsOf(headwords.EntryOf(id), headwords.Headword(id), marks);
      html += "<li><b lang=\"la\">" + EscapeHtml(parts.heading) + "</b>";
      if (!parts.gloss.empty()) html += " " + EscapeHtml(parts.gloss);
      html += "</li>\n";
    }
    html += "</ul>\n</section>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

int HandoutCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage) {
  std::optional<int> number;
  std::optional<std::string> file;
  bool operandsOnly = false;
  VowelMarks marks = VowelMarks::Circumflex;
  std::optional<Paper> paper;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!operandsOnly && arg == "--") {
      operandsOnly = true;
    } else if (!operandsOnly && arg == "--paper") {
      if (paper) return usage("handout: --paper given twice");
      std::string size = i + 1 < args.size() ? args[++i] : "";
      if (size == "a4")
        paper = Paper::A4;
      else if (size == "letter")
        paper = Paper::Letter;
      else
        return usage("handout: --paper takes a4 or letter" + (size.empty() ? std::string() : ", not " + size));
    } else if (!operandsOnly && arg == "--macrons") {
      marks = VowelMarks::Macron;
    } else if (!operandsOnly && arg == "-o") {
      if (file) return usage("handout: -o given twice; one page goes to one file");
      if (i + 1 == args.size() || args[i + 1].empty()) return usage("handout: -o needs a file name");
      file = args[++i];
    } else if ((operandsOnly || !arg.starts_with("-")) && !number) {
      number = ParseFableNumber(arg);
      if (!number) return usage("there are fables 1 to 31, not " + arg);
    } else {
      return usage("handout: unexpected " + arg);
    }
  }
  if (!number) return usage("handout needs a fable number");
  if (file == "-") file.reset();
  DataFolders folders = DataFolders::Standard();
  if (file) {
    if (std::optional<std::string> refused = RefusedOutputFile(*file, folders)) {
      std::cerr << "quorvix-tool: handout: " << *refused << '\n';
      return 2;
    }
  }
  StudyBook book(folders);
  std::string html = RenderHandout(book, *number, marks, paper ? *paper : LocalePaper());
  if (!file) {
    out << html;
    return 0;
  }
  if (std::optional<std::string> failed = WriteOutputFile(*file, html, folders)) {
    std::cerr << "quorvix-tool: " << *failed << '\n';
    return 2;
  }
  return 0;
}

}  // namespace quorvix
