// The warnings of the data-file loaders speak the run's interface language.
#include "DataFileFixture.h"
#include "base/DataFileWarning.h"
#include "model/Language.h"

using DataFileMessagesTest = DataFileTest;

namespace {

struct LanguageCase {
  const char* name;
  int language;
  // The shear-element catalog that is not one, its first broken record, the material file's
  // refused factor and the element catalog's unknown [DEFAULT] type, as the engineer reads them.
  const char* notShearCatalog;
  const char* brokenShearElement;
  const char* factorNotPositive;
  const char* unknownType;
};

const LanguageCase kLanguages[] = {
    {"English", kLanguageEnglish,
     "The file {dir}/other.txt is damaged: it is not a shear-element catalog (its fourth word is not QSR-S). "
     "The catalog is not used: designs with shear elements cannot be made.",
     "The file {dir}/broken.txt is damaged: element 2 of [QSR-S_RIBBED] cannot be read. "
     "It and the elements after it are not used.",
     "The file {dir}/material.txt is damaged: the factor γc of [CONCRETE] is not above 0. The rest of the file is used.",
     "The file {dir}/catalog.txt is damaged: [DEFAULT] names the unknown type T99. The rest of the file is used."},
    {"German", kLanguageGerman,
     "Die Datei {dir}/other.txt ist beschädigt: sie ist kein Katalog der Querkraftelemente (ihr viertes Wort ist "
     "nicht QSR-S). Der Katalog wird nicht verwendet: Bemessungen mit Querkraftelementen sind nicht möglich.",
     "Die Datei {dir}/broken.txt ist beschädigt: Element 2 von [QSR-S_RIBBED] kann nicht gelesen werden. "
     "Es und die Elemente danach werden nicht verwendet.",
     "Die Datei {dir}/material.txt ist beschädigt: der Beiwert γc von [CONCRETE] ist nicht größer als 0. "
     "Der Rest der Datei wird verwendet.",
     "Die Datei {dir}/catalog.txt ist beschädigt: [DEFAULT] nennt den unbekannten Typ T99. "
     "Der Rest der Datei wird verwendet."},
    {"Croatian", kLanguageCroatian,
     "Datoteka {dir}/other.txt je oštećena: nije katalog posmičnih elemenata (njezina četvrta riječ nije QSR-S). "
     "Katalog se ne koristi: dimenzioniranje s posmičnim elementima nije moguće.",
     "Datoteka {dir}/broken.txt je oštećena: element 2 u [QSR-S_RIBBED] ne može se pročitati. "
     "On i elementi nakon njega ne koriste se.",
     "Datoteka {dir}/material.txt je oštećena: koeficijent γc u [CONCRETE] nije veći od 0. Ostatak datoteke se koristi.",
     "Datoteka {dir}/catalog.txt je oštećena: [DEFAULT] navodi nepoznati tip T99. Ostatak datoteke se koristi."},
};

std::string InFolder(std::string text, const std::filesystem::path& folder) {
  text.replace(text.find("{dir}"), 5, folder.string());
  return text;
}

}  // namespace

// The catalogs are read before the language table, so a German or Croatian run must not fall
// back on English words there, nor on the empty texts of a table not yet read.
TEST_F(DataFileMessagesTest, WarningsOfEveryDataFileInTheRunsLanguage) {
  for (const LanguageCase& c : kLanguages) {
    SCOPED_TRACE(c.name);
    ResetApp();
    CMONTAKApp& app = theApp();
    app.GuiLanguage = c.language;
    const std::size_t before = Warnings().size();
    app.LoadQsrsCatalog(File("other.txt", {"a b c QSR-X"}));
    app.LoadQsrsCatalog(File("broken.txt", {"a b c QSR-S", "[QSR-S_RIBBED]", "", "", "3", "135 10 30 5 3 300 1",
                                            "145 10 30 5 3 3x0 1", "155 10 30 5 3 300 1"}));
    app.LoadMaterials(File("material.txt", {"Material", "[CONCRETE]", "", "", "0.85 0.85 0", "0"}));
    app.LoadElementCatalog(File("catalog.txt", {"a b c d e MONTAK", "[DEFAULT]", "", "", "1", "T99 x"}));
    ASSERT_EQ(Warnings().size() - before, 4u);
    EXPECT_EQ(Warnings()[before], InFolder(c.notShearCatalog, Folder()));
    EXPECT_EQ(Warnings()[before + 1], InFolder(c.brokenShearElement, Folder()));
    EXPECT_EQ(Warnings()[before + 2], InFolder(c.factorNotPositive, Folder()));
    EXPECT_EQ(Warnings()[before + 3], InFolder(c.unknownType, Folder()));
  }
}

// Every warning has words in all three languages, and the file's own words (a path or a name
// with braces) are put in as they are.
TEST_F(DataFileMessagesTest, EveryWarningHasItsWordsAndKeepsTheFilesOwn) {
  const DataFileFault faults[] = {
      DataFileFault::kNotElementCatalog,  DataFileFault::kNotShearCatalog,         DataFileFault::kCountNotACount,
      DataFileFault::kDefaultEntryMissing, DataFileFault::kUnknownType,            DataFileFault::kElementUnreadable,
      DataFileFault::kElementLength,      DataFileFault::kShearElementUnreadable, DataFileFault::kShearElementRecord,
      DataFileFault::kMaterialUnreadable, DataFileFault::kFactorNotPositive,      DataFileFault::kFactorsUnreadable,
      DataFileFault::kConcreteWithoutStrength};
  const std::filesystem::path file = "/data/{name}/montak.txt";
  for (int language : {kLanguageEnglish, kLanguageGerman, kLanguageCroatian}) {
    for (DataFileFault fault : faults) {
      SCOPED_TRACE(std::to_string(language) + " fault " + std::to_string(static_cast<int>(fault)));
      const std::string text = DataFileWarningText(language, file, fault, {"[MK_T06]", 3, "C{section}"});
      EXPECT_NE(text.find(file.string()), std::string::npos) << text;
      for (const char* key : {"{fault}", "{outcome}", "{record}", "{file}"}) EXPECT_EQ(text.find(key), std::string::npos) << text;
    }
  }
  EXPECT_NE(DataFileWarningText(kLanguageGerman, file, DataFileFault::kConcreteWithoutStrength, {"[CONCRETE]", 1, "C{section}"})
                .find("der Beton C{section} hat keine Festigkeit"),
            std::string::npos);
}
