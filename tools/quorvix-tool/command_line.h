#pragma once

#include <string>
#include <vector>

namespace quorvix {

// The words after a command's name. An argument that begins with "-" is an option until
// "--", which ends the options and is itself dropped; "-" alone is an operand.
struct CommandWords {
  std::vector<std::string> options, operands;
  bool help = false;  // -h or --help among the options
};
CommandWords SplitCommandWords(const std::vector<std::string>& args);

// The usage of every command, as --help prints it.
std::string FullUsage();
// The usage of one command, as COMMAND --help prints it; "" for no such command.
std::string CommandUsage(const std::string& command);

}  // namespace quorvix
