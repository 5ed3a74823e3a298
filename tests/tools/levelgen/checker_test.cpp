/*
 * Damages a copy of the shipped data files and expects the validator to name the file, the line
 * and the reason. The fixture fills a scratch folder and pins one known level, a test rewrites
 * lines or removes a file, and check() runs check_content over the folder and returns the faults
 * as text. expect_only serves damage that must cause a single fault, expect_among damage that may
 * cause more. Changes pile up in the folder until reset() copies the files anew, so the table
 * tests call it before each case.
 */
#include "tools/levelgen/checker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "tests/tools/levelgen/test_files.h"
#include "tools/levelgen/letters.h"
#include "tools/levelgen/level_record.h"

namespace levelgen {
namespace {

using testing::read_lines;
using testing::ScratchDir;
using testing::write_lines;

// The index is not checked, so the line must have more than `index` tab-separated fields.
std::string field(const std::string& line, std::size_t index) { return std::string(split(line, '\t')[index]); }

// Rebuilds the line field by field, so the other fields and the tabs stay as they were. Index 0
// with "4-2" turns "4_2\to;n;i;t\tnot;tin;into" into "4-2\to;n;i;t\tnot;tin;into". An index past
// the last field changes nothing.
std::string with_field(const std::string& line, std::size_t index, const std::string& value) {
  const auto fields = split(line, '\t');
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += '\t';
    out += i == index ? value : std::string(fields[i]);
  }
  return out;
}

// The shipped data copied into a scratch folder, changed by the test, then checked.
class CheckerTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }

  // The shipped data, with 4_2 (line 17) as o;n;i;t with not;tin;into, the level the cases below
  // are written around: wherever regeneration put those letters, they swap places with 4_2.
  void reset() {
    // Existing files are overwritten, and one that a test removed comes back, so reset() undoes
    // earlier damage in the same folder.
    testing::copy_shipped_data(dir.path());
    std::vector<std::string> lines = read_lines(file("WordsGameData.txt"));
    const std::string pinned = "o;n;i;t\tnot;tin;into";
    for (std::string& line : lines) {
      std::string letters;
      // The pieces are taken as string_views, so the text they are cut from is kept in a local
      // that outlives the loop.
      const std::string letter_field = field(line, 1);
      for (std::string_view l : split(letter_field, ';')) letters += std::string(l);
      if (signature_of(letters) != "inot" || &line == &lines[16]) continue;
      line = field(line, 0) + "\t" + field(lines[16], 1) + "\t" + field(lines[16], 2);
    }
    lines[16] = "4_2\t" + pinned;
    write_lines(file("WordsGameData.txt"), lines);
  }

  std::filesystem::path file(const char* name) const { return dir.path() / name; }

  void change_line(const char* name, int line, const std::function<std::string(const std::string&)>& change) {
    std::vector<std::string> lines = read_lines(file(name));
    ASSERT_LE(static_cast<std::size_t>(line), lines.size());
    lines[static_cast<std::size_t>(line - 1)] = change(lines[static_cast<std::size_t>(line - 1)]);
    write_lines(file(name), lines);
  }

  // `whole_set`: with the checks of the regular levels as a whole (check_fairness.h). The tables
  // of record faults leave them out: they have fixtures of their own, and in a sanitizer build
  // they are most of a check's time.
  std::vector<std::string> check(bool whole_set = true) {
    // The faults are returned in their printed form, so the tests match the same text that a user
    // of the checker reads.
    std::vector<std::string> printed;
    const Lexicon* lexicon = whole_set ? &testing::shipped_lexicon() : nullptr;
    for (const Fault& f : check_content(dir.path(), testing::shipped_judge(), lexicon)) printed.push_back(format_fault(f));
    return printed;
  }

  // The one fault the change should cause, as printed.
  void expect_only(const std::string& location, const std::string& message_part) {
    // The whole-set checks run here too, so the change must not upset the balance of the levels
    // either. The count is asserted first because faults[0] is read below.
    const std::vector<std::string> faults = check();
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind((dir.path() / location).string() + ": ", 0), 0u) << faults[0];
    EXPECT_NE(faults[0].find(message_part), std::string::npos) << faults[0];
  }

  // A fault at `location` whose message holds `message_part`, among others.
  void expect_among(const std::vector<std::string>& faults, const std::string& location,
                    const std::string& message_part) {
    const std::string prefix = (dir.path() / location).string() + ": ";
    for (const std::string& f : faults)
      if (f.rfind(prefix, 0) == 0 && f.find(message_part) != std::string::npos) return;
    ADD_FAILURE() << "no fault at " << location << " saying \"" << message_part << "\" in "
                  << ::testing::PrintToString(faults);
  }

  // googletest builds a new fixture object for each test, so each one gets its own folder, removed
  // again when the object is destroyed.
  ScratchDir dir;
};

