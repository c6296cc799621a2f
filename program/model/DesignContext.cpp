#include "model/DesignContext.h"

#include <cmath>

#include "base/TextFile.h"
#include "model/Joint.h"

namespace {

DesignContext* g_current = nullptr;

DesignContext& DefaultContext() {
  static DesignContext context;
  return context;
}

}  // namespace

DesignContext& theDesignContext() { return g_current ? *g_current : DefaultContext(); }

DesignContext* SetDesignContext(DesignContext* context) {
  DesignContext* previous = g_current;
  g_current = context;
  return previous;
}

DesignContext::~DesignContext() {
  if (g_current == this) g_current = nullptr;
}

// ---------------------------------------------------------------------------------------
// Look-ups in the catalogs

Montak* DesignContext::FindElementByName(const std::string& designation, int typeCode) const {
  std::string first = GetNameFirstPart(designation);
  const std::string second = GetNameSecondPart(designation);
  // The catalog keeps the variant types under their base type's key, while a designation
  // names them by their own key. A variant key looks for a variant element under the base
  // key, and only of the type the key names, so that T47 and T48 (both under T24) stay
  // apart; any other key looks for an element that is not a variant. So "T06 x" of type 7
  // finds nothing: the element of type 7 is designated "T07 x".
  int wantedType = typeCode;
  bool variant = false;
  const int keyCode = ParseTypeKey(first);
  if (keyCode != 0 && GetVariantBaseType(keyCode) != keyCode) {
    if (wantedType >= 0 && wantedType != keyCode) return nullptr;
    first = GetTypeKey(GetVariantBaseType(keyCode));
    variant = true;
    wantedType = keyCode;
  }
  for (Montak* element : ElementCatalog) {
    if (!element || (wantedType >= 0 && element->MontakType != wantedType)) continue;
    if (element->MainName == first && element->Name == second && element->Is10dsType() == variant) return element;
  }
  return nullptr;
}

Montak* DesignContext::FindDefaultElement(int typeCode) const {
  if (!IsMontakTypeCode(typeCode)) return FindElementByName(std::string(), typeCode);
  return FindElementByName(DefaultElementNames[static_cast<std::size_t>(typeCode)], typeCode);
}

Montak* DesignContext::FindElementForJoint(const Montak& element, const CJoint& joint) const {
  const std::string key = GetTypeShortName(element.MontakType, IsWallWallJoint(joint.GetType()));
  // A variant key (T47, T48) already names the type to match in the name lookup.
  return FindElementByName(key + " " + element.Name);
}

QSRS* DesignContext::FindQsrsCount3Partner(const QSRS& element) const {
  return ::FindQsrsCount3Partner(QsrsCatalog, element);
}

QSRS* DesignContext::FindQsrsCount2Partner(const QSRS& element) const {
  return ::FindQsrsCount2Partner(QsrsCatalog, element);
}

// ---------------------------------------------------------------------------------------
// Language texts

void DesignContext::ReadLanguageLines(std::string_view lines, int column) {
  // One text per line, in number order. The English column decides the number of rows;
  // the other languages fill the rows that exist. A final line end gives one more, empty
  // text. A text is its whole line, however long.
  std::size_t row = 0;
  std::size_t pos = 0;
  while (true) {
    const std::size_t nl = lines.find('\n', pos);
    std::string line;
    for (char c : lines.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos))
      if (c != '\r') line.push_back(c);
    if (column == 0) {
      Texts.emplace_back().SetText(line, 0);
    } else if (row < Texts.size()) {
      Texts[row].SetText(line, column);
    }
    ++row;
    if (nl == std::string_view::npos) return;
    pos = nl + 1;
  }
}

std::string DesignContext::GetText(unsigned n) const {
  if (n >= Texts.size()) return {};
  return Texts[n].GetText(GuiLanguage);
}

std::string DesignContext::GetText(unsigned n, int language) const {
  if (n >= Texts.size()) return {};
  return Texts[n].GetText(language);
}
