// pagegen: bakes the game's readable pages from their sources into an assets folder.
//
//   pagegen OUT_DIR --licence LICENSE --notices THIRD-PARTY-NOTICES.md --privacy PRIVACY.md --template FILE
//
// Writes the licences (the game's own licence first, then the third-party notices with every
// licence text they carry) and the privacy page, each twice: OUT_DIR/data/NAME.txt is what the
// game's reading panel shows (page_lines.h), OUT_DIR/pages/NAME.html what a browser opens:
// the browser build serves them beside the game, the desktop opens the privacy page from its
// assets. Prints one line. Exits 1 when a source cannot be read or a page cannot be written, 2 on
// a bad command line.
#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "tools/pagegen/markdown_document.h"
#include "tools/pagegen/page_html.h"
#include "tools/pagegen/page_lines.h"

namespace {

std::optional<std::string> read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool write_file(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "pagegen: cannot write %s\n", path.string().c_str());
  return false;
}

// The two forms of one page; the number of game lines written, or nothing on failure.
std::optional<std::size_t> write_page(const std::filesystem::path& out_dir, const std::string& name,
                                      const std::string& title, const pagegen::MarkdownDocument& doc,
                                      const std::string& page_template) {
  const std::vector<std::string> lines = pagegen::page_lines(doc.root());
  const std::optional<std::string> html = pagegen::fill_template(page_template, title, doc.html());
  if (!html) {
    std::fprintf(stderr, "pagegen: the template has no {{body}}\n");
    return std::nullopt;
  }
  if (!write_file(out_dir / "data" / (name + ".txt"), pagegen::page_text(lines)) ||
      !write_file(out_dir / "pages" / (name + ".html"), *html))
    return std::nullopt;
  return lines.size();
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli{"bakes the licences and privacy pages the game shows and serves"};
  std::string out_dir, licence_file, notices_file, privacy_file, template_file;
  cli.add_option("OUT_DIR", out_dir, "the assets folder the pages go to (the build's assets)")->required();
  cli.add_option("--licence", licence_file, "the game's own licence, plain text")->required();
  cli.add_option("--notices", notices_file, "the third-party notices, Markdown")->required();
  cli.add_option("--privacy", privacy_file, "the privacy page, Markdown opening with its title")->required();
  cli.add_option("--template", template_file, "the HTML page the pages are put in")->required();
  CLI11_PARSE(cli, argc, argv);

  const auto licence = read_file(licence_file);
  const auto notices = read_file(notices_file);
  const auto privacy = read_file(privacy_file);
  const auto page_template = read_file(template_file);
  for (const auto& [text, path] : {std::pair{&licence, &licence_file}, std::pair{&notices, &notices_file},
                                   std::pair{&privacy, &privacy_file}, std::pair{&page_template, &template_file}})
    if (!*text) {
      std::fprintf(stderr, "pagegen: cannot read %s\n", path->c_str());
      return 1;
    }
  std::error_code error;
  for (const char* folder : {"data", "pages"}) std::filesystem::create_directories(std::filesystem::path(out_dir) / folder, error);

  // The game's own licence first, as preformatted text under its name; then the notices, one level
  // down, so the page's title stands above both.
  std::string licence_text = *licence;
  while (!licence_text.empty() && std::isspace(static_cast<unsigned char>(licence_text.back()))) licence_text.pop_back();
  pagegen::MarkdownDocument licences =
      pagegen::MarkdownDocument::parse("## Wordwheel\n\n```\n" + licence_text + "\n```\n");
  pagegen::MarkdownDocument third_party = pagegen::MarkdownDocument::parse(*notices);
  third_party.demote_headings(1);
  licences.append(third_party);
  pagegen::MarkdownDocument privacy_page = pagegen::MarkdownDocument::parse(*privacy);
  std::string privacy_title = privacy_page.take_title();
  if (privacy_title.empty()) privacy_title = "Privacy";

  const auto licence_lines = write_page(out_dir, "licences", "Licences", licences, *page_template);
  const auto privacy_lines = write_page(out_dir, "privacy", privacy_title, privacy_page, *page_template);
  if (!licence_lines || !privacy_lines) return 1;
  std::printf("pagegen: licences (%zu blocks) and privacy (%zu blocks) in %s\n", *licence_lines, *privacy_lines,
              out_dir.c_str());
  return 0;
}