// The other tests rest on this one: a single fault can be put down to the planted damage only if
// the data has none before it. The swap made in reset() is covered as well.
TEST_F(CheckerTest, TheShippedDataIsSound) { EXPECT_EQ(check(), std::vector<std::string>{}); }

TEST_F(CheckerTest, AnUnspellableAnswerIsNamedWithItsFileAndLine) {
  // 4_2 is o;n;i;t with not;tin;into: "aaa" keeps the board order but has no letters to use.
  change_line("WordsGameData.txt", 17, [](const std::string& line) {
    // Cuts the first answer off and puts the new one in its place, which gives "aaa;tin;into".
    // Three answers remain and "into" still uses all four letters, so no other rule is broken.
    return with_field(line, 2, "aaa;" + field(line, 2).substr(field(line, 2).find(';') + 1));
  });
  expect_only("WordsGameData.txt:17", "answer \"aaa\" cannot be spelled from the letters o;n;i;t");
}

TEST_F(CheckerTest, ADuplicateIdNamesBothLinesAndTheChapterLeftShort) {
  // Line 40 (8_5) takes the id of line 39 (8_4): 8_4 is twice, 8_5 nowhere.
  change_line("WordsGameData.txt", 40, [](const std::string& line) { return with_field(line, 0, "8_4"); });
  const std::vector<std::string> faults = check();
  // One change breaks two rules here, so expect_only does not fit. With two faults in all and one
  // of them in WordsGameData.txt, both texts expected at chapters.txt:8 must come from the same
  // message.
  ASSERT_EQ(faults.size(), 2u) << ::testing::PrintToString(faults);
  expect_among(faults, "WordsGameData.txt:40", "duplicate id 8_4 (first on line 39)");
  expect_among(faults, "chapters.txt:8", "chapter 8 has 5 levels, but");
  expect_among(faults, "chapters.txt:8", "lacks 8_5");
}

TEST_F(CheckerTest, AnUnwinnableDailyPuzzleIsNamedWithItsFileAndLine) {
  // Cut a four-letter puzzle down to the one word that uses every letter: 25 points, not 60.
  const std::vector<std::string> lines = read_lines(file("WordsDailyGameData.txt"));
  int line_number = 0;
  std::string only_word;
  // Searches for a fitting puzzle instead of naming a line, so regenerated data does not break the
  // test. The loop ends at the first hit, when line_number is no longer 0.
  for (std::size_t i = 0; i < lines.size() && line_number == 0; ++i) {
    if (lines[i].rfind("4_", 0) != 0) continue;
    std::vector<std::string> full;
    const std::string answers = field(lines[i], 2);
    for (std::string_view a : split(answers, ';'))
      if (a.size() == 4) full.emplace_back(a);
    // Takes a puzzle only if exactly one answer has four letters, so that the word kept is the one
    // that uses the whole wheel.
    if (full.size() == 1) {
      line_number = static_cast<int>(i + 1);
      only_word = full[0];
    }
  }
  // Still 0 means that no puzzle fitted. Going on would hand change_line a line number that does
  // not exist.
  ASSERT_NE(line_number, 0);
  change_line("WordsDailyGameData.txt", line_number,
              [&](const std::string& line) { return with_field(line, 2, only_word); });
  expect_only("WordsDailyGameData.txt:" + std::to_string(line_number),
              "the answers are worth 25 points, below the target of 60");
}

