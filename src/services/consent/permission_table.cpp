/*
 * Turns the table's text into rows of three strings. The text is cut into views, and Clean copies
 * the fields that are kept, so the rows do not depend on the input staying alive.
 */
#include "src/services/consent/permission_table.h"

#include "src/services/text_fields.h"

namespace wordwheel {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string Clean(std::string_view field) {
  while (!field.empty() && field.front() == '"') field.remove_prefix(1);
  while (!field.empty() && field.back() == '"') field.remove_suffix(1);
  std::string text;
  text.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    // A backslash that is the field's last character has nothing after it and is kept as it is.
    if (field[i] == '\\' && i + 1 < field.size() && field[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += field[i];
    }
  }
  return text;
}

}  // namespace

std::vector<PermissionRowTexts> ParsePermissionTable(std::string_view text) {
  std::vector<PermissionRowTexts> rows;
  for (std::string_view line : SplitFields(Trim(text), '\n')) {
    const std::vector<std::string_view> fields = SplitFields(Trim(line), '\t');
    // Trim also strips tabs at the line's ends, so a line whose third field is empty is left with
    // two and skipped.
    if (fields.size() < 3) continue;
    rows.push_back({Clean(fields[0]), Clean(fields[1]), Clean(fields[2])});
  }
  return rows;
}

}  // namespace wordwheel
