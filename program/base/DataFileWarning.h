#pragma once
// The warnings a data-file loader shows when part of a file cannot be used, in the
// interface language of the run. They come before the language table is read (the
// catalogs are read first), so their words are kept here rather than in the table.
#include <filesystem>
#include <string>
#include <utility>

// What is wrong with a data file; each names what the loader then does (uses the rest of
// the file, leaves a section or the whole file unused).
enum class DataFileFault {
  kNotElementCatalog,       // the sixth word is not MONTAK
  kNotShearCatalog,         // the fourth word is not QSR-S
  kCountNotACount,          // {section}
  kDefaultEntryMissing,     // {record}
  kUnknownType,             // {name}: the type key of a [DEFAULT] entry
  kElementUnreadable,       // {record} of {section}, an element catalog
  kElementLength,           // {record} of {section}
  kShearElementUnreadable,  // {record} of {section}
  kShearElementRecord,      // {record} of {section}
  kMaterialUnreadable,      // {record} of {section}
  kFactorNotPositive,       // {name} of {section}
  kFactorsUnreadable,       // {section}
  kConcreteWithoutStrength  // {name}
};

// The parts of the file a warning names.
struct DataFilePlace {
  DataFilePlace(std::string section = {}, int record = 0, std::string name = {})
      : section(std::move(section)), record(record), name(std::move(name)) {}
  std::string section;  // "[MK_T06]"
  int record;           // from 1
  std::string name;     // a name or key read from the file
};

// "The file <path> is damaged: <fault>. <what is (not) used>", in the language with index
// language (0 English, 1 German, 2 Croatian; German for any other index).
std::string DataFileWarningText(int language, const std::filesystem::path& file, DataFileFault fault,
                                const DataFilePlace& place = {});
void ShowDataFileWarning(int language, const std::filesystem::path& file, DataFileFault fault,
                         const DataFilePlace& place = {});

// Reads the record count of a section; a count that is missing or negative reads as 0
// with a warning naming the section.
int ReadSectionCount(class TextStream& in, const std::string& section, int language);
