#pragma once

// The commands that make a book of the teacher's own text and choose its readings.
#include <functional>
#include <ostream>
#include <string>

#include "command_line.h"
#include "reading/data_folders.h"

namespace quorvix {

// Tells a usage fault and returns its exit status.
using UsageFault = std::function<int(const std::string&)>;

// Each takes its words as the command table read them. make-book writes the folder of its
// own -o; choose asks of the book in `folders`.
int MakeBookCommand(const CommandWords& words, std::ostream& out, const UsageFault& usage);
int ChooseCommand(const DataFolders& folders, const CommandWords& words, std::ostream& out, const UsageFault& usage);

}  // namespace quorvix
