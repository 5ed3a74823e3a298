/*
 * Feeds find_request_error a table of requests and checks that it returns an empty string for a
 * sound one and otherwise names the faulty part.
 */
#include "engine/net/http_request.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(HttpRequestCheck, NamesWhatIsWrongWithARequest) {
  const std::string url = "http://127.0.0.1/receive/rest/event";
  struct Case {
    const char* what;
    HttpRequest request;
    const char* error_part;  // "" when the request is fine
  };
  // The NUL header value is written as two adjacent literals because "\02" would be read as a
  // single octal escape; the length 3 then keeps '1', NUL and '2'. An empty header value is
  // allowed, an empty header name is not.
  const std::vector<Case> cases{
      {"a plain get", {"GET", url}, ""},
      {"a post with headers",
       {"POST", url, {{"Content-Type", "application/json"}, {"X-Empty", ""}}, "{}"},
       ""},
      {"no method", {"", url}, "method"},
      {"a method with a line break", {"GET\r\nX: 1", url}, "method"},
      {"no url", {"GET", ""}, "no URL"},
      {"a url with a line break", {"GET", url + "\n"}, "line break or NUL in the URL"},
      {"a header name with a colon", {"GET", url, {{"X-A:", "1"}}}, "header name"},
      {"an empty header name", {"GET", url, {{"", "1"}}}, "header name"},
      {"a header value with a NUL",
       {"GET",
        url,
        {{"X-A", std::string("1\0"
                             "2",
                             3)}}},
       "X-A"},
      {"a zero connect timeout", {"GET", url, {}, {}, 0.0f, 5.0f}, "timeouts"},
      {"a negative total timeout", {"GET", url, {}, {}, 1.0f, -1.0f}, "timeouts"},
      {"an endless total timeout", {"GET", url, {}, {}, 1.0f, INFINITY}, "timeouts"},
  };
  for (const Case& c : cases) {
    const std::string error = find_request_error(c.request);
    // Sound requests need an exact comparison: searching for an empty string succeeds in any text,
    // so the check below would accept every error.
    if (*c.error_part == '\0') {
      EXPECT_EQ(error, "") << c.what;
    } else {
      EXPECT_NE(error.find(c.error_part), std::string::npos) << c.what << ": " << error;
    }
  }
}

}  // namespace
}  // namespace engine
