/*
 * Matches an address by its leading characters alone; the rest goes unchecked.
 */
#include "engine/net/browser.h"

#include <cctype>
#include <string>

namespace engine {

bool is_web_address(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (url.size() <= scheme.size()) continue;
    bool same = true;
    // tolower is undefined for negative chars, hence the cast.
    for (std::size_t i = 0; i < scheme.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) same = false;
    if (same) return true;
  }
  return false;
}

}  // namespace engine
