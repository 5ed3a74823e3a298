/*
 * Builds a finished page by cutting the template at its first body marker, filling the title into
 * both halves and joining them round the body. The title is escaped here; the body must already be
 * HTML, as it goes in unchanged.
 */
#include "tools/pagegen/page_html.h"

namespace pagegen {
namespace {

// The search resumes after the inserted text, so a title that itself contains the marker is not
// replaced again without end.
void replace_all(std::string& text, std::string_view what, std::string_view with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string escape_html(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<std::string> fill_template(std::string_view page_template, std::string_view title,
                                         std::string_view body_html) {
  std::string page(page_template);
  const std::size_t body_at = page.find("{{body}}");
  if (body_at == std::string::npos) return std::nullopt;
  // The body goes in last, so a "{{title}}" written in the page's own text stays as it is.
  std::string head = page.substr(0, body_at), tail = page.substr(body_at + 8);
  const std::string escaped = escape_html(title);
  replace_all(head, "{{title}}", escaped);
  replace_all(tail, "{{title}}", escaped);
  return head + std::string(body_html) + tail;
}

}  // namespace pagegen
