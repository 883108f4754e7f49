#include "reading/line_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "reading/data_file_error.h"
#include "reference_decoding.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

std::vector<std::string> ReadAll(const TestFolder& folder, const std::string& bytes) {
  folder.Write("f.txt", bytes);
  LineReader reader(folder.Folders().Locate("f.txt"));
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.emplace_back(reader.ReadLine());
  return lines;
}

struct LinesCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

class LineReaderTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LineReaderTest, SplitsAndDecodes) {
  TestFolder folder;
  EXPECT_EQ(ReadAll(folder, GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineReaderTest,
                         ::testing::Values(LinesCase{"crlf", "a\r\nb\r\n", {"a", "b"}},
                                           LinesCase{"lf", "a\nb\n", {"a", "b"}},
                                           LinesCase{"no_final_break", "a\r\nb", {"a", "b"}},
                                           LinesCase{"empty_lines", "\r\n\r\nx", {"", "", "x"}},
                                           LinesCase{"cr_only", "a\rb\r", {"a", "b"}}, LinesCase{"empty_file", "", {}},
                                           LinesCase{"cp1252", "n\xF4stra \xA9 \x97", {"n\u00F4stra \u00A9 \u2014"}},
                                           LinesCase{"utf8", "n\u00F4stra", {"n\u00F4stra"}},
                                           LinesCase{"utf8_bom", "\xEF\xBB\xBFprima\r\nsecunda", {"prima", "secunda"}},
                                           LinesCase{"bom_only_at_start",
                                                     "a\n\xEF\xBB\xBF"
                                                     "b",
                                                     {"a",
                                                      "\uFEFF"
                                                      "b"}},
                                           LinesCase{"cp1252_unassigned", "x\x81y", {"x\uFFFDy"}},
                                           LinesCase{"nul_bytes", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
                                           LinesCase{"mixed_per_line", "\xE2\n\u00E2", {"\u00E2", "\u00E2"}}),
                         [](const auto& info) { return info.param.name; });

TEST(LineReader, LinesLongerThanTheBuffer) {
  TestFolder folder;
  std::string big(3'000'000, 'x');
  EXPECT_EQ(ReadAll(folder, big + "\r\n" + big + "\rz"), (std::vector<std::string>{big, big, "z"}));
}

// Line ends that fall on the boundary of the reader's first piece of the file, each
// still one break: a CR LF pair split across it, a lone CR at its end, a pair ending it.
TEST(LineReader, BreaksAtTheBufferBoundary) {
  const std::size_t k = kReadBufferSize;
  const std::string y(k - 1, 'y');  // a line that leaves only its CR in the first piece
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"crlf_split", y + "\r\nz\r\n", {y, "z"}},
      {"crlf_split_then_empty_line", y + "\r\n\r\nz", {y, "", "z"}},
      {"crlf_ends_the_piece", y.substr(1) + "\r\nz", {y.substr(1), "z"}},
      {"lone_cr_then_crlf", y + "\r\r\n", {y, ""}},
      {"lone_cr_then_text", y + "\rz", {y, "z"}},
      {"lf_first_in_next_piece", y + "\n\nz", {y, "", "z"}},
      {"crlf_split_after_a_short_line", "a\r\n" + y.substr(3) + "\r\nz", {"a", y.substr(3), "z"}},
      {"cr_first_in_next_piece", y + "y\r\nz", {y + "y", "z"}},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    EXPECT_EQ(ReadAll(folder, c.bytes), c.lines) << c.name;
  }
}

// Going to the next line that begins with a mark passes over the boundary without
// taking a mark inside a line for the start of one, and counts the lines passed.
TEST(LineReader, NextLineStartingWithAcrossTheBoundaryAndItsLineNumber) {
  const std::string y(kReadBufferSize - 1, 'y');
  struct Case {
    const char* name;
    std::string bytes;
    std::optional<std::string> found;
    std::size_t line;
  };
  const Case cases[] = {
      {"after_split_crlf", "first\r\n" + y.substr(7) + "\r\n*mark\r\nrest", "*mark", 3},
      {"after_lone_cr", y + "\r*mark", "*mark", 2},
      {"inside_a_line_at_the_boundary", y + "y*no\r\n*yes", "*yes", 2},
      {"lf_files", "a\nb\n\nc\n*m\n", "*m", 5},
      // An LF that begins the file, or the piece the count reads, ends a line too.
      {"lf_files_beginning_with_empty_lines", "\n\n*m\n", "*m", 3},
      {"lf_at_the_start_of_a_piece", y + "y\n*m", "*m", 2},
      {"cr_files", "a\rb\r\rc\r*m\r", "*m", 5},
      {"mixed_ends", "a\r\nb\n\rc\r\r\n*m", "*m", 6},
      {"on_the_first_line", "*first\r\n*second", "*first", 1},
      {"none", "a\r\nb*\r\nc", std::nullopt, 3},
      {"none_after_a_line_end", "a\r\nb*\r\n", std::nullopt, 2},
      {"utf16",
       std::string("\xFF\xFE"
                   "a\0\r\0\n\0b\0\n\0*\0m\0",
                   16),
       "*m", 3},
      {"utf16_none",
       std::string("\xFF\xFE"
                   "a\0\r\0\n\0b\0",
                   10),
       std::nullopt, 2},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    folder.Write("f.txt", c.bytes);
    LineReader reader(folder.Folders().Locate("f.txt"));
    auto found = reader.ReadNextLineStartingWith('*');
    EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.found) << c.name;
    EXPECT_EQ(reader.LineNumber(), c.line) << c.name;
  }
}

