/*
 * Checks how DataManager turns four named texts (regular levels, daily levels, dictionary and
 * chapter sizes) into tables, and how level and word lookups answer from them. Each test puts its
 * texts in files_, calls init() and then reads the static tables and the captured log lines. A
 * malformed line or a missing file ends the load at that point, while a well-formed level that
 * can't be won is only skipped. The tables and the daily flag are static and a load appends to
 * what is there, so Clear() has to come between independent loads.
 */
#include "src/core/data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "src/daily/daily_scene.h"

namespace wordwheel {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The state under test is static and outlives a fixture, so it is reset both before and after each
// test; otherwise records or the daily flag would leak into the next one.
class DataManagerTest : public ::testing::Test {
 protected:
  DataManagerTest() : lines_(log_.add_sink<engine::CaptureSink>()) {
    DataManager::Clear();
    DailyScene::Bo_DailyChallenge = false;
    // All four names exist but are empty, so a test sets only the texts it needs. An empty regular
    // table logs an error of its own, which matters to tests that count errors.
    files_ = {{"WordsGameData", ""}, {"WordsDailyGameData", ""}, {"ExtraWords", ""}, {"chapters", ""}};
  }
  ~DataManagerTest() override {
    DataManager::Clear();
    DailyScene::Bo_DailyChallenge = false;
  }

  // Serves the texts from files_: a name that isn't in the map gives nullopt and counts as
  // missing, whereas an empty string is a file without content. It doesn't clear first, so calling
  // it twice loads every record twice.
  void init() {
    DataManager::Init(
        [this](std::string_view name) -> std::optional<std::string> {
          auto it = files_.find(std::string(name));
          if (it == files_.end()) return std::nullopt;
          return it->second;
        },
        log_);
  }
  // Uses EXPECT because gtest's ASSERT macros need a function that returns void. With an empty
  // table at(0) then throws, which fails the test instead of reading past the end.
  const GameData& only_level() {
    EXPECT_EQ(DataManager::List_GameData().size(), 1u);
    return DataManager::List_GameData().at(0);
  }
  const GameData& only_daily_level() {
    EXPECT_EQ(DataManager::List_DailyGameData().size(), 1u);
    return DataManager::List_DailyGameData().at(0);
  }

  std::map<std::string, std::string> files_;
  // Must stay above lines_, which is initialised from a sink added to this log.
  engine::Log log_;
  engine::CaptureSink& lines_;
};

// One input line and the record expected from it; min_length is the length of the shortest answer,
// so "row;word" gives 3.
struct RecordCase {
  const char* line;
  const char* id;
  std::vector<std::string> letters;
  std::vector<std::string> answers;
  int min_length;
};

// "WORD" without semicolons is one entry of four letters, not four entries. Carriage returns at
// the end of the answers are dropped, however many there are, and fields after the third are
// ignored.
TEST_F(DataManagerTest, RegularRecordsAreLowerCasedWholeAndSplitOnlyAtSemicolons) {
  const RecordCase cases[] = {
      {"3_4\tW;O;R;D\tROW;WORD", "3_4", {"w", "o", "r", "d"}, {"row", "word"}, 3},
      {"1_1\tWORD\tWORD", "1_1", {"word"}, {"word"}, 4},
      {"1_2\ta;b;c\tab;cab\r", "1_2", {"a", "b", "c"}, {"ab", "cab"}, 2},
      {"1_3\ta;b;c\tab;cab\r\r\tignored\tfields", "1_3", {"a", "b", "c"}, {"ab", "cab"}, 2},
      {"4_A\tA;B\tAB", "4_a", {"a", "b"}, {"ab"}, 2},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.line);
    DataManager::Clear();
    files_["WordsGameData"] = c.line;
    init();
    const GameData& level = only_level();
    EXPECT_EQ(level.LvID, c.id);
    EXPECT_THAT(level.Letters, ElementsAreArray(c.letters));
    EXPECT_THAT(level.Answers, ElementsAreArray(c.answers));
    EXPECT_EQ(level.MinLength, c.min_length);
  }
  // The log isn't cleared inside the loop, so this covers all the cases together.
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 0);
}

