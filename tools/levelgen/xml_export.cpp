/*
 * Turns a tab-separated level file into indented UTF-8 XML, with one element for each record in
 * the chosen chapters. A record is checked before its chapter is compared, so a malformed line
 * stops the export even when its chapter would have been left out.
 */
#include "tools/levelgen/xml_export.h"

#include <pugixml.hpp>

#include <sstream>
#include <stdexcept>

#include "tools/levelgen/check_records.h"
#include "tools/levelgen/level_record.h"

namespace levelgen {

std::string level_file_to_xml(const std::filesystem::path& level_file, ChapterRange chapters) {
  const auto lines = read_numbered_lines(level_file);
  if (!lines) throw std::runtime_error(level_file.string() + ": cannot be read");
  pugi::xml_document doc;
  pugi::xml_node objects = doc.append_child("objects");
  for (const NumberedLine& line : *lines) {
    std::string_view text(line.text);
    while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.empty()) continue;
    const auto fields = split(text, '\t');
    const auto id = parse_level_id(fields[0]);
    if (fields.size() < 3 || !id)
      throw std::runtime_error(level_file.string() + ":" + std::to_string(line.number) +
                               ": not a level record (id, letters and answers separated by tabs)");
    // Both ends belong to the range: 2 to 3 keeps chapters 2 and 3.
    if (id->chapter < chapters.first || id->chapter > chapters.last) continue;
    pugi::xml_node level = objects.append_child("level");
    // The temporary string supplies the null-terminated text; pugixml copies it into the document.
    level.append_attribute("id") = std::string(fields[0]).c_str();
    level.append_attribute("letters") = std::string(fields[1]).c_str();
    level.append_attribute("answers") = std::string(fields[2]).c_str();
  }
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

}  // namespace levelgen