// Every byte of code page 1252 alone on a line, against the typed table.
TEST(LineReader, EveryCp1252Byte) {
  TestFolder folder;
  std::string bytes;
  std::vector<std::string> expected;
  for (int b = 0; b < 256; ++b) {
    if (b == '\r' || b == '\n') continue;
    bytes += static_cast<char>(b);
    bytes += "\r\n";
    std::string line;
    reference::AppendUtf8(reference::kCp1252[b], line);
    expected.push_back(line);
  }
  std::vector<std::string> lines = ReadAll(folder, bytes);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
}

// A line that is not well-formed UTF-8 is read as code page 1252 as a whole; the
// expected text is written out by hand.
TEST(LineReader, MalformedUtf8IsReadAsCp1252) {
  struct Case {
    const char* name;
    std::string line;
    std::string read;
  };
  const Case cases[] = {
      {"overlong_slash_2", "a\xC0\xAF", "a\u00C0\u00AF"},
      {"overlong_2", "\xC1\xBF", "\u00C1\u00BF"},
      {"overlong_3", "\xE0\x80\xAF", "\u00E0\u20AC\u00AF"},
      {"overlong_4", "\xF0\x80\x80\xAF", "\u00F0\u20AC\u20AC\u00AF"},
      {"surrogate_first", "\xED\xA0\x80", "\u00ED\u00A0\u20AC"},
      {"surrogate_last", "\xED\xBF\xBF", "\u00ED\u00BF\u00BF"},
      {"past_10ffff", "\xF4\x90\x80\x80", "\u00F4\uFFFD\u20AC\u20AC"},
      {"lead_f5", "\xF5\x80\x80\x80", "\u00F5\u20AC\u20AC\u20AC"},
      {"lone_continuation", "\x80", "\u20AC"},
      {"cut_2_at_line_end", "n\xC3", "n\u00C3"},
      {"cut_3_at_line_end", "\xE2\x82", "\u00E2\u201A"},
      {"cut_4_at_line_end", "\xF0\x9F\x98", "\u00F0\u0178\u02DC"},
      {"cut_then_ascii",
       "\xC3"
       "a",
       "\u00C3"
       "a"},
      // Well-formed at the edges of the ranges: kept as they are.
      {"u0080", "\xC2\x80", "\u0080"},
      {"u0800", "\xE0\xA0\x80", "\u0800"},
      {"ud7ff", "\xED\x9F\xBF", "\uD7FF"},
      {"ue000", "\xEE\x80\x80", "\uE000"},
      {"u10000", "\xF0\x90\x80\x80", "\U00010000"},
      {"u10ffff", "\xF4\x8F\xBF\xBF", "\U0010FFFF"},
  };
  for (const Case& c : cases) {
    TestFolder folder;
    // The next line continues the cut sequence, which the break must still end.
    EXPECT_EQ(ReadAll(folder, c.line + "\r\n\xA9"), (std::vector<std::string>{c.read, "\u00A9"})) << c.name;
    EXPECT_EQ(reference::IsUtf8(c.line), c.line == c.read) << c.name << ": the reference disagrees";
  }
}

