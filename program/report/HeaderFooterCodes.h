#pragma once
// The header and footer lines of the report's print page setup (BrowserPageSetup) made into
// the texts of one page.
#include <string>
#include <string_view>

// What the codes stand for on every page of one print job.
struct HeaderFooterFields {
  std::string WindowTitle;  // &w: the title of the report page
  std::string Url;          // &u: the address of the report (its file URI)
  std::string Date;         // &d: the date of the print
};

// One line split into its three alignments.
struct HeaderFooterLine {
  std::string Left;
  std::string Centre;
  std::string Right;
  bool operator==(const HeaderFooterLine&) const = default;
};

// The line of codes for page `page` of `pageCount`. "&w", "&u", "&d" give the fields, "&p"
// the page number, "&P" the page count, "&&" one "&". "&b" moves to the next part: text
// before the first "&b" is left-aligned; with one "&b" the rest is right-aligned; with two
// the text between them is centred and the rest right-aligned; further "&b" are dropped. Any
// other code, and a lone "&" at the end, stays as written.
HeaderFooterLine ExpandHeaderFooter(std::string_view codes, const HeaderFooterFields& fields, int page, int pageCount);
// A user's text as a part of a line of codes: every "&" written "&&", so that a text such as
// "Smith & Partners" prints as written and never becomes a code.
std::string EscapeHeaderFooterText(std::string_view text);
