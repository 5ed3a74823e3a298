#pragma once
// The command-line front end of the crossword layout tool:
//
//   wordwheel-crossword FILE.xml [--level N | --all [--every SECONDS]] [--out FILE.json]
//
// Shows level N (1-based; level 1 by default), or every level in turn with SECONDS whole seconds
// between them (0 by default), as a text grid on `out`, and writes the levels shown to FILE.json
// (see layout_output.h) when asked. Options also take the form --level=N.
//
// run_crossword never exits: it returns the exit code. Messages go to `err`; the waits of --every
// go to `sleeper`, so a test can run the timed cycle without waiting.
//   0  every level shown was laid out (or --help)
//   1  some level shown could not be laid out (it is reported, and kept in the JSON)
//   2  bad command line: unknown option, missing value, or a level number or time that is not a
//      whole number in range; nothing is read or written
//   3  the XML file cannot be read, is malformed or holds no level, or FILE.json cannot be written
#include <iosfwd>
#include <string>
#include <vector>

namespace crossword {

inline constexpr int kLaidOutExitCode = 0;
inline constexpr int kNotLaidOutExitCode = 1;
inline constexpr int kBadCommandLineExitCode = 2;
inline constexpr int kFileProblemExitCode = 3;

class Sleeper {
 public:
  virtual ~Sleeper() = default;
  virtual void sleep_for_sec(double seconds) = 0;
};

// Waits on the machine's clock; the one the executable uses.
class SystemSleeper : public Sleeper {
 public:
  void sleep_for_sec(double seconds) override;
};

std::string crossword_usage_text();

// `args` excludes the program name.
int run_crossword(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  Sleeper& sleeper);

}  // namespace crossword
