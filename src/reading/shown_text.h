#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quorvix {

// The most text one box is given. Laying out text costs Qt about half a second per MiB
// on one line, a twentieth of that on short lines; the longest section of the book is
// a few KiB. So no box of a real book is ever cut, and no box of any file freezes the
// window or takes more memory than this bounds.
inline constexpr std::size_t kMaxShownText = 1 << 20;
// The most entries one lookup lists; a box of the design's size shows two or three.
inline constexpr std::size_t kMaxListedEntries = 100;

// Box text gathered line by line (each line followed by CR LF) up to a limit of bytes
// and of lines; past it, lines are only counted, so memory stays bounded whatever the
// file holds. A line that would cross the byte limit is cut at a character boundary.
class ShownText {
 public:
  ShownText(std::size_t maxBytes, std::size_t maxLines) : maxBytes_(maxBytes), maxLines_(maxLines) {}

  // Whether no more of a line would be kept.
  bool Full() const { return lines_ >= maxLines_ || text_.size() + 2 >= maxBytes_; }
  void AddLine(std::string_view line);
  // Lines given but not kept whole.
  std::size_t LeftOut() const { return leftOut_; }
  // Counts lines that were never given, as left out.
  void LeaveOut(std::size_t lines) { leftOut_ += lines; }
  // The text kept, and the caller's statement line when anything was left out.
  std::string Take(const std::string& statement);

 private:
  std::size_t maxBytes_;
  std::size_t maxLines_;
  std::size_t lines_ = 0;
  std::size_t leftOut_ = 0;
  std::string text_;
};

// What a fable box shows of a section: the statement line for what was left out.
std::string SectionLeftOutStatement(std::size_t lines);

// The lexicon box text of a lookup: at most kMaxListedEntries entries and kMaxShownText
// bytes of `entries` (lines each followed by CR LF), then a line saying how many more
// there were, counting `moreEntries` that the search did not gather. Text within both
// limits is returned as it stands.
std::string ListedEntries(std::string entries, std::size_t moreEntries = 0);

}  // namespace quorvix
