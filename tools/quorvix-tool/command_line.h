#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quorvix {

// An option a command takes: a flag, or one that takes the next word as its value.
struct OptionRule {
  OptionRule(std::string_view n, std::string_view v = {}, std::vector<std::string_view> c = {}, std::string_view t = {})
      : name(n), value(v), choices(std::move(c)), twice(t) {}
  std::string_view name;                  // "--tsv", "-o"
  std::string_view value;                 // what its value is, as a fault names it; empty for a flag
  std::vector<std::string_view> choices;  // the only values it takes, when it takes only some
  std::string_view twice;                 // said after "given twice", for an option given twice
  bool repeats = false;                   // may be given again: each value is kept, the last counts
  bool mayBeEmpty = false;                // takes "" as its value
};
// The same option, given as often as wanted, or taking "" as a value.
inline OptionRule Repeating(OptionRule rule) {
  rule.repeats = true;
  return rule;
}
inline OptionRule EmptyAllowed(OptionRule rule) {
  rule.mayBeEmpty = true;
  return rule;
}

// The words after a command's name as its options read them. An argument that begins
// with "-" is an option until "--", which ends the options and is itself dropped; "-"
// alone is an operand. An option that takes a value takes it as the next word, or joined
// to a long name by "=" ("--parser-timeout=60"). -h or --help anywhere among the options asks for the usage, and
// then nothing else is judged.
struct CommandWords {
  std::vector<std::string> operands;
  std::map<std::string, std::string, std::less<>> options;                // each given, with its value ("" for a flag)
  std::map<std::string, std::vector<std::string>, std::less<>> repeated;  // every value of a repeating option
  bool help = false;
  std::string fault;  // why the words are not the command's: a usage fault, or empty

  bool Has(std::string_view option) const { return options.find(option) != options.end(); }
  // The option's value, or nullptr when it was not given.
  const std::string* Value(std::string_view option) const;
};
CommandWords ParseCommandWords(std::string_view command, const std::vector<OptionRule>& rules,
                               const std::vector<std::string>& args);

// The options before the command's name, as many as are among `rules`: the command is
// args[`next`], or no command is given when `next` is args.size().
struct LeadingOptions {
  std::map<std::string, std::string, std::less<>> options;
  std::size_t next = 0;
  std::string fault;
};
LeadingOptions ParseLeadingOptions(const std::vector<OptionRule>& rules, const std::vector<std::string>& args);

}  // namespace quorvix
