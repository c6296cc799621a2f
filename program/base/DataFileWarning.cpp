/*
 * Builds the text of a data-file warning in one of three languages and shows it.
 * DataFileWarningText finds the fault's row in kFaults, which gives the fault words and an
 * Outcome; that Outcome's row in kOutcomes gives the closing sentence, and kFrame joins both
 * around the file name. Filling takes two passes, because the fault and outcome words themselves
 * hold {record}, {section} and {name}, which only the second pass fills.
 */
#include "base/DataFileWarning.h"

#include <array>
#include <initializer_list>
#include <string>

#include "base/Messages.h"
#include "base/TextFile.h"

namespace {

// A text in the interface languages: English, German, Croatian.
using Words = std::array<const char*, 3>;

// What the loader does after a fault.
enum class Outcome { kRestUsed, kElementCatalogUnused, kShearCatalogUnused, kSectionUnused, kLaterElementsInSectionUnused,
                     kLaterShearElementsUnused, kLaterRecordsUnused };

// {file} outlasts the first fill, whose only keys are {fault} and {outcome}, and is filled in the
// second.
const Words kFrame = {"The file {file} is damaged: {fault}. {outcome}", "Die Datei {file} ist beschädigt: {fault}. {outcome}",
                      "Datoteka {file} je oštećena: {fault}. {outcome}"};

// kFaults has a row for each of the thirteen DataFileFault values, and kOutcomes one for each of
// the seven Outcome values.
struct FaultRow {
  DataFileFault fault;
  Words words;
  Outcome outcome;
};

// Fault words sit between kFrame's colon and its full stop, so each starts in lower case and ends
// without a stop; the outcome sentence after them carries its own.
const FaultRow kFaults[] = {
    {DataFileFault::kNotElementCatalog,
     {"it is not an element catalog (its sixth word is not MONTAK)",
      "sie ist kein Elementkatalog (ihr sechstes Wort ist nicht MONTAK)",
      "nije katalog elemenata (njezina šesta riječ nije MONTAK)"},
     Outcome::kElementCatalogUnused},
    {DataFileFault::kNotShearCatalog,
     {"it is not a shear-element catalog (its fourth word is not QSR-S)",
      "sie ist kein Katalog der Querkraftelemente (ihr viertes Wort ist nicht QSR-S)",
      "nije katalog posmičnih elemenata (njezina četvrta riječ nije QSR-S)"},
     Outcome::kShearCatalogUnused},
    {DataFileFault::kCountNotACount,
     {"the number of entries of {section} is not a count", "die Anzahl der Einträge von {section} ist keine Zahl",
      "broj unosa u {section} nije broj"},
     Outcome::kRestUsed},
    {DataFileFault::kDefaultEntryMissing,
     {"entry {record} of [DEFAULT] is missing", "Eintrag {record} von [DEFAULT] fehlt", "nedostaje unos {record} u [DEFAULT]"},
     Outcome::kRestUsed},
    {DataFileFault::kUnknownType,
     {"[DEFAULT] names the unknown type {name}", "[DEFAULT] nennt den unbekannten Typ {name}",
      "[DEFAULT] navodi nepoznati tip {name}"},
     Outcome::kRestUsed},
    {DataFileFault::kElementUnreadable,
     {"element {record} of {section} cannot be read", "Element {record} von {section} kann nicht gelesen werden",
      "element {record} u {section} ne može se pročitati"},
     Outcome::kLaterElementsInSectionUnused},
    {DataFileFault::kElementLength,
     {"element {record} of {section} has a length that is not above 0 or lies beyond 10 m",
      "Element {record} von {section} hat eine Länge, die nicht über 0 oder über 10 m liegt",
      "element {record} u {section} ima duljinu koja nije veća od 0 ili je veća od 10 m"},
     Outcome::kRestUsed},
    {DataFileFault::kShearElementUnreadable,
     {"element {record} of {section} cannot be read", "Element {record} von {section} kann nicht gelesen werden",
      "element {record} u {section} ne može se pročitati"},
     Outcome::kLaterShearElementsUnused},
    {DataFileFault::kShearElementRecord,
     {"element {record} of {section} has no anchors, or a length that is not above 0 or lies beyond 10 m",
      "Element {record} von {section} hat keine Anker oder eine Länge, die nicht über 0 oder über 10 m liegt",
      "element {record} u {section} nema sidara ili ima duljinu koja nije veća od 0 ili je veća od 10 m"},
     Outcome::kRestUsed},
    {DataFileFault::kMaterialUnreadable,
     {"record {record} of {section} cannot be read", "Datensatz {record} von {section} kann nicht gelesen werden",
      "zapis {record} u {section} ne može se pročitati"},
     Outcome::kLaterRecordsUnused},
    {DataFileFault::kFactorNotPositive,
     {"the factor {name} of {section} is not above 0", "der Beiwert {name} von {section} ist nicht größer als 0",
      "koeficijent {name} u {section} nije veći od 0"},
     Outcome::kRestUsed},
    {DataFileFault::kFactorsUnreadable,
     {"the factors of {section} cannot be read", "die Beiwerte von {section} können nicht gelesen werden",
      "koeficijenti u {section} ne mogu se pročitati"},
     Outcome::kSectionUnused},
    {DataFileFault::kConcreteWithoutStrength,
     {"the concrete {name} has no strength", "der Beton {name} hat keine Festigkeit", "beton {name} nema čvrstoću"},
     Outcome::kRestUsed},
};

struct OutcomeRow {
  Outcome outcome;
  Words words;
};

const OutcomeRow kOutcomes[] = {
    {Outcome::kRestUsed,
     {"The rest of the file is used.", "Der Rest der Datei wird verwendet.", "Ostatak datoteke se koristi."}},
    {Outcome::kElementCatalogUnused,
     {"The catalog is not used: no element can be chosen or designed.",
      "Der Katalog wird nicht verwendet: Es kann kein Element gewählt oder bemessen werden.",
      "Katalog se ne koristi: nijedan element ne može se odabrati ni dimenzionirati."}},
    {Outcome::kShearCatalogUnused,
     {"The catalog is not used: designs with shear elements cannot be made.",
      "Der Katalog wird nicht verwendet: Bemessungen mit Querkraftelementen sind nicht möglich.",
      "Katalog se ne koristi: dimenzioniranje s posmičnim elementima nije moguće."}},
    {Outcome::kSectionUnused,
     {"The section is not used; the rest of the file is.",
      "Der Abschnitt wird nicht verwendet, der Rest der Datei schon.",
      "Odjeljak se ne koristi; ostatak datoteke se koristi."}},
    {Outcome::kLaterElementsInSectionUnused,
     {"It and the elements after it in {section} are not used; the rest of the file is.",
      "Es und die Elemente danach in {section} werden nicht verwendet, der Rest der Datei schon.",
      "On i elementi nakon njega u {section} ne koriste se; ostatak datoteke se koristi."}},
    {Outcome::kLaterShearElementsUnused,
     {"It and the elements after it are not used.", "Es und die Elemente danach werden nicht verwendet.",
      "On i elementi nakon njega ne koriste se."}},
    {Outcome::kLaterRecordsUnused,
     {"It and the records after it in {section} are not used; the rest of the file is.",
      "Er und die Datensätze danach in {section} werden nicht verwendet, der Rest der Datei schon.",
      "On i zapisi nakon njega u {section} ne koriste se; ostatak datoteke se koristi."}},
};

// Indexes 0 and 2 are used as given; any other index, 1 included, reads German, so an index out of
// range stays inside the array: language 7 gives words[1].
const char* InLanguage(const Words& words, int language) {
  return words[language == 0 || language == 2 ? language : 1];
}

struct Field {
  const char* key;
  std::string value;
};

// text with each {key} of fields replaced by its value, in one pass: a value is never read
// for keys itself (a path or name of the file may hold braces).
std::string Filled(const std::string& text, const std::initializer_list<Field>& fields) {
  std::string out;
  // At each position every key is tried; a match appends its value and skips past the key,
  // otherwise one character is copied. Example: "[{name}]" with name "{file}" gives "[{file}]",
  // even though {file} is a key of the same call.
  for (std::size_t at = 0; at < text.size();) {
    const Field* field = nullptr;
    for (const Field& f : fields)
      if (text.compare(at, std::char_traits<char>::length(f.key), f.key) == 0) field = &f;
    if (!field) {
      out += text[at++];
      continue;
    }
    out += field->value;
    at += std::char_traits<char>::length(field->key);
  }
  return out;
}

}  // namespace

