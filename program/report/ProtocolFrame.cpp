// The frame of every report page: head, style sheet, page header, page break, table start,
// cell tags and the end of the document.
#include <algorithm>
#include <string>

#include "report/HtmlConstants.h"
#include "report/Protocol.h"
#include "report/ReportStream.h"

using namespace html;

namespace {

// Font family of the page; the Polish report language gets Courier.
std::string FontFamily(int language) { return language == 3 ? "Courier" : "'Arial',sans-serif"; }

// "; text-align:left" … for the alignment codes 0 to 2; nothing for 3 (the browser's).
std::string AlignSuffix(int align) {
  switch (align) {
    case Protocol::kAlignLeft: return "; text-align:left";
    case Protocol::kAlignCenter: return "; text-align:center";
    case Protocol::kAlignRight: return "; text-align:right";
    default: return "";
  }
}

// The description's user line breaks (backslash, n) as one blank.
std::string DescriptionLine(std::string text, const char* replacement) {
  // The search resumes just past the inserted text, so a replacement is never scanned again. For
  // example, "Wall\nA1" with " " finds the pair at index 4, replaces it, moves on to index 5,
  // finds nothing more and returns "Wall A1".
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    text.replace(at, 2, replacement);
    at += std::char_traits<char>::length(replacement);
  }
  return text;
}

// Codes 1, 2 and 3 give left, center and right. Any other code, 0 included, writes no align
// attribute, so the cell follows the style sheet.
std::string CellTag(const char* name, int align, int colspan) {
  std::string tag = std::string("<") + name;
  if (align == 1) tag += " align=\"left\"";
  else if (align == 2) tag += " align=\"center\"";
  else if (align == 3) tag += " align=\"right\"";
  return tag + " colspan=\"" + std::to_string(colspan) + "\">";
}

// This streaming form maps codes differently from CellTag: 1 is center, 2 is right, and every
// other value is left. It always writes an align attribute and the colspan.
void WriteCellTag(ReportStream& s, const char* name, int align, int colspan) {
  const char* word = align == 1 ? "center" : align == 2 ? "right" : "left";
  s << "<" << name << " align=\"" << word << "\" colspan=\"";
  s.Int(colspan) << "\">";
}

}  // namespace

// The Make forms return the tag as a string for callers that build text. The Write forms put it
// straight into the stream, each with its own align mapping from above.
std::string MakeThTag(int align, int colspan) { return CellTag("th", align, colspan); }
std::string MakeTdTag(int align, int colspan) { return CellTag("td", align, colspan); }
void WriteThTag(ReportStream& s, int align, int colspan) { WriteCellTag(s, "th", align, colspan); }
void WriteTdTag(ReportStream& s, int align, int colspan) { WriteCellTag(s, "td", align, colspan); }

// Writes in a fixed order: doctype, title, style sheet, body with basefont, page header, then the
// optional description. It appends to Buffer, so it must come before any check is written.
void Protocol::WriteHtmlHead(const ReportContext& c) {
  if (!Document) return;
  ReportStream s(c);
  s << kDoctype << kCrLf << kCrLf << "<html>" << kCrLf
    << "<head>" << kCrLf << kCrLf << "<title>" << HtmlEscape(c.Page.Element) << "</title>" << kCrLf;
  WriteStyleSheet(s);
  s << "</head>" << kCrLf << "<body>" << kCrLf;
  // Language 3 gets no face attribute; its Courier family comes only from the style sheet rules.
  if (c.Language == 3)
    s << "<basefont size=\"2\" />" << kCrLf;
  else
    s << "<basefont size=\"2\" face=\"" << FontFamily(c.Language) << "\" />" << kCrLf;
  WritePageHeader(s);
  s << kCrLf;
  // An empty description writes nothing. Otherwise its line breaks become blanks before escaping,
  // so it shows as one line at the Text point size.
  if (!c.Page.Description.empty()) {
    s << "<span style=\"font-size:";
    s.Int(Text) << "pt\">" << kCrLf << HtmlEscape(DescriptionLine(c.Page.Description, " ")) << kCrLf << "</span>"
                << kBr << kCrLf;
  }
  Buffer += s.Text();
}

