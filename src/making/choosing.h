#pragma once

// choose: the teacher walks the proposed readings of a made book and confirms one of each.
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "book/text_words.h"

namespace quorvix {

struct ChooseOptions {
  std::filesystem::path folder;
  std::optional<int> fable;        // the fable whose proposals are asked; nullopt: every fable
  std::optional<TextPlace> place;  // one word, asked again whether proposed or not
  bool guessesOnly = false;        // only the proposals marked as guesses
};

// Asks of each proposal in text order, reading the answers from `in`: a number confirms that
// candidate, an empty line the proposal, "s" leaves it proposed, "q" or the end of input
// stops. Each answer is saved at once. Returns the exit status: 0, or 2 for a folder that
// make-book did not make or that has no readings (the reason on `err`).
int Choose(const ChooseOptions& options, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace quorvix
