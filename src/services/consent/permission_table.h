#pragma once
// The consent dialog's table of permissions: plain text, one row per line, three fields separated
// by tabs (what is used, by whom, what for). The whole text is trimmed, split at line feeds; each
// line is trimmed and split at tabs; a line with fewer than three fields is skipped, extra fields
// are ignored. Each field loses the double quotes at its start and end, and every backslash
// followed by "n" becomes a line feed (a spreadsheet's export of a multi-line cell).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wordwheel {

using PermissionRowTexts = std::array<std::string, 3>;

std::vector<PermissionRowTexts> ParsePermissionTable(std::string_view text);

}  // namespace wordwheel
