#pragma once
// MarkdownDocument: one Markdown text parsed by cmark-gfm (CommonMark with GitHub's tables), owned
// for as long as the object lives. The page makers walk its tree (root()) and render it as HTML.
//
//   MarkdownDocument doc = MarkdownDocument::parse(text);
//   std::string title = doc.take_title();   // "Privacy" from a leading "# Privacy"
//   std::string body = doc.html();
#include <cmark-gfm.h>

#include <string>
#include <string_view>

namespace pagegen {

class MarkdownDocument {
 public:
  static MarkdownDocument parse(std::string_view markdown);
  MarkdownDocument(MarkdownDocument&& other) noexcept;
  MarkdownDocument& operator=(MarkdownDocument&&) = delete;
  MarkdownDocument(const MarkdownDocument&) = delete;
  ~MarkdownDocument();

  cmark_node* root() const { return root_; }
  // The text of a level-1 heading that opens the document, taken out of it; empty when the
  // document opens otherwise (and nothing is taken).
  std::string take_title();
  // Every heading `levels` deeper (at most level 6): a document placed under another's heading.
  void demote_headings(int levels);
  // Moves every block of `other` to the end of this document.
  void append(MarkdownDocument& other);
  // The document as HTML; raw HTML in the source is left out (the sources are ours, but a page
  // never needs it).
  std::string html() const;

 private:
  MarkdownDocument(cmark_node* root, cmark_llist* extensions) : root_(root), extensions_(extensions) {}
  cmark_node* root_;
  cmark_llist* extensions_;
};

// The plain text of an inline run (a heading, a paragraph, a table cell): code spans as their
// text, a link as its text followed by its address in brackets where the two differ, line breaks
// as spaces.
std::string inline_text(cmark_node* node);

}  // namespace pagegen