TEST_F(DataManagerTest, LowerCasingChangesTheLettersAToZAndNoOtherByte) {
  // Every byte a record field may hold, in a regular id (lowered whole) and a daily one (kept).
  std::string bytes, lowered;
  for (int b = 1; b < 256; ++b) {
    // These three separate fields, records and entries, so they can't stand inside an id. A
    // carriage return stays in: in the middle of a field it is data, and only trailing ones are
    // trimmed.
    if (b == '\t' || b == '\n' || b == ';') continue;
    bytes += static_cast<char>(b);
    // Only 'A' to 'Z' shift, so bytes from 128 up, such as parts of UTF-8 letters, must come
    // through unchanged.
    lowered += static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
  }
  files_["WordsGameData"] = bytes + "\tA;B\tAB\n";
  files_["WordsDailyGameData"] = bytes + "\tA;B;C;D;E;F;G;H\tHGFEDCBA;ABC\n";
  init();
  EXPECT_EQ(only_level().LvID, lowered);
  EXPECT_EQ(only_daily_level().LvID, bytes);
  EXPECT_THAT(only_daily_level().Letters, ElementsAre("a", "b", "c", "d", "e", "f", "g", "h"));
  EXPECT_THAT(only_daily_level().Answers, ElementsAre("hgfedcba", "abc"));
}

// The id's case matters because lookups compare ids exactly: a daily "4_A" is not found as "4_a".
TEST_F(DataManagerTest, DailyRecordsKeepTheCaseOfTheirIdButLowerTheirLettersAndAnswers) {
  files_["WordsDailyGameData"] = "4_A\tW;O\tWO;OW\r";
  init();
  const GameData& level = only_daily_level();
  EXPECT_EQ(level.LvID, "4_A");
  EXPECT_THAT(level.Letters, ElementsAre("w", "o"));
  EXPECT_THAT(level.Answers, ElementsAre("wo", "ow"));
  EXPECT_EQ(level.MinLength, 2);
}

// A line holding only a carriage return counts as empty too, so the first text has two records
// among its line breaks.
TEST_F(DataManagerTest, EmptyLinesAndTheFinalLineFeedMakeNoRecords) {
  files_["WordsGameData"] = "1_1\ta;b\tab\r\n\n\r\n1_2\tc;d\tcd\n";
  files_["WordsDailyGameData"] = "4_1\ta;b\tab\n";
  init();
  ASSERT_EQ(DataManager::List_GameData().size(), 2u);
  EXPECT_EQ(DataManager::List_GameData()[0].LvID, "1_1");
  EXPECT_THAT(DataManager::List_GameData()[0].Answers, ElementsAre("ab"));
  EXPECT_EQ(DataManager::List_GameData()[1].LvID, "1_2");
  EXPECT_EQ(DataManager::List_DailyGameData().size(), 1u);
}

// The raw list is split at line feeds alone: it keeps the carriage return of "Apple", the blank
// line and the empty piece after the last line feed. The chapter sizes lose their carriage returns
// and skip that last piece.
TEST_F(DataManagerTest, TheDictionaryKeepsEveryRawLineAndTheChaptersTheirSizes) {
  files_["ExtraWords"] = "Apple\r\n\nbee\n";
  files_["chapters"] = "5\r\n5\n12\n";
  init();
  EXPECT_THAT(DataManager::Arry_ExtraWords(), ElementsAre("Apple\r", "", "bee", ""));
  EXPECT_THAT(DataManager::LvCount(), ElementsAre(5, 5, 12));
}

// "1_1" must not match "1_10", nor the same id with a space after it, and of two records with one
// id the earlier wins.
TEST_F(DataManagerTest, LookupFindsTheFirstRecordOfAnIdByExactComparison) {
  files_["WordsGameData"] = "1_1\ta;b\tab\n1_10\tc;d\tcd\n1_1\te;f\tef\n4_12\tg;o\tgo\n";
  init();
  const GameData* first = DataManager::GetGameData("1_1");
  ASSERT_NE(first, nullptr);
  EXPECT_THAT(first->Answers, ElementsAre("ab"));
  ASSERT_NE(DataManager::GetGameData("1_10"), nullptr);
  EXPECT_THAT(DataManager::GetGameData("1_10")->Answers, ElementsAre("cd"));
  EXPECT_EQ(DataManager::GetGameData("1_1 "), nullptr);
  EXPECT_EQ(DataManager::GetGameData("1_2"), nullptr);
  EXPECT_EQ(DataManager::GetGameData(""), nullptr);

  // A second load appends every record again; the lookup still answers with the first copy.
  init();
  EXPECT_EQ(DataManager::List_GameData().size(), 8u);
  // Compares addresses, since the copies have equal contents: the answer must be index 0, not the
  // later copies at 2, 4 or 6.
  EXPECT_EQ(DataManager::GetGameData("1_1"), &DataManager::List_GameData()[0]);
}

