/*
 * Owns a cmark-gfm syntax tree together with the list of extensions it was parsed with. Parsing
 * builds both, the editing methods change the tree in place, and rendering reads the two together,
 * so edits must come before the HTML is made. A separate recursive walk turns inline nodes into
 * plain text.
 */
#include "tools/pagegen/markdown_document.h"

#include <cmark-gfm-core-extensions.h>

#include <cstdlib>
#include <utility>

namespace pagegen {

MarkdownDocument MarkdownDocument::parse(std::string_view markdown) {
  // Fills cmark's registry, where the lookup below finds the table extension by name; without that
  // extension a pipe table parses as an ordinary paragraph.
  cmark_gfm_core_extensions_ensure_registered();
  cmark_parser* parser = cmark_parser_new(CMARK_OPT_DEFAULT);
  if (cmark_syntax_extension* table = cmark_find_syntax_extension("table"))
    cmark_parser_attach_syntax_extension(parser, table);
  cmark_parser_feed(parser, markdown.data(), markdown.size());
  cmark_node* root = cmark_parser_finish(parser);
  // The renderer needs the extensions the tree was made with; the list outlives the parser.
  cmark_llist* extensions = nullptr;
  cmark_mem* mem = cmark_get_default_mem_allocator();
  // The parser's own list goes with cmark_parser_free, so its entries are copied into a new list
  // first.
  for (cmark_llist* e = cmark_parser_get_syntax_extensions(parser); e; e = e->next)
    extensions = cmark_llist_append(mem, extensions, e->data);
  cmark_parser_free(parser);
  return MarkdownDocument(root, extensions);
}

MarkdownDocument::MarkdownDocument(MarkdownDocument&& other) noexcept
    : root_(std::exchange(other.root_, nullptr)), extensions_(std::exchange(other.extensions_, nullptr)) {}

MarkdownDocument::~MarkdownDocument() {
  // Both pointers are null after a move, so a moved-from object frees nothing.
  if (root_) cmark_node_free(root_);
  if (extensions_) cmark_llist_free(cmark_get_default_mem_allocator(), extensions_);
}

std::string MarkdownDocument::take_title() {
  cmark_node* first = cmark_node_first_child(root_);
  if (!first || cmark_node_get_type(first) != CMARK_NODE_HEADING || cmark_node_get_heading_level(first) != 1)
    return {};
  std::string title = inline_text(first);
  cmark_node_unlink(first);
  cmark_node_free(first);
  return title;
}

void MarkdownDocument::demote_headings(int levels) {
  for (cmark_node* n = cmark_node_first_child(root_); n; n = cmark_node_next(n))
    if (cmark_node_get_type(n) == CMARK_NODE_HEADING) {
      const int level = cmark_node_get_heading_level(n) + levels;
      cmark_node_set_heading_level(n, level > 6 ? 6 : level);
    }
}

void MarkdownDocument::append(MarkdownDocument& other) {
  // Unlinking the first child makes the next one first, so the loop ends when other is empty. It
  // must be a different document, or its children would never run out.
  while (cmark_node* n = cmark_node_first_child(other.root_)) {
    cmark_node_unlink(n);
    cmark_node_append_child(root_, n);
  }
}

std::string MarkdownDocument::html() const {
  char* rendered = cmark_render_html(root_, CMARK_OPT_DEFAULT, extensions_);
  std::string out(rendered ? rendered : "");
  std::free(rendered);
  return out;
}

std::string inline_text(cmark_node* node) {
  std::string out;
  for (cmark_node* n = cmark_node_first_child(node); n; n = cmark_node_next(n)) {
    switch (cmark_node_get_type(n)) {
      case CMARK_NODE_TEXT:
      case CMARK_NODE_CODE:
        out += cmark_node_get_literal(n);
        break;
      case CMARK_NODE_SOFTBREAK:
      case CMARK_NODE_LINEBREAK:
        out += ' ';
        break;
      case CMARK_NODE_LINK: {
        const std::string text = inline_text(n);
        const char* url = cmark_node_get_url(n);
        out += text;
        // An e-mail autolink has a mailto: address but shows its text without the prefix, so that
        // form counts as equal too.
        if (url && *url && text != url && "mailto:" + text != url) out += std::string(" (") + url + ")";
        break;
      }
      default:
        out += inline_text(n);  // emphasis, strong, strikethrough: their text
        break;
    }
  }
  return out;
}

}  // namespace pagegen
