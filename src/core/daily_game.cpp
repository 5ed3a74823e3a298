/*
 * Turns tab-separated text into daily puzzle records keyed by id, which Find then looks up. Load
 * splits the text into lines, fields and lists, and SetDaily lower-cases the words before each
 * record is stored. The day check comes last, once every line is read.
 */
#include "src/core/daily_game.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "src/core/daily_points.h"
#include "src/core/util/player_prefs.h"

namespace wordwheel {
namespace {

// Keeps empty parts: "a;;b" gives "a", "" and "b", and empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char at) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t end = text.find(at, from);
    parts.emplace_back(text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from));
    if (end == std::string_view::npos) return parts;
    from = end + 1;
  }
}

std::string Lowered(std::string s) {
  // Taking unsigned char matters: tolower is undefined for negative char values.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

void DailyGameData::SetDaily(std::string id, std::vector<std::string> letters, std::vector<std::string> answers) {
  LvID = std::move(id);
  Letters.clear();
  for (std::string& l : letters) Letters.push_back(Lowered(std::move(l)));
  Answers.clear();
  for (std::string& a : answers) {
    // The size must be read before the move below gives the string away.
    MinLength = std::min(MinLength, static_cast<int>(a.size()));
    Answers.push_back(Lowered(std::move(a)));
  }
}

void DailyGameData::SetDaily(std::string id, std::vector<std::string> letters, std::vector<std::string> answers,
                             std::vector<std::string> bonus_words) {
  SetDaily(std::move(id), std::move(letters), std::move(answers));
  Bonuswords = std::move(bonus_words);
}

bool DailyGame::Load(std::string_view text, engine::Log& log, int today_day) {
  for (const std::string& line : Split(text, '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string> fields = Split(line, '\t');
    if (fields.size() < 3) {
      log.warning("DailyGame record skipped = " + line.substr(0, 40));
      continue;
    }
    // CRLF text leaves '\r' here, where it would lengthen the last answer and so could skew
    // MinLength.
    std::string answers = fields[2];
    while (!answers.empty() && answers.back() == '\r') answers.pop_back();
    // Rows stored before the repeat stay, and the day check is not reached. Loading the same table
    // again over a filled map stops at its first valid row.
    if (dailyGameDatas.count(fields[0])) {
      log.error("DailyGame repeated id = " + fields[0] + "; the rest of the table is not read");
      return false;
    }
    DailyGameData data;
    data.SetDaily(fields[0], Split(fields[1], ';'), Split(answers, ';'));
    dailyGameDatas.emplace(fields[0], std::move(data));
  }
  if (today_day != PlayerPrefs::GetInt("NewDay", 0)) NewDay(today_day);
  return true;
}

int DailyGame::DailyScore(std::string_view answer) { return DailyPointsForLength(answer.size()); }

const DailyGameData* DailyGame::Find(std::string_view id) const {
  // Points into the table, so it is valid only while that entry exists.
  auto it = dailyGameDatas.find(id);
  return it == dailyGameDatas.end() ? nullptr : &it->second;
}

}  // namespace wordwheel
