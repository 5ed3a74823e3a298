#pragma once
// The levelgen command line. `run_levelgen` takes the arguments after the program name and
// returns the exit status: 0 done, 1 faults found or the work failed, 2 the command line was wrong.
//   levelgen generate [--seed N] [--out DIR] [--chapters N] [--scowl DIR] [--excluded FILE] [--unfit FILE]
//   levelgen check [DIR] [--excluded FILE] [--scowl DIR]
//   levelgen xml [--in FILE] [--chapters A[-B]] [--out FILE]
//   levelgen stats [DIR] [--scowl DIR]
//   levelgen blocked [--scowl DIR] [--excluded FILE]
//   levelgen --help
// Defaults point into the source tree the tool was built from (the committed seed, assets/data,
// the word lists under tools/levelgen/data) and at Debian's SCOWL folder.
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/levelgen/word_judge.h"

namespace levelgen {

struct CliDefaults {
  std::string data_dir;       // the shipped data folder
  std::string seed_file;
  std::string excluded_file;  // our own block list
  std::string unfit_file;
  std::string scowl_dir;
  std::string naughty_file;   // naughty-words' English list
  std::string kept_file;      // its entries that stay playable
  std::string archaic_file;
  std::string wordnet_dir;
  std::string own_senses_file;  // the meanings tool's own senses
};

// The defaults of this build.
CliDefaults build_defaults();

// The word lists the block list and the bonus-only words are read from, by default.
JudgeFiles judge_files(const CliDefaults& defaults);

// `progress_is_live`: redraw one progress line in place (a terminal) rather than print lines.
int run_levelgen(const std::vector<std::string>& args, const CliDefaults& defaults, std::ostream& out,
                 std::ostream& err, bool progress_is_live);

}  // namespace levelgen