// The flag is read at each lookup, not at load time, so it can be switched after init(). "4_12" is
// in both tables with different answers, which shows the table that replied; an id found only in
// the other table gives null, with no falling back.
TEST_F(DataManagerTest, DuringTheDailyChallengeLookupsSearchOnlyTheDailyTable) {
  files_["WordsGameData"] = "1_1\ta;b\tab\n4_12\tr;e;g\treg\n";
  files_["WordsDailyGameData"] = "4_12\td;a;y\tday\n4_A\tw;o\two\n";
  init();

  DailyScene::Bo_DailyChallenge = true;
  EXPECT_EQ(DataManager::GetGameData("1_1"), nullptr);
  ASSERT_NE(DataManager::GetGameData("4_12"), nullptr);
  EXPECT_THAT(DataManager::GetGameData("4_12")->Answers, ElementsAre("day"));
  EXPECT_NE(DataManager::GetGameData("4_A"), nullptr);
  EXPECT_EQ(DataManager::GetGameData("4_a"), nullptr);

  DailyScene::Bo_DailyChallenge = false;
  ASSERT_NE(DataManager::GetGameData("4_12"), nullptr);
  EXPECT_THAT(DataManager::GetGameData("4_12")->Answers, ElementsAre("reg"));
  EXPECT_EQ(DataManager::GetGameData("4_A"), nullptr);
}

TEST_F(DataManagerTest, AMalformedRecordStopsLoadingAndNamesFileAndLine) {
  // The third line has spaces where tabs belong, so it is a single field. The blank line before it
  // makes no record but still counts in the line number.
  files_["WordsGameData"] = "1_1\ta;b\tab\n\n1_2 a;b ab\n1_3\ta;b\tab\n";
  files_["WordsDailyGameData"] = "4_1\ta;b\tab\n";
  files_["ExtraWords"] = "ab\n";
  init();

  ASSERT_EQ(DataManager::List_GameData().size(), 1u);
  EXPECT_EQ(DataManager::List_GameData()[0].LvID, "1_1");
  // The daily table and the dictionary come after the regular table, so they are not loaded, and
  // neither is the good record "1_3".
  EXPECT_THAT(DataManager::List_DailyGameData(), IsEmpty());
  EXPECT_THAT(DataManager::Arry_ExtraWords(), IsEmpty());
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(lines_.contains("WordsGameData line 3"));
  EXPECT_TRUE(lines_.contains("found 1"));
  // What was read still serves.
  EXPECT_NE(DataManager::GetGameData("1_1"), nullptr);
}

TEST_F(DataManagerTest, AMalformedDailyRecordOrChapterLineIsReportedWithItsLine) {
  files_["WordsGameData"] = "1_1\ta;b\tab\n";
  // The second record has no tab after its letters and so only two fields. With that tab and
  // nothing behind it, it would be a well-formed level without answers, which is skipped instead
  // of ending the load.
  files_["WordsDailyGameData"] = "4_1\ta;b\tab\n4_2\ta;b\n";
  init();
  EXPECT_EQ(DataManager::List_GameData().size(), 1u);
  EXPECT_EQ(DataManager::List_DailyGameData().size(), 1u);
  EXPECT_TRUE(lines_.contains("WordsDailyGameData line 2"));
  EXPECT_TRUE(lines_.contains("found 2"));

  DataManager::Clear();
  lines_.clear();
  // An empty daily table is no error, unlike an empty regular one, so the single error counted
  // below comes from the chapters.
  files_["WordsDailyGameData"] = "";
  files_["chapters"] = "5\nfive\n5\n";
  init();
  EXPECT_THAT(DataManager::LvCount(), ElementsAre(5));
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(lines_.contains("chapters line 2"));
}

