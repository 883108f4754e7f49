// quorvix-tool choose [N | N:LINE:WORD] [--unsure]
#include <iostream>

#include "book/text_words.h"
#include "making/choosing.h"
#include "making_commands.h"
#include "reading/data_folders.h"

namespace quorvix {

int ChooseCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage) {
  ChooseOptions options;
  options.folder = DataFolders::Standard().Folders().front();
  bool optionsEnded = false, haveWhich = false;
  for (const std::string& a : args) {
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && a == "--unsure") {
      options.guessesOnly = true;
    } else if (!optionsEnded && a.size() > 1 && a.front() == '-') {
      return usage("choose: unknown option " + a + " (a word that begins with - goes after --)");
    } else if (haveWhich) {
      return usage("choose takes one fable N or one place N:LINE:WORD");
    } else {
      haveWhich = true;
      if (a.find(':') != std::string::npos) {
        options.place = ParseTextPlace(a);
        if (!options.place) return usage("choose: not a place N:LINE:WORD: " + a);
      } else {
        bool notANumber = false;
        options.fable = ParseFableNumber(a, &notANumber);
        if (!options.fable) return usage("choose: not a fable number: " + a);
      }
    }
  }
  return Choose(options, std::cin, out, std::cerr);
}

}  // namespace quorvix
