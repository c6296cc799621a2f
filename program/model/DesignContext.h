#pragma once
// What the model reads that is the same for every project of the run: the materials and
// partial factors, the design code, the element and shear-element catalogs with their
// look-ups, the default element of each type, and the language table with the interface
// language and the decimal separator of its numbers. The model reaches it only through
// theDesignContext(). What belongs to one project (material classes, analysis and
// shear-element options, shear-force line) is its document's ProjectDesign.
//
// The application object is one (CMONTAKApp derives from it, so theApp().Factors and the
// other names of the program-wide state stay as they are) and makes itself the current
// context when it is created. A test builds a context of its own and makes it current.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "base/ObjectVector.h"
#include "model/DesignSettings.h"
#include "model/Language.h"
#include "model/Material.h"
#include "model/Montak.h"
#include "model/PartialFactors.h"
#include "model/QSRS.h"

class CJoint;

class DesignContext {
public:
  DesignContext() = default;
  // A context that is current when it ends leaves the default context current.
  ~DesignContext();
  DesignContext(const DesignContext&) = delete;
  DesignContext& operator=(const DesignContext&) = delete;

  // --- Materials and catalogs (the application's loaders fill them) ---
  Material* FindConcrete(const std::string& name) const { return ConcreteList.FindByName(name); }
  Material* FindReinforcement(const std::string& name) const { return SteelList.FindByName(name); }
  // The catalog element of a designation "first-part second-part"; typeCode -1: any type.
  Montak* FindElementByName(const std::string& designation, int typeCode = -1) const;
  Montak* FindDefaultElement(int typeCode) const;
  // The catalog element of the same size designation whose type key suits the joint's case.
  Montak* FindElementForJoint(const Montak& element, const CJoint& joint) const;
  // The first shear element of the catalog with three (two) anchors whose diameter and height
  // lie within 0.01 mm of the element's, when the element has two (three); else none.
  QSRS* FindQsrsCount3Partner(const QSRS& element) const;
  QSRS* FindQsrsCount2Partner(const QSRS& element) const;

  ObjectPtrVector<Material> ConcreteList;
  ObjectPtrVector<Material> SteelList;
  ObjectPtrVector<Montak> ElementCatalog;
  ObjectPtrVector<QSRS> QsrsCatalog;
  ObjectPtrVector<QSRS> QsrsList2;  // emptied with the catalog, never filled

  // --- Design state of the run ---
  PartialFactors Factors;
  std::array<std::string, 49> DefaultElementNames;  // by element type code
  // Design code: that of the settings object the context reads (the application's
  // AppSettings), else its own.
  DesignSettings& GetDesignSettings() { return *designSettings_; }
  const DesignSettings& GetDesignSettings() const { return *designSettings_; }

  // --- Language texts and number form ---
  // Interface language (LanguageIndex): 0 English, 1 German, 2 Croatian (3 to 5 Polish,
  // Czech, Italian are known to SetNumberLocale only).
  int GuiLanguage = kLanguageGerman;
  // Decimal separator of the numbers in the interface language; set by SetNumberLocale.
  char DecimalSeparator = ',';
  // Language table: row n holds text number n in every language.
  std::vector<Language> Texts;
  // Reads the text lines that follow a language file's header line into one column
  // (CMONTAKApp::LoadLanguageFile reads the files): one text a line, in number order; the
  // English column decides the number of rows.
  void ReadLanguageLines(std::string_view lines, int column);
  // Text n in the interface language, or in the language given; empty for a number beyond
  // the table.
  std::string GetText(unsigned n) const;
  std::string GetText(unsigned n, int language) const;
  // The interface language with its decimal separator and the language table.
  TextForm InterfaceForm() const { return {GuiLanguage, DecimalSeparator, &Texts}; }

protected:
  // Makes the context read the design code of these settings, which must
  // outlive it (the application's settings object).
  void UseDesignSettings(DesignSettings& settings) { designSettings_ = &settings; }

private:
  DesignSettings ownSettings_;
  DesignSettings* designSettings_ = &ownSettings_;
};

// The current design context: the one made current last, else a default context of the
// model's own (empty catalogs and lists, default factors and options).
DesignContext& theDesignContext();
// Makes context the current one (null: the default context again) and gives the one that
// was current before, so that a caller can restore it.
DesignContext* SetDesignContext(DesignContext* context);
