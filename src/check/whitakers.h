#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "check/whitakers_output.h"

namespace quorvix {

// The bounds of the parser's runs. Past either the runs are ended and the check fails.
struct ParserLimits {
  unsigned timeoutSeconds = 300;                 // for each run; 0 for none
  std::size_t outputBytes = 256u * 1024 * 1024;  // all runs' output together
  unsigned processes = 0;                        // runs side by side; 0: one for each core
};

// The parser could not be run, was ended, failed, or said nothing the check understands:
// one message for the whole check, never faults of the book.
class ParserFailure : public std::runtime_error {
 public:
  explicit ParserFailure(const std::string& why) : std::runtime_error("whitakers-words failed: " + why) {}
};

// The parser's executable on PATH, if it is installed.
std::optional<std::filesystem::path> FindWhitakersWords();

// What the parser says of each form, in order: the forms split over several runs of its
// file mode (child processes, no shell), each form followed by the delimiter line.
// Throws ParserFailure.
std::vector<WordsAnswer> ParseForms(const std::filesystem::path& program, const std::vector<std::string_view>& forms,
                                    const ParserLimits& limits = {});

}  // namespace quorvix

namespace quorvix {

// What the parser said of each form it was asked about.
struct ParserAnswers {
  std::vector<std::string_view> forms;  // sorted, distinct
  std::vector<WordsAnswer> answers;
  // The answer for a form that was asked about.
  const WordsAnswer& Of(std::string_view form) const;
};

// Asks the parser about `forms` (sorted and distinct) once.
ParserAnswers AskParser(const std::filesystem::path& program, std::vector<std::string_view> forms,
                        const ParserLimits& limits);

}  // namespace quorvix
