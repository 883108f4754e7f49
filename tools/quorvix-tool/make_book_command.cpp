// quorvix-tool make-book [--lexicon FILE]... [--collatinus DIR] -o FOLDER TEXT...
#include <iostream>

#include "making/make_book.h"
#include "making_commands.h"

namespace quorvix {

int MakeBookCommand(const CommandWords& words, std::ostream& out, const UsageFault& usage) {
  MakeBookOptions options;
  if (auto lexicons = words.repeated.find("--lexicon"); lexicons != words.repeated.end())
    for (const std::string& lexicon : lexicons->second) options.lexicons.emplace_back(lexicon);
  // An empty --collatinus is no collatinus; the last one given counts.
  if (const std::string* collatinus = words.Value("--collatinus")) options.collatinus = *collatinus;
  const std::string* output = words.Value("-o");
  if (output == nullptr || output->empty()) return usage("make-book needs -o FOLDER");
  options.output = *output;
  for (const std::string& text : words.operands) options.texts.emplace_back(text);
  if (options.texts.empty()) return usage("make-book needs at least one text file");
  MadeBook made = MakeBook(options);
  for (const std::string& m : made.messages)
    std::cerr << (m.starts_with("make-book:") ? "quorvix-tool: " : "") << m << '\n';
  if (made.status == 2) return 2;
  out << options.output.string() << ": " << made.words << " words, " << made.certain << " read for certain, "
      << made.proposed << " proposed; headwords: " << made.fromTeacher << " from the teacher's lexicons, "
      << made.fromBook << " from the bundled book, " << made.fromCollatinus << " from collatinus, " << made.leftOut
      << " left out by the rule of frequency\n";
  return made.status;
}

}  // namespace quorvix
