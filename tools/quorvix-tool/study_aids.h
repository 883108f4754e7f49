#pragma once

// The study-aid commands: a fable's vocabulary, where a word occurs and the readings of a
// fable's words, drawn from the book in memory.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quorvix {

// The commands. Each takes the words after its name, prints to `out`, and returns the
// exit status; a usage fault goes to `usage`, which prints it and returns the status.
using UsageFault = std::function<int(const std::string&)>;
int VocabCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);
int WhereCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);
int ReadingsCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);

}  // namespace quorvix