// UTF-16 with a byte-order mark in either order reads as UTF-8 does.
TEST(LineReader, Utf16WithAByteOrderMark) {
  auto utf16 = [](std::u16string_view text, bool big) {
    std::string bytes = big ? "\xFE\xFF" : "\xFF\xFE";
    for (char16_t u : text) {
      char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
      bytes += big ? std::string{hi, lo} : std::string{lo, hi};
    }
    return bytes;
  };
  for (bool big : {false, true}) {
    TestFolder folder;
    std::string name = big ? "be" : "le";
    EXPECT_EQ(ReadAll(folder, utf16(u"n\u00F4stra\r\nb\nc\rd", big)),
              (std::vector<std::string>{"n\u00F4stra", "b", "c", "d"}))
        << name;
    // Surrogates: a pair is one character, an unpaired one U+FFFD; so is an odd last byte.
    EXPECT_EQ(ReadAll(folder, utf16(u"\U0001F600\xD800x\r\n\xDC00", big) + "z"),
              (std::vector<std::string>{"\U0001F600\uFFFDx", "\uFFFD\uFFFD"}))
        << name;
    // Long files, read in many pieces: wherever the pieces part, a pair stays one character.
    for (std::u16string prefix : {u"", u"a", u"ab", u"abc"}) {
      std::u16string text = prefix;
      std::string line = std::string(prefix.begin(), prefix.end());
      for (int i = 0; i < 300'000; ++i) text += u"\U0001F600";
      for (int i = 0; i < 300'000; ++i) line += "\U0001F600";
      EXPECT_EQ(ReadAll(folder, utf16(text + u"\r\nend", big)), (std::vector<std::string>{line, "end"}))
          << name << " after " << prefix.size();
    }
    LineReader reader(folder.Folders().Locate("f.txt"));
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.MarkFound(), big ? LineReader::ByteOrderMark::Utf16Be : LineReader::ByteOrderMark::Utf16Le);
  }
}

// A line longer than the limit is refused, named by its number; one at the limit is read.
TEST(LineReader, LinesUpToTheLimit) {
  TestFolder folder;
  std::string longest(kMaxLineLength, 'x');
  EXPECT_EQ(ReadAll(folder, "a\r\n" + longest + "\r\nb"), (std::vector<std::string>{"a", longest, "b"}));
  for (const char* end : {"\r\n", "\r", "\n", ""}) {
    // The lines passed over on the way count: the long one is line 4.
    folder.Write("f.txt", "a\r\nb\n*c\r" + longest + "x" + end + "d");
    LineReader reader(folder.Folders().Locate("f.txt"));
    ASSERT_TRUE(reader.ReadNextLineStartingWith('*'));
    try {
      reader.ReadLine();
      FAIL() << "an overlong line was read";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.Fault(), "has a line longer than 16 MiB (16777216 bytes): line 4");
    }
  }
}

TEST(LineReader, ReadingAtTheEndIsAFault) {
  TestFolder folder;
  folder.Write("f.txt", "only\r\n");
  LineReader reader(folder.Folders().Locate("f.txt"));
  EXPECT_EQ(reader.ReadLine(), "only");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_THROW(reader.ReadLine(), DataFileError);
}

TEST(LineReader, OpeningFaultsNameFileAndFolder) {
  TestFolder folder;
  std::filesystem::create_directory(folder.Path() / "dir.txt");
  ASSERT_EQ(::mkfifo((folder.Path() / "fifo.txt").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder.Path() / "zero.txt");
  std::filesystem::create_symlink("/dev/null", folder.Path() / "null.txt");
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string socketPath = (folder.Path() / "socket.txt").string();
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const std::pair<const char*, const char*> cases[] = {
      {"missing.txt", "was not found"},      {"dir.txt", "is not a regular file"},
      {"fifo.txt", "is not a regular file"}, {"zero.txt", "is not a regular file"},
      {"null.txt", "is not a regular file"}, {"socket.txt", "is not a regular file"},
  };
  for (const auto& [name, fault] : cases) {
    try {
      LineReader reader(folder.Folders().Locate(name));
      ADD_FAILURE() << name << " opened";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.File(), name);
      EXPECT_EQ(e.Fault(), fault) << name;
      EXPECT_EQ(e.Folder(), folder.Path().string());
      EXPECT_NE(std::string(e.what()).find(folder.Path().string()), std::string::npos);
    }
  }
  ::close(sock);
  // A link to a regular file is read through.
  folder.Write("real.txt", "a\r\nb");
  std::filesystem::create_symlink(folder.Path() / "real.txt", folder.Path() / "link.txt");
  LineReader reader(folder.Folders().Locate("link.txt"));
  EXPECT_EQ(reader.ReadLine(), "a");
}

TEST(DataFolders, LaterFoldersAreSearchedAndNamedWhenAllLack) {
  TestFolder first, second;
  second.Write("quorvix.txt", "x");
  DataFolders folders({first.Path(), second.Path()});
  EXPECT_EQ(folders.Locate("quorvix.txt").folder, second.Path());
  DataFile missing = folders.Locate("quorvlex.txt");
  EXPECT_EQ(missing.folder, first.Path());
  EXPECT_NE(missing.folderText.find(second.Path().string()), std::string::npos);
}

}  // namespace
}  // namespace quorvix
