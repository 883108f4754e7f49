#include "generated_book.h"

#include <cstdlib>
#include <fstream>
#include <unistd.h>

namespace quorvix::bench {
namespace {

// Record i's stem: five letters a-z, distinct for every i below 26^5.
std::string Stem(int i) {
  std::string s(5, 'a');
  for (int k = 4; k >= 0; --k, i /= 26) s[k] = static_cast<char>('a' + i % 26);
  return s;
}

std::string Headword(int i) { return Stem(i) + "us, " + Stem(i) + "~i, m."; }

}  // namespace

GeneratedBook GeneratedBook::Make(int records, int lexiconLines, int linesPerBlock) {
  GeneratedBook book;
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvix-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  book.folder = pattern;

  // Two lines a record, as the book's own index has them: headword, then its forms.
  std::ofstream index(book.folder / "quohdwds.dat", std::ios::binary);
  for (int i = 0; i < records; ++i) {
    std::string s = Stem(i);
    index << Headword(i) << "\r\n/" << s << "us/" << s << "i/" << s << "o/" << s << "um/" << s << "orum/\r\n";
  }
  book.lastRecordForm = Stem(records - 1) + "orum";

  // Entries for every tenth record, the last record's entry last of all.
  std::ofstream lexicon(book.folder / "quorvlex.txt", std::ios::binary);
  int step = records / lexiconLines;
  for (int n = 1; n <= lexiconLines; ++n)
    lexicon << Headword(n * step - 1) << " \x97 the meaning of the w~ord, with n~otes on its \x9cse\r\n";

  std::ofstream fables(book.folder / "quorvix.txt", std::ios::binary);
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
