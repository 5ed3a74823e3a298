/*
 * Turns analytics records into JSON lines and provides the two recorders' larger methods: lookups
 * over records held in memory, and appending to a log file that the recorder owns.
 */
#include "src/services/analytics/analytics_records.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"

namespace wordwheel {

std::string ToJsonLine(const AnalyticsRecord& record) {
  // An ordered object keeps insertion order; the default json type would sort the names and put
  // "key" before "kind".
  nlohmann::ordered_json line;
  line["kind"] = record.kind == AnalyticsRecord::Kind::Count ? "count" : "log";
  line["key"] = record.key;
  line["value"] = record.value ? nlohmann::ordered_json(*record.value) : nlohmann::ordered_json(nullptr);
  return line.dump(-1, ' ', /*ensure_ascii=*/true, nlohmann::json::error_handler_t::replace);
}

// Keyed records without a value are skipped, so the result can be shorter than the number of
// records with this key.
std::vector<std::string> CapturedAnalytics::ValuesOf(std::string_view key) const {
  std::vector<std::string> values;
  for (const AnalyticsRecord& r : records_)
    if (r.kind == AnalyticsRecord::Kind::Log && r.key == key && r.value) values.push_back(*r.value);
  return values;
}

int CapturedAnalytics::CountOf(std::string_view key) const {
  int n = 0;
  for (const AnalyticsRecord& r : records_)
    if (r.kind == AnalyticsRecord::Kind::Count && r.key == key) ++n;
  return n;
}

AnalyticsLogFile AnalyticsLogFile::Open(const std::filesystem::path& path, engine::Log* log) {
  // Append mode keeps the lines of earlier runs.
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file && log) log->error("AnalyticsLog = cannot write " + path.string() + "; no analytics log is kept");
  return AnalyticsLogFile(file);
}

// The source is left with a null file, so only one destructor closes the handle.
AnalyticsLogFile::AnalyticsLogFile(AnalyticsLogFile&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)) {}

AnalyticsLogFile::~AnalyticsLogFile() {
  if (file_) std::fclose(file_);
}

void AnalyticsLogFile::record(const AnalyticsRecord& record) {
  if (!file_) return;
  const std::string line = ToJsonLine(record) + "\n";
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

}  // namespace wordwheel