// The files are read in a fixed order: without the daily table the regular levels are already in,
// but without the regular table nothing at all is loaded.
TEST_F(DataManagerTest, AMissingFileStopsLoadingAndIsNamed) {
  files_["WordsGameData"] = "1_1\ta;b\tab\n";
  files_.erase("WordsDailyGameData");
  files_["ExtraWords"] = "ab\n";
  init();
  EXPECT_EQ(DataManager::List_GameData().size(), 1u);
  EXPECT_THAT(DataManager::Arry_ExtraWords(), IsEmpty());
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(lines_.contains("\"WordsDailyGameData\" is missing"));

  DataManager::Clear();
  lines_.clear();
  files_.erase("WordsGameData");
  files_["WordsDailyGameData"] = "4_1\ta;b\tab\n";
  init();
  EXPECT_THAT(DataManager::List_GameData(), IsEmpty());
  EXPECT_THAT(DataManager::List_DailyGameData(), IsEmpty());
  EXPECT_EQ(DataManager::GetGameData("1_1"), nullptr);
  EXPECT_TRUE(lines_.contains("\"WordsGameData\" is missing"));
}

TEST_F(DataManagerTest, ALevelThatCanNeverBeWonIsLeftOutWithItsFileAndLineAndTheRestLoads) {
  std::string too_many = "1_6\ta;b\t";
  // The loop includes kMaxAnswers itself, giving 37 answers where 36 are allowed. The answers are
  // all the same word, so repeats count.
  for (int i = 0; i <= GameData::kMaxAnswers; ++i) too_many += (i ? ";" : "") + std::string("ab");
  struct Case {
    std::string record;
    const char* reason;
  };
  // The "\xc3\xa9" case is two bytes but one letter: an answer's length is judged in characters,
  // so it is too short.
  const Case cases[] = {
      {"1_2\ta;b;c\tcab;cad", "the answer \"cad\" cannot be spelled"},
      {"1_2\ta;b\taab", "the answer \"aab\" cannot be spelled"},  // each letter once
      {"1_2\t\tab", "no letters"},
      {"1_2\t;;\tab", "no letters"},
      {too_many, "37 answers, more than the 36 a board holds"},
      {"1_2\tt;s;i\t", "no answers"},
      {"1_2\tt;s;i\tits;;sit", "an empty answer"},
      {"1_2\tt;s;i\tits;i", "the answer \"i\" has one letter"},
      {"1_2\t\xc3\xa9;t\t\xc3\xa9", "has one letter"},  // one letter of two bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.substr(0, 30));
    DataManager::Clear();
    lines_.clear();
    files_["WordsGameData"] = "1_1\tc;a;t\tcat\n" + c.record + "\n1_3\td;o;g\tgod\n";
    files_["WordsDailyGameData"] = "4_1\tt;e;a\ttea\n" + c.record + "\n";
    files_["ExtraWords"] = "at\n";
    init();
    ASSERT_EQ(DataManager::List_GameData().size(), 2u);
    EXPECT_EQ(DataManager::List_GameData()[1].LvID, "1_3");
    EXPECT_EQ(DataManager::List_DailyGameData().size(), 1u);
    EXPECT_TRUE(DataManager::IsDictionaryWord("at"));  // loading went on to the dictionary
    EXPECT_EQ(lines_.count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(lines_.contains("WordsGameData line 2: "));
    EXPECT_TRUE(lines_.contains("WordsDailyGameData line 2: "));
    EXPECT_TRUE(lines_.contains(c.reason));
  }
}

// "bac" needs the single letters although "ab" is on the wheel as well, so spelling can't settle
// for the longest entry that fits. "go" shows that an answer needn't use every entry.
TEST_F(DataManagerTest, SpellingTakesEachWheelEntryOnceWholeAndInAnyOrder) {
  files_["WordsGameData"] =
      "1_1\ta;b;a\tbaa;aba\n"  // a letter that the wheel holds twice may be used twice
      "1_2\tWORD;s\twords\n"    // an entry of several letters is taken whole
      "1_3\tab;a;b;c\tabc;cab;bac\n"
      "1_4\tl;o;n;g\tlong;go\n";
  init();
  EXPECT_EQ(DataManager::List_GameData().size(), 4u);
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 0);
}

