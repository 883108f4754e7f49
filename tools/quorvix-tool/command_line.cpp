#include "command_line.h"

#include <algorithm>

namespace quorvix {
namespace {

const OptionSpec* SpecOf(const std::vector<OptionSpec>& specs, std::string_view name) {
  auto found = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return s.name == name; });
  return found == specs.end() ? nullptr : &*found;
}

// Takes option `spec` at args[i], its value after it; `prefix` begins a fault ("handout: ").
// Returns the fault, or "".
std::string TakeOption(const OptionSpec& spec, const std::vector<std::string>& args, std::size_t& i,
                       std::map<std::string, std::string, std::less<>>& options, const std::string& prefix,
                       std::map<std::string, std::vector<std::string>, std::less<>>* repeated = nullptr) {
  std::string name(spec.name);
  if (spec.value.empty()) {
    options[name];
    return "";
  }
  if (options.count(name) && !spec.repeats)
    return prefix + name + " given twice" + (spec.twice.empty() ? "" : "; " + std::string(spec.twice));
  std::string value = i + 1 < args.size() ? args[i + 1] : "";
  if (!spec.choices.empty()) {
    std::string listed;
    for (std::size_t k = 0; k < spec.choices.size(); ++k)
      listed += (k == 0 ? "" : k + 1 == spec.choices.size() ? " or " : ", ") + std::string(spec.choices[k]);
    if (i + 1 < args.size()) ++i;
    if (std::find(spec.choices.begin(), spec.choices.end(), value) == spec.choices.end())
      return prefix + name + " takes " + listed + (value.empty() ? std::string() : ", not " + value);
  } else {
    if (i + 1 == args.size() || (value.empty() && !spec.mayBeEmpty))
      return prefix + name + " needs " + std::string(spec.value);
    ++i;
  }
  options[name] = value;
  if (repeated != nullptr && spec.repeats) (*repeated)[name].push_back(value);
  return "";
}

// The words with each "--NAME=VALUE" of an option that takes a value, before any "--",
// split in two.
std::vector<std::string> SplitJoinedValues(const std::vector<OptionSpec>& specs, const std::vector<std::string>& args) {
  std::vector<std::string> words;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    optionsEnded = optionsEnded || arg == "--";
    std::size_t equals = arg.find('=');
    const OptionSpec* spec = !optionsEnded && arg.starts_with("--") && equals != std::string::npos
                                 ? SpecOf(specs, std::string_view(arg).substr(0, equals))
                                 : nullptr;
    if (spec != nullptr && !spec->value.empty()) {
      words.push_back(arg.substr(0, equals));
      words.push_back(arg.substr(equals + 1));
    } else {
      words.push_back(arg);
    }
  }
  return words;
}

}  // namespace

const std::string* CommandWords::Value(std::string_view option) const {
  auto found = options.find(option);
  return found == options.end() ? nullptr : &found->second;
}

CommandWords ParseCommandWords(std::string_view command, const std::vector<OptionSpec>& specs,
                               const std::vector<std::string>& given) {
  const std::vector<std::string> args = SplitJoinedValues(specs, given);
  CommandWords words;
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") words.help = true;
  }
  if (words.help) return words;
  const std::string prefix = std::string(command) + ": ";
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size() && words.fault.empty(); ++i) {
    const std::string& arg = args[i];
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg.size() > 1 && arg.front() == '-') {
      const OptionSpec* spec = SpecOf(specs, arg);
      if (spec == nullptr)
        words.fault = prefix + "unknown option " + arg + " (a word that begins with - goes after --)";
      else
        words.fault = TakeOption(*spec, args, i, words.options, prefix, &words.repeated);
    } else {
      words.operands.push_back(arg);
    }
  }
  return words;
}

LeadingOptions ParseLeadingOptions(const std::vector<OptionSpec>& specs, const std::vector<std::string>& args) {
  LeadingOptions leading;
  std::size_t i = 0;
  for (; i < args.size() && leading.fault.empty(); ++i) {
    const OptionSpec* spec = SpecOf(specs, args[i]);
    if (spec == nullptr) break;
    leading.fault = TakeOption(*spec, args, i, leading.options, "");
  }
  leading.next = i;
  return leading;
}

}  // namespace quorvix
