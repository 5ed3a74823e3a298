// The browser build's floating-point <charconv> (web/compat/charconv) checked where it is used: built
// with emcc and run by node (scripts/web-smoke.sh). Prints "charconv check: FAILED ..." per broken
// case and exits 1 if any; the desktop's standard library is the reference for every expected value.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace {

int failures = 0;

void fail(const std::string& what) {
  ++failures;
  std::printf("charconv check: FAILED %s\n", what.c_str());
}

template <class Float>
void expect_shortest(Float value, const char* text) {
  char out[64];
  const auto r = std::to_chars(out, out + sizeof out, value);
  const std::string got(out, r.ptr);
  if (r.ec != std::errc() || got != text) fail("to_chars gave '" + got + "', not '" + text + "'");
}

struct ParseCase {
  const char* text;
  std::errc error;
  std::size_t consumed;
  double value;  // when it parses; NaN compares as "is NaN"
};

}  // namespace

int main() {
  // Shortest texts that read back as the same value, as the standard's to_chars gives them.
  expect_shortest(0.1f, "0.1");
  expect_shortest(1.0f / 3.0f, "0.33333334");
  expect_shortest(16777216.0f, "16777216");
  expect_shortest(1e-45f, "1e-45");
  expect_shortest(0.1, "0.1");
  expect_shortest(1.0 / 3.0, "0.3333333333333333");
  expect_shortest(-2.5, "-2.5");
  char tiny[3];
  if (std::to_chars(tiny, tiny + sizeof tiny, 0.3333f).ec != std::errc::value_too_large)
    fail("to_chars into too small a buffer does not say value_too_large");

  const ParseCase cases[] = {
      {"2.5", std::errc(), 3, 2.5},
      {"2.5x", std::errc(), 3, 2.5},  // stops at the first character that is not part of the number
      {"-0.125", std::errc(), 6, -0.125},
      {"1e3", std::errc(), 3, 1000.0},
      {"0x10", std::errc(), 1, 0.0},  // decimal only: reads the 0
      {"inf", std::errc(), 3, std::numeric_limits<double>::infinity()},
      {"nan", std::errc(), 3, std::numeric_limits<double>::quiet_NaN()},
      {"+1", std::errc::invalid_argument, 0, 0},
      {" 1", std::errc::invalid_argument, 0, 0},
      {"", std::errc::invalid_argument, 0, 0},
      {"x", std::errc::invalid_argument, 0, 0},
      {"1e999", std::errc::result_out_of_range, 5, 0},
  };
  for (const ParseCase& c : cases) {
    double value = 42.0;  // untouched on failure
    const char* end = c.text + std::strlen(c.text);
    const auto r = std::from_chars(c.text, end, value);
    const std::string name = std::string("from_chars(\"") + c.text + "\")";
    if (r.ec != c.error) fail(name + ": wrong error");
    if (r.ec == std::errc() && static_cast<std::size_t>(r.ptr - c.text) != c.consumed)
      fail(name + ": stopped at the wrong place");
    if (r.ec == std::errc::invalid_argument && r.ptr != c.text)
      fail(name + ": an invalid text must leave ptr at its start");
    const bool same = std::isnan(c.value) ? std::isnan(value) : value == c.value;
    if (r.ec == std::errc() && !same) fail(name + ": wrong value");
    if (r.ec != std::errc() && value != 42.0) fail(name + ": the value changed on failure");
  }
  float small = 7.0f;
  const char big[] = "1e40";  // fits a double, not a float
  if (std::from_chars(big, big + 4, small).ec != std::errc::result_out_of_range || small != 7.0f)
    fail("from_chars(\"1e40\") into a float is not out of range");
  float third = 0;
  const char text[] = "0.33333334";
  if (std::from_chars(text, text + 10, third).ec != std::errc() || third != 1.0f / 3.0f)
    fail("from_chars of a float's shortest text does not give the float back");

  std::printf("charconv check: done, %d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