void Protocol::WriteStyleSheet(ReportStream& s) const {
  if (!Document) return;
  const ReportContext& c = s.Context();
  const bool word = c.WordMode;
  const std::string font = FontFamily(c.Language);
  // The same grey or black is used for every framed table and cell, and for the plain ones too
  // unless Word mode without borders turns them white.
  const char* colour = BlackBorder ? "000000" : "646464";
  const std::string border = std::string("#") + colour;
  // Word shows the plain tables without borders unless the user asked for them.
  const std::string plainColour = word && BorderSize <= 0 ? "#FFFFFF" : border;
  s << "<style type=\"text/css\">" << kCrLf;
  if (CssPageMargins) {
    // Centimetres with a point whatever the report language: CSS knows no other.
    s << "@page { margin-left: " << CssCentimetres(c.Page.MarginLeft) << "cm; margin-right: "
      << CssCentimetres(c.Page.MarginRight) << "cm; margin-top: " << CssCentimetres(c.Page.MarginTop)
      << "cm; margin-bottom: " << CssCentimetres(c.Page.MarginBottom) << "cm; }" << kCrLf;
  }
  s << "table { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:";
  // Word mode ignores BorderSize: plain tables get 0 px and frm tables 1 px. Otherwise frm tables
  // get at least 1 px, so BorderSize 0 gives plain 0 px and frm 1 px.
  s.Int(word ? 0 : BorderSize) << "px; padding:1px 1px 1px 1px; border-color:" << plainColour << "; }" << kCrLf;
  s << "table.frm { width:100%; border-style:solid; border-collapse:collapse; empty-cells:show; border-width:";
  s.Int(word ? 1 : std::max(1, BorderSize)) << "px; padding:1px 1px 1px 1px; border-color:" << border << "; }"
                                            << kCrLf;
  if (BorderSize > 0) s << "thead { display:table-header-group; }" << kCrLf;
  // Both calls write the same colour text. For td, "#646464" becomes "646464" after a piece that
  // already ends in "border-color:#".
  const auto cellRules = [&](const char* name, int align, bool hashSplit) {
    // hashSplit: the td rules write the "#" with the piece before the colour.
    const std::string plain = hashSplit ? plainColour.substr(1) : plainColour;
    const std::string framed = hashSplit ? border.substr(1) : border;
    const char* piece = hashSplit ? "px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:#"
                                  : "px; padding:1px 1px 1px 1px; margin-bottom:0px; border-color:";
    s << name << " { border-style:solid; border-width:";
    // CellSpacing sets the cell border width here, with the same Word mode and minimum-of-1 rule
    // for frm cells as the tables use.
    s.Int(word ? 0 : CellSpacing) << piece << plain << AlignSuffix(align) << "; }" << kCrLf;
    s << name << ".frm { border-style:solid; border-width:";
    s.Int(word ? 1 : std::max(1, CellSpacing)) << piece << framed << AlignSuffix(align) << "; }" << kCrLf;
  };
  cellRules("th", THPos, false);
  cellRules("td", TDPos, true);
  // With PageBreak set, every h4 starts a new page.
  s << "h4 {" << (PageBreak ? "page-break-before:always; " : "") << "font-size:";
  s.Int(H4) << "pt; font-weight: bold; font-family: " << font << "; }" << kCrLf;
  // A heading stays with what follows it, and a table with its heading row, on one page.
  s << "h5 { font-size: ";
  s.Int(H5) << "pt; font-weight: bold; font-family: " << font << "; " << "background-color: #d0d4dd; "
            << "page-break-after:avoid; break-after:avoid; }" << kCrLf;
  s << "table, tr { page-break-inside:avoid; break-inside:avoid; }" << kCrLf;
  s << "p { font-size: ";
  s.Int(Text) << "pt; font-family:" << font << "; }" << kCrLf;
  s << "p2 { font-size: ";
  s.Int(2) << "pt; font-family:" << font << "; }" << kCrLf;
  s << "th { font-size:";
  s.Int(TableHeader) << "pt; font-family:" << font << "; " << " }" << kCrLf;
  s << "td { font-size:";
  s.Int(TableData) << "pt; font-family:" << font << "; }" << kCrLf;
  s << "caption { font-size:";
  s.Int(Caption) << "pt; font-weight:bold; font-family:" << font << "; }" << kCrLf;
  s << "sym {font-family:symbol}" << kCrLf << "</style>" << kCrLf;
}

