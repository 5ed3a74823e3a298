/*
 * Splits a file into numbered lines, checks each line of a level table as one record, and finds
 * letter sets that occur twice. check_level_lines builds a RecordChecker per line, which goes from
 * id to letters to answers, because each step uses what the earlier ones found. Faults are
 * collected and checking goes on wherever the remaining text still makes sense. Lines that yield
 * both an id and letters come back as CheckedRecords, whose sorted letters check_distinct_letters
 * then compares.
 */
#include "tools/levelgen/check_records.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "tools/levelgen/content_rules.h"
#include "tools/levelgen/letters.h"

namespace levelgen {
namespace {

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Writes the letters as the level file does: "tone" becomes "t;o;n;e".
std::string letters_list(const std::string& letters) {
  std::string out;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    if (i > 0) out += ';';
    out += letters[i];
  }
  return out;
}

// Points into kDailyGroups itself; null means that no group has this chapter number.
const DailyGroup* daily_group(int chapter) {
  for (const DailyGroup& g : kDailyGroups)
    if (g.chapter == chapter) return &g;
  return nullptr;
}

// Lives for one line only: it holds references to the file name, judge and fault list, so these
// must outlast it.
class RecordChecker {
 public:
  RecordChecker(const std::string& file, int line, LevelTable table, const WordJudge& judge,
                std::vector<Fault>& faults)
      : file_(file), line_(line), table_(table), judge_(judge), faults_(faults) {}

