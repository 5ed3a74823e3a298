// Fuzzes the consent dialog's permission table (GDPRPermissions.txt) with any text. A row comes
// only from a line with three fields, so there are never more rows than lines; a cleaned field
// never starts or ends with a quote and holds no "\n" escape any more.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_check.h"
#include "src/services/consent/permission_table.h"

using namespace wordwheel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::AsText(data, size);
  const std::vector<PermissionRowTexts> rows = ParsePermissionTable(text);
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  FUZZ_CHECK(rows.size() <= lines);
  for (const PermissionRowTexts& row : rows) {
    for (const std::string& field : row) {
      FUZZ_CHECK(field.size() <= text.size());
      if (!field.empty()) FUZZ_CHECK(field.front() != '"' && field.back() != '"');
      FUZZ_CHECK(field.find('\t') == std::string::npos);
      FUZZ_CHECK(field.find("\\n") == std::string::npos);
    }
  }
  return 0;
}
