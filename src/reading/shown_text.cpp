#include "reading/shown_text.h"

#include <algorithm>

#include "reading/text_pieces.h"

namespace quorvix {
namespace {

std::string Count(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void ShownText::AddLine(std::string_view line) {
  if (Full()) {
    ++leftOut_;
    return;
  }
  std::size_t room = maxBytes_ - text_.size() - 2;  // the CR LF that follows is kept too
  if (line.size() > room) {
    // Cut before a UTF-8 continuation byte never splits a character.
    std::size_t keep = room;
    while (keep > 0 && keep < line.size() && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    line = line.substr(0, keep);
    ++leftOut_;
  }
  text_ += line;
  text_ += "\r\n";
  ++lines_;
}

std::string ShownText::Take(const std::string& statement) {
  if (leftOut_ > 0) text_ += statement + "\r\n";
  return std::move(text_);
}

std::string SectionLeftOutStatement(std::size_t lines) {
  return "[... " + Count(lines, "line", "lines") + " of this section not shown: a box shows at most " +
         std::to_string(kMaxShownText / 1024) + " KiB of text]";
}

std::string ListedEntries(std::string entries, std::size_t moreEntries) {
  if (moreEntries == 0 && entries.size() <= kMaxShownText) {
    std::size_t lines = 0;
    for (std::size_t at = entries.find("\r\n"); at != std::string::npos && lines <= kMaxListedEntries;
         at = entries.find("\r\n", at + 2))
      ++lines;
    if (lines <= kMaxListedEntries) return entries;
  }
  ShownText shown(kMaxShownText, kMaxListedEntries);
  for (std::string_view line : SplitLines(entries)) shown.AddLine(line);
  shown.LeaveOut(moreEntries);
  std::size_t more = shown.LeftOut();
  return shown.Take("[... and " + Count(more, "more entry", "more entries") + ", not listed]");
}

}  // namespace quorvix
