/*
 * Cuts text at each separator by scanning forward, so the result holds one more field than there
 * are separators and is never empty.
 */
#include "src/services/text_fields.h"

namespace wordwheel {

std::vector<std::string_view> SplitFields(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  std::size_t begin = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, begin)) {
    fields.push_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
  fields.push_back(text.substr(begin));
  return fields;
}

}  // namespace wordwheel
