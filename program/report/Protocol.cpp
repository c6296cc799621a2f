#include "report/Protocol.h"

#include <limits>

#include "app/MONTAK.h"
#include "base/TextFile.h"

const std::array<std::string, 3> Protocol::kKeyLines = {
    std::string("InputData MaterialData MONTAKElements ") + "BillOfMaterials Browser",
    "Precision H4 H5 Text Caption TableHeader THPos TableData TDPos",
    "BorderSize BlackBorder CellSpacing PageBreak Image ImgSize EnhQual OutputLanguage ProtocolType"};

namespace {

// Versions of the document file from which on the record holds a value (strictly newer
// files hold it).
constexpr double kBrowserFrom = 2020.0041;
constexpr double kImgWidthFrom = 2020.0001;
constexpr double kEnhQualFrom = 2020.0101;

constexpr int kIntMax = std::numeric_limits<int>::max();

}  // namespace

Protocol::Protocol(const Protocol& other) { *this = other; }

Protocol& Protocol::operator=(const Protocol& other) {
  if (this == &other) return *this;
  InputData = other.InputData;
  MaterialData = other.MaterialData;
  MONTAKElements = other.MONTAKElements;
  BillOfMaterials = other.BillOfMaterials;
  Image = other.Image;
  Browser = other.Browser;
  ProtocolType = other.ProtocolType;
  PageBreak = other.PageBreak;
  FramedReport = other.FramedReport;
  Precision = other.Precision;
  TableHeader = other.TableHeader;
  TableData = other.TableData;
  Caption = other.Caption;
  H4 = other.H4;
  H5 = other.H5;
  Text = other.Text;
  BorderSize = other.BorderSize;
  CellSpacing = other.CellSpacing;
  BlackBorder = other.BlackBorder;
  CssPageMargins = other.CssPageMargins;
  ImgWidth = other.ImgWidth;
  ImgHeight = other.ImgHeight;
  ImgSize = other.ImgSize;
  EndImgHeight = other.EndImgHeight;
  EnhQual = other.EnhQual;
  Language = other.Language;
  Buffer.clear();  // a copy starts with an empty report text
  THPos = other.THPos;
  TDPos = other.TDPos;
  Valid = other.Valid;
  Outdated = other.Outdated;
  Generated = other.Generated;
  Document = other.Document;
  return *this;
}

void Protocol::SetModified(bool modified) {
  if (!Document) return;
  Document->SetModifiedFlag(modified);
  Outdated = modified;
  if (modified) Generated = false;
}

void Protocol::SetGenerated(bool generated) {
  Generated = generated;
  if (generated) Outdated = false;
}

std::string Protocol::GetText(int n) { return n < 0 ? std::string() : theApp().GetText(static_cast<unsigned>(n)); }

void Protocol::ResetSettings() {
  const Protocol defaults;
  const bool framed = FramedReport;
  std::string buffer = std::move(Buffer);
  const bool valid = Valid, outdated = Outdated, generated = Generated;
  ReportDocument* const document = Document;
  *this = defaults;
  FramedReport = framed;
  Buffer = std::move(buffer);
  Valid = valid;
  Outdated = outdated;
  Generated = generated;
  Document = document;
  Language = theApp().GuiLanguage;
}

void Protocol::WriteSettings(TextWriter& out) const {
  out << InputData << ' ' << MaterialData << ' ' << MONTAKElements << ' ' << BillOfMaterials << ' ' << Browser
      << "\r\n";
  out << Precision << ' ' << H4 << ' ' << H5 << ' ' << Text << ' ' << Caption << ' ' << TableHeader << ' ' << THPos
      << ' ' << TableData << ' ' << TDPos << ' ' << BlackBorder << ' ' << BorderSize << ' ' << CellSpacing << "  ";
  out << theApp().GuiLanguage << ' ' << PageBreak << ' ' << Image << ' ' << ImgSize << ' ' << ImgWidth << ' '
      << EnhQual << ' ' << Language << ' ' << ProtocolType << ' ' << "\r\n";
}

bool Protocol::ReadSettings(TextStream& in, double v) {
  // Each value is a whole number; one that is not stops the record. A number outside the
  // range of its setting leaves the setting as it was and the reading goes on.
  const auto number = [&in](int& field, long long lo, long long hi) {
    long long read = 0;
    if (!in.Integer(read)) return false;
    if (read >= lo && read <= hi) field = static_cast<int>(read);
    return true;
  };
  const auto font = [&](int& field) { return number(field, kMinFontPt, kMaxFontPt); };
  const auto align = [&](int& field) { return number(field, kAlignLeft, kAlignNone); };
  const auto border = [&](int& field) { return number(field, 0, kMaxBorderPx); };
  const auto any = [&](int& field) { return number(field, std::numeric_limits<int>::min(), kIntMax); };
  const auto flag = [&](bool& field) {
    int read = field ? 1 : 0;
    if (!number(read, 0, 1)) return false;
    field = read == 1;
    return true;
  };
  const auto values = [&]() {
    if (!flag(InputData) || !flag(MaterialData) || !flag(MONTAKElements) || !flag(BillOfMaterials)) return false;
    if (v > kBrowserFrom && !any(Browser)) return false;
    if (!number(Precision, 0, kMaxPrecision)) return false;
    if (!font(H4) || !font(H5) || !font(Text) || !font(Caption) || !font(TableHeader)) return false;
    if (!align(THPos) || !font(TableData) || !align(TDPos)) return false;
    if (!flag(BlackBorder) || !border(BorderSize) || !border(CellSpacing)) return false;
    int guiLanguage = 0;  // the interface language of the writer: not taken
    if (!any(guiLanguage)) return false;
    if (!flag(PageBreak) || !flag(Image) || !any(ImgSize)) return false;
    if (v > kImgWidthFrom && !number(ImgWidth, 1, kIntMax)) return false;
    if (v > kEnhQualFrom && !flag(EnhQual)) return false;
    if (!number(Language, 0, kMaxReportLanguage)) return false;
    int form = 0;  // the form of the writer: not taken
    return any(form);
  };
  const bool whole = values();
  // A loaded document reports into the report view, in the full form.
  Browser = kReportView;
  ProtocolType = kFullForm;
  return whole;
}