TEST_F(DataManagerTest, WheelsOfEverySizeAndKindAreJudgedByTheSameRule) {
  struct Case {
    std::string letters;
    std::string answers;
    bool playable;
  };
  // Builds a wheel of n equal entries: wheel_of(3, 'a') is "a;a;a".
  const auto wheel_of = [](int n, char letter) {
    std::string w;
    for (int i = 0; i < n; ++i) w += (i ? ";" : "") + std::string(1, letter);
    return w;
  };
  // The wheels of 64 and 65 entries are each tried with an answer that uses every entry and with
  // one a letter longer, which must fail.
  const Case cases[] = {
      {"a;b;c", "cab;bac;ab", true},
      {"a;b;c", "abca", false},                // a letter used twice that the wheel holds once
      {"a;b;c", "abd", false},                 // a letter the wheel lacks
      {"a;b;c", "ab\xC3", false},              // a byte the wheel lacks
      {wheel_of(64, 'a'), std::string(64, 'a'), true},
      {wheel_of(64, 'a'), std::string(65, 'a'), false},
      {wheel_of(65, 'a'), std::string(65, 'a'), true},
      {wheel_of(65, 'a'), std::string(66, 'a'), false},
      {wheel_of(65, 'a'), "b", false},
      {"\xC3\xA9;t", "\xC3\xA9t;t\xC3\xA9", true},  // a letter of two bytes is one entry
      {"\xC3\xA9;t", "\xC3\xA9\xC3\xA9", false},
      {"a;;b", "ab", true},                    // an empty entry takes nothing
      {";;", "a", false},                      // nothing but empty entries: no letters
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters.substr(0, 20) + " / " + c.answers.substr(0, 20));
    DataManager::Clear();
    lines_.clear();
    files_["WordsGameData"] = "1_1\t" + c.letters + "\t" + c.answers + "\n";
    init();
    EXPECT_EQ(DataManager::List_GameData().size(), c.playable ? 1u : 0u);
    // A refused record also leaves the table without a level, which logs a second error, so the
    // test looks for the line's prefix instead of counting.
    EXPECT_EQ(lines_.contains("WordsGameData line 1: "), !c.playable);
  }
}

TEST_F(DataManagerTest, ACopiedRecordKeepsItsWordsWhileMoreRecordsAreLoaded) {
  files_["WordsGameData"] = "1_1\tT;E;A\tATE;EAT\n";
  init();
  const GameData copy = DataManager::List_GameData().at(0);
  // Adds 2999 records behind the first, so the second load appends 3000 to the one already there.
  for (int i = 2; i <= 3000; ++i) files_["WordsGameData"] += "1_" + std::to_string(i) + "\ta;b\tab\n";
  init();  // appends: the table grows and moves
  EXPECT_EQ(copy.LvID, "1_1");
  // The copy must own its words: if it only pointed into the table or the loaded text, they would
  // be gone or changed by now.
  EXPECT_THAT(copy.Letters, ElementsAre("t", "e", "a"));
  EXPECT_THAT(copy.Answers, ElementsAre("ate", "eat"));
  EXPECT_EQ(DataManager::GetGameData("1_1"), &DataManager::List_GameData().at(0));  // still the first copy
}

TEST_F(DataManagerTest, EveryIdOfALargeTableFindsItsFirstRecord) {
  std::string table;
  // The number after the underscore is i itself, so these ids are all different: i = 1 gives "2_1"
  // and i = 4001 gives "2_4001". Record i lands at index i - 1.
  for (int i = 1; i <= 20000; ++i) table += std::to_string(i % 4000 + 1) + "_" + std::to_string(i) + "\ta;b\tab\n";
  // Every seventh id again, at the end and with other answers: 19999 / 7 rounded down, plus 1,
  // makes the 2858 added below.
  for (int i = 1; i <= 20000; i += 7) table += std::to_string(i % 4000 + 1) + "_" + std::to_string(i) + "\tc;d\tcd\n";
  files_["WordsGameData"] = table;
  init();
  ASSERT_EQ(DataManager::List_GameData().size(), 20000u + 2858u);
  for (int i = 1; i <= 20000; ++i) {
    const std::string id = std::to_string(i % 4000 + 1) + "_" + std::to_string(i);
    const GameData* level = DataManager::GetGameData(id);
    ASSERT_NE(level, nullptr) << id;
    ASSERT_EQ(level, &DataManager::List_GameData()[static_cast<std::size_t>(i - 1)]) << id;
  }
  // Near misses: a first number below the range, an i past the end, and ids with one character too
  // many.
  for (const char* missing : {"0_1", "1_20001", "", "1_1\t", "2_1x"}) EXPECT_EQ(DataManager::GetGameData(missing), nullptr);
}