std::string DataFileWarningText(int language, const std::filesystem::path& file, DataFileFault fault,
                                const DataFilePlace& place) {
  // Each table holds every enumerator once, so both lookups find a row for any named fault.
  const FaultRow* row = nullptr;
  for (const FaultRow& r : kFaults)
    if (r.fault == fault) row = &r;
  const OutcomeRow* outcome = nullptr;
  for (const OutcomeRow& r : kOutcomes)
    if (r.outcome == row->outcome) outcome = &r;
  // First pass. kElementUnreadable in English gives "The file {file} is damaged: element {record}
  // of {section} cannot be read. It and the elements after it in {section} are not used; the rest
  // of the file is."
  const std::string frame = Filled(InLanguage(kFrame, language), {{"{fault}", InLanguage(row->words, language)},
                                                                    {"{outcome}", InLanguage(outcome->words, language)}});
  // Second pass; place values a fault's words do not name (record 0, an empty name) never show.
  // With record 3 and section "[MK_T06]" the example reads "element 3 of [MK_T06] cannot be read".
  return Filled(frame, {{"{file}", file.string()},
                        {"{record}", std::to_string(place.record)},
                        {"{section}", place.section},
                        {"{name}", place.name}});
}

void ShowDataFileWarning(int language, const std::filesystem::path& file, DataFileFault fault,
                         const DataFilePlace& place) {
  ShowWarning(DataFileWarningText(language, file, fault, place));
}

// A count that does not read as an integer, or reads below 0, warns naming only the section,
// clears the stream and gives 0; a count of 0 itself passes without warning.
int ReadSectionCount(TextStream& in, const std::string& section, int language) {
  int count = 0;
  if (!in.Integer(count) || count < 0) {
    ShowDataFileWarning(language, in.Path(), DataFileFault::kCountNotACount, {section});
    in.Clear();
    return 0;
  }
  return count;
}
