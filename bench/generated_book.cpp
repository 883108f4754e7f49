#include "generated_book.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "reading/book_file_table.h"

namespace quorvix::bench {
namespace {

// Record i's stem: five letters a-z, distinct for every i below 26^5.
std::string Stem(int i) {
  std::string s(5, 'a');
  for (int k = 4; k >= 0; --k, i /= 26) s[k] = static_cast<char>('a' + i % 26);
  return s;
}

std::string Headword(int i) { return Stem(i) + "us, " + Stem(i) + "~i, m."; }

// The same numbers on every run, so that every run measures the same files.
class Random {
 public:
  std::uint32_t Below(std::uint32_t n) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<std::uint32_t>(state_ % n);
  }
  // A form of four to twelve letters: never the sixteen letters of the absent form nor,
  // being random, likely to be the last record's form.
  void AppendForm(std::string& out) {
    for (std::uint32_t n = 4 + Below(9); n > 0; --n) out += static_cast<char>('a' + Below(26));
    out += '/';
  }

 private:
  std::uint64_t state_ = 0x9E3779B97F4A7C15ULL;
};

}  // namespace

const char* ShapeName(IndexShape shape) {
  switch (shape) {
    case IndexShape::Present: return "five forms a record";
    case IndexShape::ShortRandom: return "1-10 short random forms";
    case IndexShape::LongLines: return "long forms lines";
  }
  return "";
}

GeneratedBook GeneratedBook::Make(IndexShape shape, int records, int lexiconLines, int linesPerBlock) {
  GeneratedBook book;
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  book.folder = pattern;
  book.lastRecordForm = Stem(records - 1) + "orum";
  book.absentForm = std::string(16, 'z');

  // Two lines a record: headword, then its forms.
  std::ofstream index(book.folder / kHeadwordIndexFile, std::ios::binary);
  Random random;
  std::string line;
  for (int i = 0; i < records; ++i) {
    std::string s = Stem(i);
    line = Headword(i) + "\r\n/";
    bool last = i == records - 1;
    switch (shape) {
      case IndexShape::Present: line += s + "us/" + s + "i/" + s + "o/" + s + "um/" + s + "orum/"; break;
      case IndexShape::ShortRandom:
        for (std::uint32_t n = 1 + random.Below(10); n > 0; --n) random.AppendForm(line);
        break;
      case IndexShape::LongLines:
        for (std::uint32_t n = i == records / 2 ? 100'000 : 5 + random.Below(21); n > 0; --n) random.AppendForm(line);
        break;
    }
    if (last && shape != IndexShape::Present) line += book.lastRecordForm + "/";
    line += "\r\n";
    index << line;
  }

  // Entries for every tenth record, the last record's entry last of all.
  std::ofstream lexicon(book.folder / kLexiconFile, std::ios::binary);
  int step = records / lexiconLines;
  for (int n = 1; n <= lexiconLines; ++n)
    lexicon << Headword(n * step - 1) << " \x97 the meaning of the w~ord, with n~otes on its \x9cse\r\n";

  std::ofstream fables(book.folder / kFableTextFile, std::ios::binary);
  for (int f = 1; f <= 31; ++f) {
    int notes = linesPerBlock / 2 - 1;
    for (int l = 0; l < notes; ++l)
      fables << "N~otes of fable " << f << ", line " << l << ": c~apio, c~apere, the w~olf and the l~amb\r\n";
    fables << "#\r\n";
    for (int l = 0; l < linesPerBlock - notes - 2; ++l)
      fables << "Lupus et agnus, siti compulsi, ad rivum eundem venerant; fabula " << f << ", versus " << l << "\r\n";
    fables << "*\r\n";
  }
  return book;
}

void GeneratedBook::Remove() const {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
}

}  // namespace quorvix::bench
