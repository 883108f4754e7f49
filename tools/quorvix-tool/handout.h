#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "book/entry_format.h"
#include "book/study_book.h"

namespace quorvix {

// Text made safe to stand in HTML, in an element or an attribute.
std::string EscapeHtml(const std::string& text);

// A printable page for fable `number`: its title, its Latin text with a line number
// every fifth line, its notes and the words new in it with their entries. One UTF-8
// HTML file that needs nothing else: no scripts, no images, no fonts to fetch.
// The page is printed on `paper`, which its style sheet names as the page's size.
// With `allWords` it lists every word of the fable, not only the new ones; with
// `plainText` its Latin stands without long marks (the notes keep theirs).
enum class Paper { A4, Letter };
struct HandoutStyle {
  VowelMarks marks = VowelMarks::Circumflex;
  Paper paper = Paper::A4;
  bool allWords = false;
  bool plainText = false;
};
std::string RenderHandout(const StudyBook& book, int number, const HandoutStyle& style);

// The paper of the locale's LC_PAPER: Letter where its size is Letter's, and else A4.
Paper LocalePaper();

}  // namespace quorvix
