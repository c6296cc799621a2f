// Header and footer codes expanded for one page.
#include <gtest/gtest.h>

#include "report/HeaderFooterCodes.h"

// Each case expands its codes for page 3 of 7: "&b" moves on to the next part (left, centre,
// right), "&&" prints one "&", and an unknown code or a trailing "&" is kept as written.
TEST(HeaderFooterCodes, Expand) {
  // In field order: window title for "&w", URL for "&u", date for "&d".
  const HeaderFooterFields fields{"Wall A", "file:///home/a/Wall%20A.htm", "13.12.2026"};
  struct Case {
    const char* name;
    const char* codes;
    HeaderFooterLine line;
  };
  // "a&bb&bc&bd" gives a, b, cd: a third "&b" has no part to move to, so its text joins the right
  // part.
  const Case cases[] = {
      {"empty", "", {"", "", ""}},
      {"plain text left", "Firm", {"Firm", "", ""}},
      {"default header", "&w&b&p/&P", {"Wall A", "", "3/7"}},
      {"default footer", "&d&b&u", {"13.12.2026", "", "file:///home/a/Wall%20A.htm"}},
      {"two jumps centre", "L&bC&bR", {"L", "C", "R"}},
      {"centre only", "&b&p&b", {"", "3", ""}},
      {"right only", "&bPage &p of &P", {"", "", "Page 3 of 7"}},
      {"third jump dropped", "a&bb&bc&bd", {"a", "b", "cd"}},
      {"dot page", "&w.&p", {"Wall A.3", "", ""}},
      {"doubled ampersand", "Smith && Partners&b&&p", {"Smith & Partners", "", "&p"}},
      {"unknown code kept", "&x&t", {"&x&t", "", ""}},
      {"lone ampersand at end", "A&", {"A&", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExpandHeaderFooter(c.codes, fields, 3, 7), c.line);
  }
}

// A user's text made part of a line of codes prints as written.
TEST(HeaderFooterCodes, EscapedTextPrintsAsWritten) {
  const HeaderFooterFields fields{"T", "U", "D"};
  // Escaped text has no "&b" left, so each one comes back whole in the left part.
  for (const char* text : {"Smith & Partners", "&p&b&w", "&&", "no ampersand", "&"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ExpandHeaderFooter(EscapeHeaderFooterText(text), fields, 1, 2).Left, text);
  }
  EXPECT_EQ(EscapeHeaderFooterText("A&B"), "A&&B");
}
