#pragma once
// Announcer: what the game says aloud for a player who does not see the screen, handed to the
// platform's screen reader (in a page, a polite live region: app/web/page_announcer.cpp). A front
// end provides one as a service; game code looks it up and says nothing when there is none.
//
//   RecordingAnnouncer said;
//   world.provide<Announcer>(said);
//   if (auto* a = world.find_service<Announcer>()) a->announce("STARE found");
//
// An announcement is one short sentence, queued after whatever is being spoken (never cutting it
// off), and said again when the same text comes twice ("not a word", "not a word").
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log;

class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void announce(std::string_view text) = 0;
};

// Keeps every announcement, in order: for tests, which read what a player would have heard.
class RecordingAnnouncer : public Announcer {
 public:
  void announce(std::string_view text) override { said_.emplace_back(text); }
  const std::vector<std::string>& said() const { return said_; }
  void clear() { said_.clear(); }

 private:
  std::vector<std::string> said_;
};

// Where no screen reader is reachable (the desktop, the headless runner): each announcement is a
// plain log line, "Announce = STARE found", seen with --verbose. Keeps nothing.
class LogAnnouncer : public Announcer {
 public:
  explicit LogAnnouncer(Log& log) : log_(log) {}
  void announce(std::string_view text) override;

 private:
  Log& log_;
};

}  // namespace engine
