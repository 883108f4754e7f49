#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "book/entry_format.h"
#include "book/study_book.h"
#include "study_aids.h"

namespace quorvix {

// Text made safe to stand in HTML, in an element or an attribute.
std::string EscapeHtml(const std::string& text);

// A printable page for fable `number`: its title, its Latin text with a line number
// every fifth line, its notes and the words new in it with their entries. One UTF-8
// HTML file that needs nothing else: no scripts, no images, no fonts to fetch.
// The page is printed on `paper`, which its style sheet names as the page's size.
enum class Paper { A4, Letter };
std::string RenderHandout(const StudyBook& book, int number, VowelMarks marks, Paper paper = Paper::A4);

// The paper of the locale's LC_PAPER: Letter where its size is Letter's, and else A4.
Paper LocalePaper();

int HandoutCommand(const std::vector<std::string>& args, std::ostream& out, const UsageFault& usage);

}  // namespace quorvix
