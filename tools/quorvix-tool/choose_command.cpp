// quorvix-tool choose [N | N:LINE:WORD] [--unsure]
#include <iostream>

#include "book/text_words.h"
#include "making/choosing.h"
#include "making_commands.h"

namespace quorvix {

int ChooseCommand(const DataFolders& folders, const CommandWords& words, std::ostream& out, const UsageFault& usage) {
  ChooseOptions options;
  options.folder = folders.Folders().front();
  options.guessesOnly = words.Has("--unsure");
  if (!words.operands.empty()) {
    const std::string& which = words.operands[0];
    if (which.find(':') != std::string::npos) {
      options.place = ParseTextPlace(which);
      if (!options.place) return usage("choose: not a place N:LINE:WORD: " + which);
    } else {
      options.fable = ParseFableNumber(which);
      if (!options.fable) return usage("choose: not a fable number: " + which);
    }
  }
  return Choose(options, std::cin, out, std::cerr);
}

}  // namespace quorvix
