#pragma once
// Splitting a line of text into its fields, as the services' text formats need (native replies
// separated by "|", permission rows by tabs): every separator ends a field, so "a||b" has an empty
// middle field and text without a separator is one field. The views point into `text`.
#include <string_view>
#include <vector>

namespace wordwheel {

std::vector<std::string_view> SplitFields(std::string_view text, char separator);

}  // namespace wordwheel
