#pragma once
// The mark an owner leaves beside its settings file after a clean close: "this file is exactly as
// a checked store left it". A start that finds the file unchanged since then can skip the check
// of the whole file (linear in its size: about a second for a million keys) and read keys on
// demand; any other start (the first of this build, after a crash, after anything else wrote the
// file) checks it in full, as before.
//
// The mark, `<store>.clean-close`, holds the file's identity and size and its change times as the
// file system reported them. The file system stamps times from a coarse clock, so a write just
// after the close could carry the very stamp the mark recorded; write_clean_close_mark() therefore
// returns only once the mark itself carries a later change time than the file (a few milliseconds
// at most), and a mark is trusted only when that holds. Any later write of the file then shows
// in its change time, which nobody can set back.
//
// Call order: an owner calls take_clean_close_mark() before it opens the file (the mark is gone
// from then on, so a crash leaves none) and write_clean_close_mark() once the file is closed and
// its log copied back. Neither throws; a mark that cannot be written or read just costs the next
// start its full check.
//
// The browser build neither writes nor trusts a mark: its file system (emscripten's MEMFS, saved
// to IndexedDB by IDBFS) numbers a file's identity afresh each time the page loads, stamps whole
// seconds only, and sets a file's times from IndexedDB when it loads it, so nothing there tells
// an unchanged file from another. Every start of the page checks the file in full, and a close
// leaves no mark there (it removes a stale one).
#include <filesystem>

namespace engine {

// `<store>.clean-close`.
std::filesystem::path clean_close_mark_path(const std::filesystem::path& store);

// True when the mark beside `store` vouches for the file as it is now (and no log beside it
// holds changes the file lacks). Removes the mark either way.
bool take_clean_close_mark(const std::filesystem::path& store);

// Leaves the mark for `store` as it is now. False when no trustworthy mark could be written
// (a log is still beside the file, the file system's clock did not move on in time, no room).
bool write_clean_close_mark(const std::filesystem::path& store);

}  // namespace engine