  std::optional<CheckedRecord> check(const std::string& text) {
    if (!text.empty() && text.back() == '\r') fault("the line ends with a carriage return");
    // Carriage returns are taken off once reported; left on, they would stick to the last answer
    // and make it a malformed word as well.
    std::string_view body(text);
    while (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    const std::vector<std::string_view> fields = split(body, '\t');
    if (fields.size() < 3) {
      fault("a record needs three tab-separated fields (id, letters, answers), this line has " +
            std::to_string(fields.size()));
      return std::nullopt;
    }
    // Extra fields are a fault, but the first three are still checked.
    if (fields.size() > 3) fault("the record has " + std::to_string(fields.size()) + " fields, not 3");

    const std::optional<LevelId> id = check_id(fields[0]);
    // The letters are checked even when the id is unusable; the rules that depend on the chapter
    // are then left out. The answers need the letters, so they come last and only if the wheel
    // could be read.
    const std::optional<std::string> letters = check_letters(fields[1], id);
    if (letters) check_answers(fields[2], *letters, id);
    // Faults in the answers do not drop the record: its id still counts as present, so the id
    // checks do not also report it as missing.
    if (!id || !letters) return std::nullopt;
    return CheckedRecord{*id, line_, signature_of(*letters)};
  }

 private:
  void fault(std::string message) { faults_.push_back({file_, line_, std::move(message)}); }

  // The chapter part of a daily id names its group and the level part is the puzzle's number in
  // it, so both are held against kDailyGroups. A regular id is only parsed here, since its limits
  // come from the chapter sizes file.
  std::optional<LevelId> check_id(std::string_view text) {
    const std::optional<LevelId> id = parse_level_id(text);
    if (!id) {
      fault("malformed level id " + in_quotes(text) + " (two positive numbers joined by \"_\", as in 3_4)");
      return std::nullopt;
    }
    if (table_ == LevelTable::kDaily) {
      const DailyGroup* group = daily_group(id->chapter);
      if (group == nullptr) {
        fault("daily id " + in_quotes(text) + " is in no group (daily ids begin with 4_, 5_ or 6_)");
        return std::nullopt;
      }
      if (id->level > group->puzzle_count) {
        fault("daily id " + in_quotes(text) + " is beyond its group, which ends at " + std::to_string(group->chapter) +
              "_" + std::to_string(group->puzzle_count));
        return std::nullopt;
      }
    }
    return id;
  }

  // A wrong number of letters is reported but the letters are still returned, so the answers get
  // checked. A malformed item returns none, because answers measured against a partial wheel would
  // raise misleading faults. In "s;to;n" the item "to" is such a case.
  std::optional<std::string> check_letters(std::string_view field, const std::optional<LevelId>& id) {
    std::string letters;
    bool ok = true;
    for (std::string_view piece : split(field, ';')) {
      if (piece.size() != 1 || !is_plain_word(piece)) {
        fault("wheel item " + in_quotes(piece) + " is not one lower-case letter a-z");
        ok = false;
      } else {
        letters += piece[0];
      }
    }
    if (!ok) return std::nullopt;
    if (table_ == LevelTable::kDaily) {
      // The group number doubles as the wheel size: puzzle 5_12 must have 5 letters.
      if (id && letters.size() != static_cast<std::size_t>(id->chapter))
        fault("a puzzle of group " + std::to_string(id->chapter) + " has " + std::to_string(id->chapter) +
              " letters, this one " + std::to_string(letters.size()));
    } else if (letters.size() < kMinWheelLetters || letters.size() > kMaxWheelLetters) {
      fault("a wheel has " + std::to_string(kMinWheelLetters) + " to " + std::to_string(kMaxWheelLetters) +
            " letters, this one " + std::to_string(letters.size()));
    }
    return letters;
  }

  // Checks each answer by itself first, gathering the points and whether one uses the whole wheel,
  // and then checks the list as a whole: order, full-wheel answer, and either the count (regular)
  // or the points (daily).
  void check_answers(std::string_view field, const std::string& letters, const std::optional<LevelId>& id) {
    const std::size_t min_length =
        table_ == LevelTable::kDaily ? kDailyMinAnswerLength : kRegularMinAnswerLength;
    const LetterCounts available = counts_of(letters);
    std::vector<std::string> answers;
    std::set<std::string> seen;
    bool uses_all = false;
    int points = 0;
    for (std::string_view piece : split(field, ';')) {
      const std::string answer(piece);
      if (!is_plain_word(answer)) {
        fault("answer " + in_quotes(answer) + " is not a lower-case word of the letters a to z");
        // A malformed answer is left out of the list, so it plays no part in the order, the count
        // or the points.
        continue;
      }
      const bool spellable = can_spell(answer, available);
      if (!spellable)
        fault("answer " + in_quotes(answer) + " cannot be spelled from the letters " + letters_list(letters));
      if (answer.size() < min_length)
        fault("answer " + in_quotes(answer) + " is shorter than " + std::to_string(min_length) + " letters");
      // The exclusion list takes precedence, so a blocked word is not reported as bonus-only too;
      // the latter is asked only of words the wheel can spell.
      if (const std::string why = judge_.why_blocked(answer); !why.empty())
        fault("answer " + in_quotes(answer) + " is on the exclusion list (" + why + ")");
      else if (spellable && judge_.is_bonus_only(answer))
        fault("answer " + in_quotes(answer) + " is archaic or unfit for a board: a bonus word only");
      if (!seen.insert(answer).second) fault("answer " + in_quotes(answer) + " is listed twice");
      // Spelling uses no letter more often than the wheel has it, so equal length leaves no letter
      // over: "notes" uses all of s;t;o;n;e, "tone" does not.
      if (answer.size() == letters.size() && can_spell(answer, available)) uses_all = true;
      points += daily_points_for_length(answer.size());
      answers.push_back(answer);
    }
    // Comparing neighbours is enough to find a break in the order. "tone;one" is one, since the
    // shorter word goes first. Only the first break is reported.
    for (std::size_t i = 1; i < answers.size(); ++i) {
      if (comes_before_on_board(answers[i], answers[i - 1])) {
        fault("answers are not in board order (by length, then alphabetically): " + in_quotes(answers[i - 1]) +
              " comes before " + in_quotes(answers[i]));
        break;
      }
    }
    if (!uses_all) fault("no answer uses all " + std::to_string(letters.size()) + " letters");
    if (table_ == LevelTable::kRegular) {
      // An unreadable id falls back to the general minimum, as its chapter is not known.
      const std::size_t min_count = id && id->chapter == 1 ? kFirstChapterMinAnswers : kRegularMinAnswers;
      if (answers.size() < min_count || answers.size() > kRegularMaxAnswers)
        fault("the level has " + std::to_string(answers.size()) + (answers.size() == 1 ? " answer" : " answers") +
              "; a level here holds " +
              std::to_string(min_count) + " to " + std::to_string(kRegularMaxAnswers));
    } else if (id) {
      // Without an id there is no group and so no target to compare the points with.
      const DailyGroup* group = daily_group(id->chapter);
      if (group != nullptr && points < group->highest_target)
        fault("the answers are worth " + std::to_string(points) + " points, below the target of " +
              std::to_string(group->highest_target) + " that a puzzle of group " + std::to_string(group->chapter) +
              " can be given: it cannot be won");
    }
  }

  const std::string& file_;
  int line_;
  LevelTable table_;
  const WordJudge& judge_;
  std::vector<Fault>& faults_;
};

}  // namespace

// Opened in binary mode so that carriage returns stay in the text and can be reported. An empty
// file gives an empty list, which differs from none.
std::optional<std::vector<NumberedLine>> read_numbered_lines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  std::vector<NumberedLine> lines;
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    // The last line may lack its line feed and then runs to the end of the text. For "a\nb\n" the
    // start lands on the text's size after "b", which ends the loop without an extra line.
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    lines.push_back({++number, text.substr(start, stop - start)});
    start = stop + 1;
  }
  return lines;
}

std::vector<CheckedRecord> check_level_lines(const std::string& file, const std::vector<NumberedLine>& lines,
                                             LevelTable table, const WordJudge& judge,
                                             std::vector<Fault>& faults) {
  std::vector<CheckedRecord> records;
  for (const NumberedLine& line : lines) {
    // A line holding just a carriage return is not empty here and goes on to the checker, which
    // reports it.
    if (line.text.empty()) {
      faults.push_back({file, line.number, "empty line"});
      continue;
    }
    RecordChecker checker(file, line.number, table, judge, faults);
    if (std::optional<CheckedRecord> record = checker.check(line.text)) records.push_back(std::move(*record));
  }
  return records;
}

void check_distinct_letters(const std::string& file, const std::vector<CheckedRecord>& records,
                            std::vector<Fault>& faults) {
  std::map<std::string, const CheckedRecord*> first_with;
  for (const CheckedRecord& r : records) {
    const auto [it, fresh] = first_with.emplace(r.signature, &r);
    if (!fresh)
      faults.push_back({file, r.line,
                        "the letters of " + format_level_id(r.id) + " are those of " + format_level_id(it->second->id) +
                            " on line " + std::to_string(it->second->line)});
  }
}

}  // namespace levelgen
