#include "command_line.h"

#include <algorithm>

namespace quorvix {
namespace {

const OptionRule* RuleOf(const std::vector<OptionRule>& rules, std::string_view name) {
  auto found = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == name; });
  return found == rules.end() ? nullptr : &*found;
}

// Takes option `rule` at args[i], its value after it; `prefix` begins a fault ("handout: ").
// Returns the fault, or "".
std::string TakeOption(const OptionRule& rule, const std::vector<std::string>& args, std::size_t& i,
                       std::map<std::string, std::string, std::less<>>& options, const std::string& prefix,
                       std::map<std::string, std::vector<std::string>, std::less<>>* repeated = nullptr) {
  std::string name(rule.name);
  if (rule.value.empty()) {
    options[name];
    return "";
  }
  if (options.count(name) && !rule.repeats)
    return prefix + name + " given twice" + (rule.twice.empty() ? "" : "; " + std::string(rule.twice));
  std::string value = i + 1 < args.size() ? args[i + 1] : "";
  if (!rule.choices.empty()) {
    std::string listed;
    for (std::size_t k = 0; k < rule.choices.size(); ++k)
      listed += (k == 0 ? "" : k + 1 == rule.choices.size() ? " or " : ", ") + std::string(rule.choices[k]);
    if (i + 1 < args.size()) ++i;
    if (std::find(rule.choices.begin(), rule.choices.end(), value) == rule.choices.end())
      return prefix + name + " takes " + listed + (value.empty() ? std::string() : ", not " + value);
  } else {
    if (i + 1 == args.size() || (value.empty() && !rule.mayBeEmpty))
      return prefix + name + " needs " + std::string(rule.value);
    ++i;
  }
  options[name] = value;
  if (repeated != nullptr && rule.repeats) (*repeated)[name].push_back(value);
  return "";
}

// The words with each "--NAME=VALUE" of an option that takes a value, before any "--",
// split in two.
std::vector<std::string> SplitJoinedValues(const std::vector<OptionRule>& rules, const std::vector<std::string>& args) {
  std::vector<std::string> words;
  bool optionsEnded = false;
  for (const std::string& arg : args) {
    optionsEnded = optionsEnded || arg == "--";
    std::size_t equals = arg.find('=');
    const OptionRule* rule = !optionsEnded && arg.starts_with("--") && equals != std::string::npos
                                 ? RuleOf(rules, std::string_view(arg).substr(0, equals))
                                 : nullptr;
    if (rule != nullptr && !rule->value.empty()) {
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

CommandWords ParseCommandWords(std::string_view command, const std::vector<OptionRule>& rules,
                               const std::vector<std::string>& given) {
  const std::vector<std::string> args = SplitJoinedValues(rules, given);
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
      const OptionRule* rule = RuleOf(rules, arg);
      if (rule == nullptr)
        words.fault = prefix + "unknown option " + arg + " (a word that begins with - goes after --)";
      else
        words.fault = TakeOption(*rule, args, i, words.options, prefix, &words.repeated);
    } else {
      words.operands.push_back(arg);
    }
  }
  return words;
}

LeadingOptions ParseLeadingOptions(const std::vector<OptionRule>& rules, const std::vector<std::string>& args) {
  LeadingOptions leading;
  std::size_t i = 0;
  for (; i < args.size() && leading.fault.empty(); ++i) {
    const OptionRule* rule = RuleOf(rules, args[i]);
    if (rule == nullptr) break;
    leading.fault = TakeOption(*rule, args, i, leading.options, "");
  }
  leading.next = i;
  return leading;
}

}  // namespace quorvix
