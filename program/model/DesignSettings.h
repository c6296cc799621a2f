#pragma once
// The two values of the settings object that the design and the record readers read: the
// design code and the version of the document file being read. The application's settings
// object (AppSettings) is one; a design context built without the application holds its own.

// Design codes: the stored field stays an int (settings value "Code"); 2 to 4 select the
// element catalogs and code logos of country variants and design as Eurocode.
inline constexpr int kDesignCodeEurocode = 0;
inline constexpr int kDesignCodeSia = 1;  // SIA, experimental

// The program version, which is also the file version of the documents it writes.
inline constexpr double kProgramVersion = 2021.025;

struct DesignSettings {
  int DesignCode = kDesignCodeEurocode;
  // Version of the document file being read; the record readers compare it with their
  // version gates. The document reader sets it before any record and back to the program
  // version at the end.
  double FileVersion = kProgramVersion;

  double GetFileVersion() const { return FileVersion; }
  void SetFileVersion(double version) { FileVersion = version; }
};