void Protocol::WritePageHeader(ReportStream& s) const {
  if (!Document) return;
  const ReportContext& c = s.Context();
  // Two unframed tables: first the program and version line, the engineer and the contact beside
  // the logo, then the project and element names under a rule.
  s << TableStart(c, false) << kCrLf << kTr << kCrLf << kTdLeft;
  s << "MONTAK\u00AE Design R " << c.VersionText;
  if (c.Beta) s << " Beta ";
  s << kBr << c.Text(26) << kColonBlank << HtmlEscape(c.Page.Engineer);
  s << kBr << c.Text(246) << kColonBlank << HtmlEscape(c.Page.Contact);
  s << kTdEnd << kCrLf << kTdRight;
  // The logo's copy beside the report, named relatively as the drawings are, so the page
  // shows it wherever its folder goes (the office suite takes it into its document).
  s << "<img src=\"" << PercentEncodePath(c.LogoPath) << "\" alt=\"\" width=\"64\" height=\"59\" />";
  s << kTdEnd << kTrEnd << kTableEnd << "<hr style = \"color:#D0D4DD; height:3px; \">" << kCrLf;
  s << TableStart(c, false) << kCrLf << kTr << kCrLf;
  s << kTdLeft << c.Text(25) << kColonBlank << HtmlEscape(c.Page.Project) << kTdEnd;
  s << kTdLeft << c.Text(18) << kColonBlank << HtmlEscape(c.Page.Element) << kTdEnd;
  s << kTrEnd << kTableEnd;
}

// Word mode breaks before a preformatted paragraph holding a 1 pt white dot; other modes break
// before a paragraph holding a blank. Both then repeat the page header, so each new page opens
// with it.
void Protocol::WritePageBreak(ReportStream& s) const {
  if (s.Context().WordMode)
    s << "<pre style=\"page-break-before:always\"><span style=\"font-size:1pt;color:white\">\u00B7<o:p></o:p></span></pre>";
  else
    s << "<p style=\"page-break-before:always\"> </p>";
  WritePageHeader(s);
}

// Office mode writes the borders as HTML attributes. A framed table gets at least 1 (BorderSize 0
// gives border="1") in the chosen colour, and an unframed one gets 0 in white. Other modes return
// the prepared tag constants.
std::string Protocol::TableStart(const ReportContext& c, bool framed) const {
  if (c.OfficeMode) {
    const int n = framed ? std::max(1, BorderSize) : 0;
    const std::string colour = n != 0 ? (BlackBorder ? "#000000" : "#646464") : "#FFFFFF";
    return std::string(kCrLf) + "<table width=\"100%\" border=\"" + std::to_string(n) + "\"" + " bordercolor=\"" +
           colour + "\" cellspacing=\"0\">" + kCrLf;
  }
  return framed ? kTableFramed : kTable;
}

// Writes without checking Document: a "bottom" anchor, then the closing body and html tags,
// appended to Buffer.
void Protocol::WriteDocumentEnd(const ReportContext& c) {
  ReportStream s(c);
  s << "<a name=\"bottom\"></a>" << kCrLf << "</body>" << kCrLf << "</html>" << kCrLf << kCrLf;
  Buffer += s.Text();
}
