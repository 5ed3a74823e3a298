#pragma once
// A page as a browser shows it: the template (page_template.html) with "{{title}}" replaced by the
// page's title, escaped, and "{{body}}" by the page's HTML. A template without "{{body}}" gives
// nothing: the build stops there rather than ship an empty page.
#include <optional>
#include <string>
#include <string_view>

namespace pagegen {

std::optional<std::string> fill_template(std::string_view page_template, std::string_view title, std::string_view body_html);

std::string escape_html(std::string_view text);

}  // namespace pagegen
