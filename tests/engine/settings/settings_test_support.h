#pragma once
// What the settings suites share: a scratch folder per test, and a second, independent look at
// a settings file through SQLite itself, as an outside tool would see it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace engine::test {

// A fresh folder under the system's temp folder, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ww-settings-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) ADD_FAILURE() << "mkdtemp failed";
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // Undo any chmod a test did, so the folder can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
      if (it->is_directory(ignored)) ::chmod(it->path().c_str(), 0700);
    }
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline unsigned mode_of(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

// A connection of its own to a settings file, as `sqlite3` on the command line would open it.
class OutsideReader {
 public:
  explicit OutsideReader(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << "cannot open " << file << ": " << sqlite3_errmsg(db_);
    }
  }
  ~OutsideReader() { sqlite3_close_v2(db_); }
  OutsideReader(const OutsideReader&) = delete;
  OutsideReader& operator=(const OutsideReader&) = delete;

  // Every row as key → "kind|typeof(value)|value".
  std::map<std::string, std::string> rows() {
    std::map<std::string, std::string> result;
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db_, "SELECT key, kind || '|' || typeof(value) || '|' || value FROM settings", -1,
                       &statement, nullptr);
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
      result[text(statement, 0)] = text(statement, 1);
    }
    sqlite3_finalize(statement);
    return result;
  }

  // The first column of the first row of `sql`; "<error: ...>" when it fails.
  std::string scalar(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
      return "<error: " + std::string(sqlite3_errmsg(db_)) + ">";
    }
    const int rc = sqlite3_step(statement);
    std::string value = rc == SQLITE_ROW ? text(statement, 0) : "<error: " + std::string(sqlite3_errmsg(db_)) + ">";
    sqlite3_finalize(statement);
    return value;
  }

  bool exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

 private:
  static std::string text(sqlite3_stmt* statement, int column) {
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
  }
  sqlite3* db_ = nullptr;
};

}  // namespace engine::test
