/*
 * Turns an XML level list into LevelData records, from memory or from a file. The file reader
 * loads all the bytes and hands them to the text reader, which parses them, checks the root
 * element and then walks its children in document order. A problem with the whole text, or a level
 * beyond the limits, ends the reading with an error and no levels. Smaller problems add a warning
 * and the walk goes on.
 */
#include "tools/crossword/level_xml.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>

namespace crossword {
namespace {

struct TextPlace {
  long line = 1;
  long column = 1;
};

// pugixml reports byte offsets; a designer fixing the file wants lines.
TextPlace place_of(std::string_view text, std::ptrdiff_t offset) {
  TextPlace place;
  const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text)));
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++place.line;
      place.column = 1;
    } else {
      ++place.column;
    }
  }
  return place;
}

// Why the layout would refuse `level`, or empty when it is within the limits.
std::string beyond_limits(const LevelData& level) {
  // The count is tested before the lengths, and only the first breach found is reported.
  if (level.answers.size() > kMaxAnswers) {
    return "<level> has " + std::to_string(level.answers.size()) + " answers, more than the " +
           std::to_string(kMaxAnswers) + " a board holds";
  }
  for (const std::string& answer : level.answers) {
    // The length is in bytes, and the quoted part is cut at 40 of them so that a huge answer
    // cannot flood the message.
    if (answer.size() > kMaxAnswerLetters) {
      return "<level> has an answer of " + std::to_string(answer.size()) + " letters (\"" + answer.substr(0, 40) +
             "...\"), more than the " + std::to_string(kMaxAnswerLetters) + " the layout takes";
    }
  }
  return {};
}

}  // namespace

LevelList read_levels_xml(std::string_view xml_text, std::string_view source_name) {
  LevelList list;
  const std::string source(source_name);
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml_text.data(), xml_text.size());
  if (!parsed) {
    const TextPlace at = place_of(xml_text, parsed.offset);
    list.error = source + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) +
                 ": not well-formed XML: " + parsed.description();
    return list;
  }
  const pugi::xml_node root = doc.document_element();
  // A null node's name() is an empty string, so strcmp() needs no separate null check here.
  if (std::strcmp(root.name(), "objects") != 0) {
    list.error = source + ": the root element must be <objects>, not " +
                 (root ? "<" + std::string(root.name()) + ">" : std::string("missing"));
    return list;
  }
  for (pugi::xml_node child : root.children()) {
    // Text between elements is a node too; it is passed over without a warning.
    if (child.type() != pugi::node_element) continue;
    const std::string where =
        source + ":" + std::to_string(place_of(xml_text, child.offset_debug()).line) + ": ";
    if (std::strcmp(child.name(), "level") != 0) {
      list.warnings.push_back(where + "skipped <" + std::string(child.name()) +
                              ">, only <level> elements are read");
      continue;
    }
    for (const char* attribute : {"id", "letters", "answers"}) {
      if (!child.attribute(attribute)) {
        list.warnings.push_back(where + "<level> has no \"" + attribute + "\" attribute; read as empty");
      }
    }
    // value() of an absent attribute is "", which gives no answers and one '\0' letter.
    LevelData level(child.attribute("id").value(), child.attribute("letters").value(),
                    child.attribute("answers").value());
    // The error goes out in a fresh list, which drops the levels and warnings gathered so far.
    if (std::string why = beyond_limits(level); !why.empty()) {
      LevelList refused;
      refused.error = where + why;
      return refused;
    }
    list.levels.push_back(std::move(level));
  }
  return list;
}

LevelList read_levels_file(const std::filesystem::path& path) {
  std::error_code ignored;
  // Some platforms let a directory be opened as a stream, so it is ruled out first. With an
  // error_code this call returns false instead of throwing, and a path that does not exist is left
  // for the open below to report.
  if (std::filesystem::is_directory(path, ignored)) {
    LevelList list;
    list.error = path.string() + ": cannot open: it is a directory";
    return list;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    LevelList list;
    list.error = path.string() + ": cannot open: " + std::strerror(errno);
    return list;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    LevelList list;
    list.error = path.string() + ": cannot read: " + std::strerror(errno);
    return list;
  }
  // The view points into text's buffer, which lives until the call returns; the resulting levels
  // own their strings.
  return read_levels_xml(text.view(), path.string());
}

}  // namespace crossword
