#include "reading/line_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "reading/data_file_error.h"
#include "test_folder.h"

namespace quorvix {
namespace {

using testing::TestFolder;

std::vector<std::string> ReadAll(const TestFolder& folder, const std::string& bytes) {
  folder.Write("f.txt", bytes);
  LineReader reader(folder.folders().locate("f.txt"));
  std::vector<std::string> lines;
  while (!reader.atEnd()) lines.emplace_back(reader.readLine());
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

INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderTest,
    ::testing::Values(
        LinesCase{"crlf", "a\r\nb\r\n", {"a", "b"}}, LinesCase{"lf", "a\nb\n", {"a", "b"}},
        LinesCase{"no_final_break", "a\r\nb", {"a", "b"}}, LinesCase{"empty_lines", "\r\n\r\nx", {"", "", "x"}},
        LinesCase{"cr_only", "a\rb\r", {"a", "b"}}, LinesCase{"empty_file", "", {}},
        LinesCase{"cp1252", "n\xF4stra \xA9 \x97", {"n\u00F4stra \u00A9 \u2014"}},
        LinesCase{"utf8", "n\u00F4stra", {"n\u00F4stra"}},
        LinesCase{"utf8_bom", "\xEF\xBB\xBFprima\r\nsecunda", {"prima", "secunda"}},
        LinesCase{"bom_only_at_start", "a\n\xEF\xBB\xBF" "b", {"a", "\uFEFF" "b"}},
        LinesCase{"cp1252_unassigned", "x\x81y", {"x\uFFFDy"}},
        LinesCase{"nul_bytes", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        LinesCase{"mixed_per_line", "\xE2\n\u00E2", {"\u00E2", "\u00E2"}}),
    [](const auto& info) { return info.param.name; });

TEST(LineReader, LinesLongerThanTheBufferAndBreaksSplitAcrossIt) {
  TestFolder folder;
  std::string big(3'000'000, 'x');
  // A CR LF pair that straddles the reader's buffer boundary must still be one break.
  std::string straddle(262143, 'y');
  auto lines = ReadAll(folder, big + "\r\n" + straddle + "\r\nz\r" + "\r\n");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], big);
  EXPECT_EQ(lines[1], straddle);
  EXPECT_EQ(lines[2], "z");
  EXPECT_EQ(lines[3], "");
}

TEST(LineReader, ReadingAtTheEndIsAFault) {
  TestFolder folder;
  folder.Write("f.txt", "only\r\n");
  LineReader reader(folder.folders().locate("f.txt"));
  EXPECT_EQ(reader.readLine(), "only");
  EXPECT_TRUE(reader.atEnd());
  EXPECT_THROW(reader.readLine(), DataFileError);
}

TEST(LineReader, OpeningFaultsNameFileAndFolder) {
  TestFolder folder;
  std::filesystem::create_directory(folder.path() / "dir.txt");
  for (const char* name : {"missing.txt", "dir.txt"}) {
    try {
      LineReader reader(folder.folders().locate(name));
      FAIL() << name << " opened";
    } catch (const DataFileError& e) {
      EXPECT_EQ(e.file(), name);
      EXPECT_EQ(e.folder(), folder.path().string());
      EXPECT_NE(std::string(e.what()).find(folder.path().string()), std::string::npos);
    }
  }
}

TEST(DataFolders, LaterFoldersAreSearchedAndNamedWhenAllLack) {
  TestFolder first, second;
  second.Write("quorvix.txt", "x");
  DataFolders folders({first.path(), second.path()});
  EXPECT_EQ(folders.locate("quorvix.txt").folder, second.path());
  DataFile missing = folders.locate("quorvlex.txt");
  EXPECT_EQ(missing.folder, first.path());
  EXPECT_NE(missing.folderText.find(second.path().string()), std::string::npos);
}

}  // namespace
}  // namespace quorvix
