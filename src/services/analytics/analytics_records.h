#pragma once
// The stream of analytics records, as the analytics service receives them: counted events (a
// name), keyed events without a value (a key) and keyed events with a text value. Every record the
// game sends passes through here before it goes to the native layer, on every platform, so QA
// and tests can read exactly what was reported.
//
//   AnalyticsLogFile file = AnalyticsLogFile::Open("qa/analytics.jsonl", log);   // --analytics-log
//   AnalyticsRecords::Connect(&file);
//   ... the game reports ...
//   AnalyticsRecords::Connect(nullptr);   // before the recorder goes
//
// The file holds one JSON object per line, members in this order:
//   {"kind":"count","key":"Home_Play","value":null}
//   {"kind":"log","key":"T06","value":"Home_Play"}
// Characters outside printable ASCII are written as \u escapes; bytes that are not UTF-8 become
// U+FFFD rather than losing the line.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
}

namespace wordwheel {

struct AnalyticsRecord {
  enum class Kind { Count, Log };
  Kind kind = Kind::Count;
  std::string key;
  std::optional<std::string> value;  // none for counted events and keyed events without a value
  bool operator==(const AnalyticsRecord&) const = default;
};

// One record as its line of the analytics log (without the line feed).
std::string ToJsonLine(const AnalyticsRecord& record);

class AnalyticsRecorder {
 public:
  virtual ~AnalyticsRecorder() = default;
  virtual void record(const AnalyticsRecord& record) = 0;
};

class AnalyticsRecords {
 public:
  // The recorder must outlive the connection; nullptr disconnects.
  static void Connect(AnalyticsRecorder* recorder) { recorder_ = recorder; }
  static void Record(const AnalyticsRecord& record) {
    if (recorder_) recorder_->record(record);
  }

 private:
  static inline AnalyticsRecorder* recorder_ = nullptr;
};

// Keeps every record in memory: for tests and bots.
class CapturedAnalytics final : public AnalyticsRecorder {
 public:
  void record(const AnalyticsRecord& record) override { records_.push_back(record); }
  const std::vector<AnalyticsRecord>& records() const { return records_; }
  // The values of the keyed records with `key`, in order.
  std::vector<std::string> ValuesOf(std::string_view key) const;
  // How many counted events named `key` were sent.
  int CountOf(std::string_view key) const;
  void clear() { records_.clear(); }

 private:
  std::vector<AnalyticsRecord> records_;
};

// Appends every record to a file as one JSON line, flushed at once so a run that is killed keeps
// what it reported.
class AnalyticsLogFile final : public AnalyticsRecorder {
 public:
  // A file that cannot be opened logs an error; the recorder then writes nothing.
  static AnalyticsLogFile Open(const std::filesystem::path& path, engine::Log* log);
  AnalyticsLogFile(AnalyticsLogFile&& other) noexcept;
  AnalyticsLogFile& operator=(AnalyticsLogFile&&) = delete;
  AnalyticsLogFile(const AnalyticsLogFile&) = delete;
  ~AnalyticsLogFile() override;

  bool is_open() const { return file_ != nullptr; }
  void record(const AnalyticsRecord& record) override;

 private:
  explicit AnalyticsLogFile(std::FILE* file) : file_(file) {}
  std::FILE* file_ = nullptr;
};

}  // namespace wordwheel