TEST_F(CheckerTest, AnExcludedAnswerIsNamedWithItsFileAndLine) {
  change_line("WordsGameData.txt", 33, [](const std::string&) { return "7_3\td;a;m;n\tdam;man;damn"; });
  expect_only("WordsGameData.txt:33", "answer \"damn\" is on the exclusion list");
}

TEST_F(CheckerTest, AnExcludedDictionaryWordIsNamedWithItsFileAndLine) {
  change_line("ExtraWords.txt", 5, [](const std::string&) { return "damn"; });
  expect_only("ExtraWords.txt:5", "\"damn\" is on the exclusion list");
}

TEST_F(CheckerTest, AHurtfulWordFromEachSourceOfTheBlockListIsAFault) {
  struct Case {
    const char* file;
    const char* planted;  // the line as planted
    const char* message;
  };
  const std::vector<Case> cases = {
      {"ExtraWords.txt", "blowjob", "\"blowjob\" is on the exclusion list (naughty-words)"},
      {"ExtraWords.txt", "micks", "\"micks\" is on the exclusion list (WordNet: hurtful in every sense)"},
      {"ExtraWords.txt", "sheeny", "\"sheeny\" is on the exclusion list (our block list)"},
      {"WordsGameData.txt", "4_2\ts;r;e;q;u;e\tqueers", "answer \"queers\" is on the exclusion list (our block list)"},
      {"WordsDailyGameData.txt", "4_1\tp;o;u;f\tpouf", "answer \"pouf\" is on the exclusion list (our block list)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planted);
    reset();
    change_line(c.file, 1, [&](const std::string&) { return c.planted; });
    expect_among(check(false), std::string(c.file) + ":1", c.message);
  }
}

TEST_F(CheckerTest, AnArchaicAnswerIsAFaultWhileItStaysABonusWord) {
  // 4_2 is o;n;i;t with not;tin;into: "thou" planted on a wheel that spells it.
  change_line("WordsGameData.txt", 17, [](const std::string&) { return "4_2\tt;h;o;u\thot;hut;thou"; });
  expect_only("WordsGameData.txt:17", "answer \"thou\" is archaic or unfit for a board: a bonus word only");
  // An empty reason means the word is not on the block list, so the fault above comes from the
  // rule for boards alone.
  ASSERT_TRUE(testing::shipped_judge().why_blocked("thou").empty());
}

TEST_F(CheckerTest, ASingularOnTheBoardWithItsPluralOnlyABonusWordIsAFault) {
  // 11_1 once asked for act, cat, sat and acts, and left "cats" a bonus word.
  change_line("WordsGameData.txt", 51, [](const std::string&) { return "11_1\ta;c;t;s\tact;cat;sat;acts"; });
  // The letters a;c;t;s can also spell "cats", which the board leaves out. The fault is laid on
  // the singular that is on the board.
  expect_among(check(), "WordsGameData.txt:51",
               "answer \"cat\" is on the board but \"cats\" only a bonus word: a singular and its plural are answers together");
  change_line("WordsGameData.txt", 51, [](const std::string&) { return "11_1\ta;c;t;s\tact;cat;sat;acts;cats"; });
  // Only the message about the plural has to be gone. Other faults are let through, because this
  // board was written by hand into a generated set.
  for (const std::string& fault : check())
    EXPECT_EQ(fault.find("\"cats\" only a bonus word"), std::string::npos) << fault;
}

TEST_F(CheckerTest, AWordOnMoreThanOnePercentOfTheBoardsIsAFaultWhereItPassesItsShare) {
  // The most used answer is added to the levels that spell it without asking for it, one past
  // its share of the 10,000 levels.
  std::vector<std::string> lines = read_lines(file("WordsGameData.txt"));
  std::map<std::string, int> uses;
  for (const std::string& line : lines) {
    const std::string answers = field(line, 2);
    for (std::string_view a : split(answers, ';')) ++uses[std::string(a)];
  }
  // Of words with equal counts the first in the map's alphabetical order is taken, so the choice
  // is the same on each run.
  const auto most = std::max_element(uses.begin(), uses.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  const std::string word = most->first;
  int count = most->second, crossed_line = 0;
  // Stops as soon as the word is on 101 boards. If the most used answer starts at 97, four more
  // levels receive it.
  for (std::size_t i = 0; i < lines.size() && count <= 100; ++i) {
    std::vector<std::string> answers;
    const std::string answer_field = field(lines[i], 2), letter_field = field(lines[i], 1);
    for (std::string_view a : split(answer_field, ';')) answers.emplace_back(a);
    std::string letters;
    for (std::string_view l : split(letter_field, ';')) letters += std::string(l);
    // A board that has the word already would list it twice, and one without the letters would
    // have an answer that cannot be spelled.
    if (std::find(answers.begin(), answers.end(), word) != answers.end() || !can_spell(word, counts_of(letters)))
      continue;
    answers.push_back(word);
    // The word was appended at the end, so sorting puts it where the rule on board order wants it.
    std::sort(answers.begin(), answers.end(), comes_before_on_board);
    std::string joined;
    for (const std::string& a : answers) joined += (joined.empty() ? "" : ";") + a;
    lines[i] = with_field(lines[i], 2, joined);
    ++count;
  }
  write_lines(file("WordsGameData.txt"), lines);
  // The fault stands at its 101st board in file order.
  for (std::size_t i = 0, seen = 0; i < lines.size() && crossed_line == 0; ++i) {
    const std::string answers = field(lines[i], 2);
    for (std::string_view a : split(answers, ';'))
      if (a == word && ++seen == 101) crossed_line = static_cast<int>(i + 1);
  }
  // Zero means the word never reached 101 boards, for want of enough levels that can spell it.
  ASSERT_NE(crossed_line, 0) << word;
  expect_among(check(), "WordsGameData.txt:" + std::to_string(crossed_line),
               "answer \"" + word + "\" is on more than 100 boards (1 % of the 10000 levels)");
}

TEST_F(CheckerTest, EachKindOfFaultIsFoundWhereItIs) {
  // Read from the file rather than written out, so the case of a repeated word still works when
  // the dictionary is regenerated.
  const std::string second_word = read_lines(file("ExtraWords.txt"))[1];
  // The line to change and the expected location are separate, since a fault may show up in
  // another file. Cutting chapter 5 to 4 levels in chapters.txt is reported at
  // WordsGameData.txt:25, where its fifth level stands (4 * 5 + 5).
  struct Case {
    const char* name;
    const char* file;
    int line;
    std::function<std::string(const std::string&)> change;
    const char* location;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"same letters as an earlier level", "WordsGameData.txt", 60,
       [](const std::string&) { return "12_5\ti;t;n;o\tnot;tin;into"; }, "WordsGameData.txt:60",
       "the letters of 12_5 are those of 4_2 on line 17"},
      {"too few answers", "WordsGameData.txt", 17, [](const std::string& l) { return with_field(l, 2, "into"); },
       "WordsGameData.txt:17", "the level has 1 answer; a level here holds 3 to 16"},
      {"answers out of board order", "WordsGameData.txt", 17,
       [](const std::string& l) { return with_field(l, 2, "tin;not;into"); }, "WordsGameData.txt:17",
       "\"tin\" comes before \"not\""},
      {"no answer uses every letter", "WordsGameData.txt", 17,
       [](const std::string& l) { return with_field(l, 2, "not;tin;ton"); }, "WordsGameData.txt:17",
       "no answer uses all 4 letters"},
      {"answer listed twice", "WordsGameData.txt", 17,
       [](const std::string& l) { return with_field(l, 2, "not;not;tin;into"); }, "WordsGameData.txt:17",
       "answer \"not\" is listed twice"},
      {"carriage return", "WordsGameData.txt", 17, [](const std::string& l) { return l + "\r"; },
       "WordsGameData.txt:17", "carriage return"},
      {"malformed id", "WordsGameData.txt", 17, [](const std::string& l) { return with_field(l, 0, "4-2"); },
       "WordsGameData.txt:17", "malformed level id \"4-2\""},
      {"missing field", "WordsGameData.txt", 17, [](const std::string&) { return "4_2\to;n;i;t"; },
       "WordsGameData.txt:17", "three tab-separated fields"},
      {"wheel item of two letters", "WordsGameData.txt", 17,
       [](const std::string& l) { return with_field(l, 1, "on;i;t"); }, "WordsGameData.txt:17",
       "wheel item \"on\" is not one lower-case letter"},
      {"upper-case answer", "WordsGameData.txt", 17,
       [](const std::string& l) { return with_field(l, 2, "not;tin;INTO"); }, "WordsGameData.txt:17",
       "answer \"INTO\" is not a lower-case word"},
      {"chapter smaller than its records", "chapters.txt", 5, [](const std::string&) { return "4"; },
       "WordsGameData.txt:25", "level 5_5 is beyond the 4 levels that"},
      {"chapter size not a number", "chapters.txt", 5, [](const std::string&) { return "five"; }, "chapters.txt:5",
       "\"five\" is not a level count"},
      {"daily puzzle of the wrong size", "WordsDailyGameData.txt", 1,
       [](const std::string& l) { return with_field(l, 1, field(l, 1) + ";z"); }, "WordsDailyGameData.txt:1",
       "a puzzle of group 4 has 4 letters, this one 5"},
      {"daily id beyond its group", "WordsDailyGameData.txt", 1,
       [](const std::string& l) { return with_field(l, 0, "4_852"); }, "WordsDailyGameData.txt:1",
       "beyond its group, which ends at 4_851"},
      {"daily id outside the groups", "WordsDailyGameData.txt", 1,
       [](const std::string& l) { return with_field(l, 0, "7_1"); }, "WordsDailyGameData.txt:1",
       "is in no group"},
      {"dictionary word too long", "ExtraWords.txt", 3, [](const std::string&) { return "abandoning"; },
       "ExtraWords.txt:3", "has 10 letters; dictionary words have 2 to 8"},
      {"dictionary word listed again", "ExtraWords.txt", 3, [&](const std::string&) { return second_word; },
       "ExtraWords.txt:3", "is listed again (first on line 2)"},
      {"dictionary line that is not a word", "ExtraWords.txt", 3, [](const std::string&) { return "it's"; },
       "ExtraWords.txt:3", "\"it's\" is not one lower-case word"},
      {"empty dictionary line", "ExtraWords.txt", 3, [](const std::string&) { return ""; }, "ExtraWords.txt:3",
       "empty line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the damage of earlier cases would stay in the files, and a later case could
    // pass or fail because of it.
    reset();
    change_line(c.file, c.line, c.change);
    // One change can bring further faults, so the expected one only has to be among them. The
    // whole-set checks are left out to save time.
    expect_among(check(false), c.location, c.message);
  }
}

TEST_F(CheckerTest, MissingDailyIdsAreReportedWhereTheyWouldStand) {
  std::vector<std::string> lines = read_lines(file("WordsDailyGameData.txt"));
  // Makes sure that the two lines about to go are the ids named in the message. If the order of
  // the file changes, the test stops here with a clear reason.
  ASSERT_EQ(field(lines[99], 0), "4_100");
  ASSERT_EQ(field(lines[100], 0), "4_101");
  lines.erase(lines.begin() + 99, lines.begin() + 101);
  write_lines(file("WordsDailyGameData.txt"), lines);
  expect_only("WordsDailyGameData.txt:100", "daily ids 4_100 to 4_101 are missing");
}

TEST_F(CheckerTest, AFileThatCannotBeReadIsAFaultOfTheWholeFile) {
  std::filesystem::remove(file("ExtraWords.txt"));
  const std::vector<std::string> faults = check();
  // A dictionary that cannot be read must give this one fault, not a trail of further ones about
  // words that are missing from it.
  ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
  EXPECT_EQ(faults[0], file("ExtraWords.txt").string() + ": cannot be read");
}

TEST(Fault, PrintsFileLineAndMessage) {
  EXPECT_EQ(format_fault({"data/WordsGameData.txt", 17, "oops"}), "data/WordsGameData.txt:17: oops");
  EXPECT_EQ(format_fault({"data/ExtraWords.txt", 0, "cannot be read"}), "data/ExtraWords.txt: cannot be read");
}

}  // namespace
}  // namespace levelgen