TEST_F(DataManagerTest, AHostileRecordIsRefusedInsteadOfSearchedWithoutEnd) {
  // Overlapping entries of several letters and an answer that just fails at its end would take
  // an exponential search; a huge wheel of single letters is judged by counting.
  std::string overlapping, huge_wheel;
  // The entries cycle through two, three and one 'a', 60 letters in all, so length alone doesn't
  // rule out the 59-letter answer; only its final 'b' does.
  for (int i = 1; i <= 30; ++i) overlapping += (i > 1 ? ";" : "") + std::string(static_cast<std::size_t>(i % 3 + 1), 'a');
  // Each letter comes up more than 7600 times, enough for both z's of "jazz".
  for (int i = 0; i < 200000; ++i) huge_wheel += (i ? ";" : "") + std::string(1, static_cast<char>('a' + i % 26));
  files_["WordsGameData"] = "1_1\t" + overlapping + "\t" + std::string(58, 'a') + "b\n" +
                            "1_2\t" + huge_wheel + "\tzebra;jazz\n" +
                            "1_3\t" + overlapping + "\t" + std::string(20, 'a') + "\n";
  init();
  // The third record has the same overlapping wheel as the first but an answer of 20 a's that can
  // be spelled, so it is the answer that gets a level refused, not the wheel.
  ASSERT_EQ(DataManager::List_GameData().size(), 2u);
  EXPECT_EQ(DataManager::List_GameData()[0].LvID, "1_2");
  EXPECT_EQ(DataManager::List_GameData()[1].LvID, "1_3");
  EXPECT_TRUE(lines_.contains("WordsGameData line 1: "));
}

TEST_F(DataManagerTest, ManyUnplayableLevelsGiveTenLinesAndOneTotal) {
  std::string records;
  for (int i = 1; i <= 25; ++i) records += "1_" + std::to_string(i) + "\ta;b\tzz\n";
  files_["WordsGameData"] = "9_9\ta;b\tab\n" + records;
  init();
  EXPECT_EQ(DataManager::List_GameData().size(), 1u);
  EXPECT_EQ(lines_.count(engine::LogLevel::Error), 11);
  EXPECT_TRUE(lines_.contains("WordsGameData line 11: "));
  EXPECT_FALSE(lines_.contains("WordsGameData line 12: "));
  EXPECT_TRUE(lines_.contains("25 unplayable levels left out"));
}

// Nothing at all, blank lines only, and a single level that can't be won all leave the table
// empty. Unlike a missing file, this doesn't stop the load.
TEST_F(DataManagerTest, ALevelTableWithoutALevelIsAnErrorAndTheOtherFilesStillLoad) {
  for (const char* table : {"", "\n\r\n\n", "1_1\ta;b\tzz\n"}) {
    SCOPED_TRACE(table);
    DataManager::Clear();
    lines_.clear();
    files_["WordsGameData"] = table;
    files_["WordsDailyGameData"] = "4_1\ta;b\tab\n";
    files_["ExtraWords"] = "ab\n";
    files_["chapters"] = "5\n";
    init();
    EXPECT_TRUE(lines_.contains("\"WordsGameData\" holds no playable level"));
    EXPECT_EQ(DataManager::List_DailyGameData().size(), 1u);
    EXPECT_TRUE(DataManager::IsDictionaryWord("ab"));
    EXPECT_THAT(DataManager::LvCount(), ElementsAre(5));
  }
}

// The stored words are lower-cased and lose their trailing carriage returns, but the word asked
// for is taken as it is, so "Apple" fails where "apple" is found. The blank line doesn't make the
// empty string a word.
TEST_F(DataManagerTest, TheDictionaryAnswersForEveryWordAsJudgingSpellsIt) {
  files_["ExtraWords"] = "Apple\r\n\nbee\r\r\nCAT";
  init();
  for (const char* word : {"apple", "bee", "cat"}) EXPECT_TRUE(DataManager::IsDictionaryWord(word)) << word;
  for (const char* word : {"Apple", "apple\r", "", "be", "dog"}) EXPECT_FALSE(DataManager::IsDictionaryWord(word)) << word;
  EXPECT_TRUE(DataManager::HasDictionaryWords());
}

}  // namespace
}  // namespace wordwheel
