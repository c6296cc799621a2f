#include "report/ReportContext.h"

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

TextForm ReportContext::Form() const { return {Language, Separator}; }

ReportContext MakeReportContext(const Protocol& writer) {
  const CMONTAKApp& app = theApp();
  ReportContext c;
  c.Language = app.ReportLanguage;
  c.Separator = DecimalSeparatorOf(c.Language);
  c.Precision = writer.Precision;
  c.VersionText = app.Settings.GetVersionText();
  c.Beta = app.Settings.Beta;
  c.LogoPath = app.Settings.GetReportLogoPath();
  c.WordMode = app.Settings.IsBrowserWord() || writer.Browser == Protocol::kWord;
  c.OfficeMode = app.Settings.IsBrowserWriter() || writer.Browser == Protocol::kOfficeWriter;
  c.Image1Path = app.Settings.GetReportImage1Path(true);
  c.Image2Path = app.Settings.GetReportImage2Path(true);
  c.DesignCode = app.GetDesignSettings().DesignCode;
  c.Qsr = app.QsrOptions;
  c.GammaC = app.Factors.GammaC;
  c.CoverAllowance = app.Factors.Delta;
  if (!writer.Document) return c;
  c.Page = writer.Document->GetReportPage();
  c.Joint = writer.Document->GetReportJoint();
  if (c.Joint) {
    c.Element = &c.Joint->Element;
    c.Concrete = c.Joint->GetConcrete();
    c.Steel = c.Joint->GetSteel();
    c.ShearElement = c.Joint->GetQSRS(0);
    c.ShearFunction = &app.g_shearFunction;
  }
  return c;
}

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

std::string PercentEncodePath(const std::string& path) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char ch : path) {
    const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                       ch == '-' || ch == '.' || ch == '_' || ch == '~' || ch == '/';
    if (plain) {
      out += static_cast<char>(ch);
    } else {
      out += '%';
      out += kHex[ch >> 4];
      out += kHex[ch & 0x0F];
    }
  }
  return out;
}

std::string FileUri(const std::string& path) {
  const std::string encoded = PercentEncodePath(path);
  return "file://" + (encoded.empty() || encoded.front() != '/' ? "/" + encoded : encoded);
}

std::string CssCentimetres(double metres) {
  std::string text = FormatNumber(metres * 100.0, 2, false, '.');
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  if (text == "-0") text = "0";
  return text;
}
