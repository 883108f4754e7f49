// quorvix-tool choose [N | N:LINE:WORD] [--unsure]
#include <iostream>
#include <optional>
#include <string>

#include "book/text_words.h"
#include "making/choosing.h"
#include "making_commands.h"
#include "reading/data_file_error.h"
#include "reading/fable_text.h"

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
  if (std::optional<int> asked = options.place ? std::optional<int>(options.place->fable) : options.fable) {
    // A fable the book lacks is a usage fault, as for every command that takes one; a
    // folder without a fable text is Choose's to refuse.
    int count = 0;
    try {
      count = FableText(folders).CountFables();
    } catch (const DataFileError&) {
      count = *asked;
    }
    if (*asked > count)
      return usage("no fable " + std::to_string(*asked) + ": the book has " + std::to_string(count) +
                   (count == 1 ? " fable" : " fables"));
  }
  return Choose(options, std::cin, out, std::cerr);
}

}  // namespace quorvix
