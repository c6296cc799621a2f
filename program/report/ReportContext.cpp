/*
 * Builds the per-run ReportContext and the text helpers the report sections share.
 * MakeReportContext copies the writer's language, precision, browser and picture paths, and the
 * application's settings and design factors. The page and joint fields are filled only when a
 * document exists, and the joint-derived pointers only when a joint is selected. The Text, Number
 * and Formula helpers all go through the context's Language and Separator.
 */
#include "report/ReportContext.h"

#include <cctype>
#include <cstdio>

#include "app/InterfaceLanguage.h"
#include "app/MONTAK.h"
#include "base/NumberFormat.h"
#include "model/Joint.h"
#include "model/Language.h"
#include "report/Protocol.h"

std::string ReportContext::Text(unsigned n) const { return theApp().GetText(n, Language); }

std::string ReportContext::Number(double value, int decimals) const {
  return FormatNumber(value, decimals, false, Separator);
}

// Only points with a digit on both sides change. For example, "1-0.4•v" has its point at index 3,
// between '0' and '4', so with ',' it becomes "1-0,4•v". A point at the first or last index is
// never touched.
std::string ReportContext::Formula(std::string_view text) const {
  std::string out(text);
  if (Separator == '.') return out;
  for (std::size_t i = 1; i + 1 < out.size(); ++i)
    if (out[i] == '.' && std::isdigit(static_cast<unsigned char>(out[i - 1])) &&
        std::isdigit(static_cast<unsigned char>(out[i + 1])))
      out[i] = Separator;
  return out;
}

TextForm ReportContext::Form() const { return {Language, Separator, &theApp().Texts}; }

ReportContext MakeReportContext(const Protocol& writer) {
  const CMONTAKApp& app = theApp();
  ReportContext c;
  c.Language = writer.Language;
  // The separator follows the report language, not the interface or system locale.
  c.Separator = DecimalSeparatorOf(c.Language);
  c.Precision = writer.Precision;
  c.VersionText = app.Settings.GetVersionText();
  c.Beta = app.Settings.Beta;
  c.LogoPath = app.Settings.GetReportLogoCopyPath(true);
  // Either the application's browser setting or the writer's own Browser choice turns the mode on.
  c.WordMode = app.Settings.IsBrowserWord() || writer.Browser == Protocol::kWord;
  c.OfficeMode = app.Settings.IsBrowserWriter() || writer.Browser == Protocol::kOfficeWriter;
  c.Image1Path = ReportImagePathOf(writer.DocumentPath, 1, true, writer.PictureRun);
  c.Image2Path = ReportImagePathOf(writer.DocumentPath, 2, true, writer.PictureRun);
  c.DesignCode = app.GetDesignSettings().DesignCode;
  c.GammaC = app.Factors.GammaC;
  c.CoverAllowance = app.Factors.Delta;
  // Without a document, Page keeps its defaults and every joint pointer stays null.
  if (!writer.Document) return c;
  c.Page = writer.Document->GetReportPage();
  c.Joint = writer.Document->GetReportJoint();
  if (c.Joint) {
    c.Element = &c.Joint->Element;
    c.Concrete = c.Joint->GetConcrete();
    c.Steel = c.Joint->GetSteel();
    c.ShearElement = c.Joint->Shear().GetQSRS(0);
    // The project's shear-element options and the joint's own shear-force line.
    c.Qsr = c.Joint->GetProject().QsrOptions;
    c.ShearFunction = &c.Joint->ShearLine;
  }
  return c;
}

// The reserve is only a lower bound, since each escape lengthens the text (for example, "a<b"
// becomes "a&lt;b").
std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += ch;
    }
  }
  return out;
}

// The number is first formatted with two decimals and then trimmed. For example, 0.105 m gives
// "10.50" and then "10.5", and 1 m gives "100.00", then "100.", then "100". The point check keeps
// zeros of a string without a point.
std::string CssCentimetres(double metres) {
  std::string text = FormatNumber(metres * 100.0, 2, false, '.');
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A tiny negative length such as -0.00001 m becomes "-0.00" and is trimmed to "-0", which is
  // written as "0".
  if (text == "-0") text = "0";
  return text;
}
