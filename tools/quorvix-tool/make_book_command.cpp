// quorvix-tool make-book [--lexicon FILE]... [--collatinus DIR] -o FOLDER TEXT...
#include <iostream>

#include "making/make_book.h"
#include "making_commands.h"

namespace quorvix {

int MakeBookCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage) {
  MakeBookOptions options;
  bool haveOutput = false, optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool takesValue = !optionsEnded && (a == "--lexicon" || a == "--collatinus" || a == "-o");
    if (takesValue && i + 1 == args.size()) return usage("make-book: " + a + " needs a value");
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (takesValue && a == "--lexicon") {
      options.lexicons.emplace_back(args[++i]);
    } else if (takesValue && a == "--collatinus") {
      options.collatinus = args[++i];
    } else if (takesValue) {
      if (haveOutput) return usage("make-book: -o given twice");
      options.output = args[++i];
      haveOutput = true;
    } else if (!optionsEnded && a.size() > 1 && a.front() == '-') {
      return usage("make-book: unknown option " + a + " (a word that begins with - goes after --)");
    } else {
      options.texts.emplace_back(a);
    }
  }
  if (!haveOutput || options.output.empty()) return usage("make-book needs -o FOLDER");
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
