#include <gtest/gtest.h>

#include "tool_run.h"

namespace quorvix {
namespace {

using testing::RunTool;
using testing::TestFolder;

// A book made from a two-line text with the bundled lexicon alone: canis is the noun and
// a form of canô, so its reading is proposed.
class MakingCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder.Write("fabula.txt", "Canis et Lupus\nLupus canem videt.\n");
    folder.Write("empty-collatinus/.keep", "");
  }
  TestFolder folder;
};

// Runs quorvix-tool in `folder` with `input` on its standard input; its status and output.
std::pair<int, std::string> RunIn(const std::filesystem::path& folder, const std::string& args,
                                  const std::string& input = "") {
  std::string command = "cd '" + folder.string() + "' && printf '" + input +
                        "' | QUORVIX_COLLATINUS= '" QUORVIX_TOOL "' " + args + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

TEST_F(MakingCommandsTest, MakeBookThenCheckLookupAndChooseOnTheCommandLine) {
  auto made = RunTool(folder, "make-book --collatinus empty-collatinus -o book fabula.txt");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_NE(made.out.find("book: 6 words,"), std::string::npos) << made.out;
  std::filesystem::path book = folder.Path() / "book";

  auto [checked, report] = RunIn(book, "check");
  EXPECT_NE(report.find("readings: 6 of 6 words, 1 of them proposed\n"), std::string::npos) << report;

  // The proposal leads the box marked "? ".
  auto [found, box] = RunIn(book, "lookup --at 1:0:1");
  EXPECT_EQ(found, 0);
  EXPECT_EQ(box.rfind("? canis, canis, m.", 0), 0u) << box;

  // choose fed from standard input: the first candidate (the proposal), then the end of input.
  auto [chose, asked] = RunIn(book, "choose 1", "1\\n");
  EXPECT_EQ(chose, 0) << asked;
  EXPECT_NE(asked.find("fable 1, title: [Canis] et Lupus"), std::string::npos) << asked;
  auto [again, none] = RunIn(book, "choose");
  EXPECT_NE(none.find("no proposals to choose from"), std::string::npos) << none;
  // --book names the book from any folder.
  auto [booked, viaBook] = RunIn(folder.Path(), "--book book choose 1");
  EXPECT_EQ(booked, 0) << viaBook;
  EXPECT_NE(viaBook.find("no proposals to choose from"), std::string::npos) << viaBook;
  // A fable the book lacks is a usage fault, as for the other commands.
  for (const char* beyond : {"choose 2", "choose 2:1:1"}) {
    auto [status, said] = RunIn(book, beyond);
    EXPECT_EQ(status, 2) << beyond;
    EXPECT_NE(said.find("no fable 2: the book has 1 fable"), std::string::npos) << said;
  }
  auto [led, confirmed] = RunIn(book, "lookup --at 1:0:1");
  EXPECT_EQ(confirmed.rfind("\u00BB canis, canis, m.", 0), 0u) << confirmed;
}

TEST_F(MakingCommandsTest, UsageFaultsAndRefusals) {
  struct Case {
    const char* args;
    int status;
    const char* err;
  };
  const Case cases[] = {
      {"make-book fabula.txt", 2, "make-book needs -o FOLDER"},
      {"make-book -o book", 2, "make-book needs at least one text file"},
      {"make-book -o", 2, "-o needs a value"},
      {"make-book --frob -o book fabula.txt", 2, "unknown option --frob"},
      {"make-book --collatinus empty-collatinus -o . fabula.txt", 2, "holds files make-book did not write"},
      {"make-book --collatinus empty-collatinus -o book missing.txt", 2, "missing.txt: no such file"},
      {"choose", 2, "is no book that make-book made"},
      {"choose 1:2", 2, "not a place N:LINE:WORD"},
  };
  for (const Case& c : cases) {
    auto run = RunTool(folder, c.args);
    EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.err;
    EXPECT_NE(run.err.find(c.err), std::string::npos) << c.args << "\n" << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "book"));
  auto unknown = RunTool(folder, "make-book --collatinus '' -o book fabula.txt");
  EXPECT_EQ(unknown.status, 0) << unknown.err;
}

}  // namespace
}  // namespace quorvix
