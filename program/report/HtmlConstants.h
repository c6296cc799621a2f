/*
 * Holds as constants the fixed HTML text the report writers are built from: inline tags with their
 * end tags, separators, table and cell tags (plain or with class frm, aligned or empty), numeric
 * character references and check marks. Most table and cell tags carry a CR LF, so the written
 * source has one row or cell per line. Inline tags and separators carry none, so they add no blank
 * to running text. Nothing here escapes or checks the text put between the tags.
 */
#pragma once
// The HTML pieces every report writer is built from: inline tags, separators, table and
// cell tags with and without the class frm, character references and check marks.
#include <string_view>

namespace html {

// The DOCTYPE of HTML 4.0 Transitional, without the XML end " />" that parsers reject; its
// version stands as written in every report language.
inline constexpr std::string_view kDoctype = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">";

// Inline markup
inline constexpr const char* kB = "<b>";
inline constexpr const char* kBEnd = "</b>";
inline constexpr const char* kI = "<i>";
inline constexpr const char* kIEnd = "</i>";
inline constexpr const char* kU = "<u>";
inline constexpr const char* kUEnd = "</u>";
inline constexpr const char* kTt = "<tt>";
inline constexpr const char* kTtEnd = "</tt>";
inline constexpr const char* kSub = "<sub>";
inline constexpr const char* kSubEnd = "</sub>";
inline constexpr const char* kSup = "<sup>";
inline constexpr const char* kSupEnd = "</sup>";
inline constexpr const char* kUl = "<ul>";
inline constexpr const char* kUlEnd = "</ul>";
inline constexpr const char* kLi = "<li>";
inline constexpr const char* kLiEnd = "</li>";
// Closes kRed, the one span opened here.
inline constexpr const char* kSpanEnd = "</span>";
inline constexpr const char* kRed = "<span style=\"color:red\">";
// A line break inside running text; unlike the block tags below, it brings no CR LF of its own.
inline constexpr const char* kBr = "<br />";

// Separators
inline constexpr const char* kColon = ":";
// kColon followed by one blank, so a label and its value need no separate kBlank.
inline constexpr const char* kColonBlank = ": ";
inline constexpr const char* kBlank = " ";
inline constexpr const char* kTwoBlanks = "  ";
inline constexpr const char* kTab = "\t";
// CR LF, the same line end the table and cell tags below carry, so the HTML source keeps one kind
// of line end.
inline constexpr const char* kCrLf = "\r\n";

// Table frame
inline constexpr const char* kTable = "\r\n<table cellspacing=\"0\">\r\n";
// As kTable but with class frm; the class is set on each element, so cells meant to match use the
// Frm variants below.
inline constexpr const char* kTableFramed = "\r\n<table class=\"frm\" cellspacing=\"0\">\r\n";
inline constexpr const char* kTableEnd = "\r\n</table>\r\n";
inline constexpr const char* kTHead = "\r\n<thead>\r\n";
inline constexpr const char* kTHeadEnd = "\r\n</thead>\r\n";
inline constexpr const char* kTBody = "\r\n<tbody>\r\n";
inline constexpr const char* kTBodyEnd = "\r\n</tbody>\r\n";
inline constexpr const char* kTFoot = "\r\n<tfoot>\r\n";
inline constexpr const char* kTFootEnd = "\r\n</tfoot>\r\n";
inline constexpr const char* kTr = "\r\n<tr>\r\n";
inline constexpr const char* kTrEnd = "\r\n</tr>\r\n";
inline constexpr const char* kCaption = "\r\n<caption align=\"left\">\r\n";
inline constexpr const char* kCaptionEnd = "\r\n</caption>\r\n";
inline constexpr const char* kHr = "\r\n<hr />\r\n";

// Data cells
inline constexpr const char* kTd = "\r\n<td>";
// Each cell tag begins with CR LF, so the cells of a row sit one per source line, and the content
// follows the tag without a break.
inline constexpr const char* kTdLeft = "\r\n<td align=\"left\">";
inline constexpr const char* kTdCenter = "\r\n<td align=\"center\">";
inline constexpr const char* kTdRight = "\r\n<td align=\"right\">";
inline constexpr const char* kTdFrmLeft = "\r\n<td class=\"frm\" align=\"left\">";
inline constexpr const char* kTdFrmCenter = "\r\n<td class=\"frm\" align=\"center\">";
inline constexpr const char* kTdFrmRight = "\r\n<td class=\"frm\" align=\"right\">";
inline constexpr const char* kTdEnd = "\r\n</td>";
// A whole empty cell: the no-break space gives it content, and it needs no kTdEnd after it.
inline constexpr const char* kTdEmpty = "\r\n<td>&#160;</td>";
inline constexpr const char* kTdFrmEmpty = "\r\n<td class=\"frm\">&#160;</td>";

// Header cells
inline constexpr const char* kTh = "<th>";
// The header cells mirror the data cells: aligned, with class frm, and empty.
inline constexpr const char* kThLeft = "\r\n<th align=\"left\">";
inline constexpr const char* kThCenter = "\r\n<th align=\"center\">";
inline constexpr const char* kThRight = "\r\n<th align=\"right\">";
inline constexpr const char* kThFrmLeft = "\r\n<th class=\"frm\" align=\"left\">";
inline constexpr const char* kThFrmCenter = "\r\n<th class=\"frm\" align=\"center\">";
inline constexpr const char* kThFrmRight = "\r\n<th class=\"frm\" align=\"right\">";
inline constexpr const char* kThEnd = "\r\n</th>";
inline constexpr const char* kThEmpty = "\r\n<th>&#160;</th>";
inline constexpr const char* kThFrmEmpty = "\r\n<th class=\"frm\">&#160;</th>";

// Character references
inline constexpr const char* kNbsp = "&#160;";
// Greek letters are written as decimal numeric references, so the page needs no named entities and
// these constants stay ASCII.
inline constexpr const char* kAlpha = "&#945;";
inline constexpr const char* kBeta = "&#946;";
inline constexpr const char* kGamma = "&#947;";
inline constexpr const char* kDelta = "&#948;";
inline constexpr const char* kEpsilon = "&#949;";
inline constexpr const char* kZeta = "&#950;";
inline constexpr const char* kEta = "&#951;";
inline constexpr const char* kTheta = "&#952;";
inline constexpr const char* kIota = "&#953;";
inline constexpr const char* kKappa = "&#954;";
inline constexpr const char* kLambda = "&#955;";
inline constexpr const char* kMu = "&#956;";
inline constexpr const char* kNu = "&#957;";
inline constexpr const char* kXi = "&#958;";
inline constexpr const char* kPiRef = "&#960;";
inline constexpr const char* kRho = "&#961;";
inline constexpr const char* kSigma = "&#963;";
inline constexpr const char* kTau = "&#964;";
inline constexpr const char* kPhi = "&#966;";
inline constexpr const char* kPsi = "&#968;";
inline constexpr const char* kOmega = "&#969;";
// A second theta, with a code point distinct from kTheta's; choose between them by the glyph the
// formula needs.
inline constexpr const char* kThetaSym = "&#977;";
inline constexpr const char* kPhiCapital = "&#934;";
inline constexpr const char* kApprox = "&#8776;";
inline constexpr const char* kNotEqual = "&#8800;";
inline constexpr const char* kLessEqual = "&#8804;";
inline constexpr const char* kGreaterEqual = "&#8805;";
inline constexpr const char* kEmptySet = "&#8709;";
inline constexpr const char* kProduct = "&#8719;";
inline constexpr const char* kSum = "&#8721;";
inline constexpr const char* kSqrt = "&#8730;";
inline constexpr const char* kIntegral = "&#8747;";
// The signs after the Greek letters are each a single character reference, rather than markup such
// as kSup around a digit.
inline constexpr const char* kPerMille = "&#8240;";
inline constexpr const char* kCopyright = "&#169;";
inline constexpr const char* kPlusMinus = "&#177;";
inline constexpr const char* kSquared = "&#178;";
inline constexpr const char* kCubed = "&#179;";
inline constexpr const char* kMicro = "&#181;";

// Check marks
inline constexpr const char* kCheck = "\u2713";       // ✓
inline constexpr const char* kCheckHeavy = "\u2714";  // ✔ a fulfilled check
inline constexpr const char* kCross = "\u2717";       // ✗
// It is written between kRed and kSpanEnd, the span that colours it.
inline constexpr const char* kCrossHeavy = "\u2718";  // ✘ a failed check, always in kRed

}  // namespace html
