#pragma once
// The value of the settings object that the design reads: the design code. The
// application's settings object (AppSettings) is one; a design context built without the
// application holds its own. The version of a file being read is an argument of its readers.

// Design codes: the stored field stays an int (settings value "Code"); 2 to 4 select the
// element catalogs and code logos of country variants and design as Eurocode.
inline constexpr int kDesignCodeEurocode = 0;
inline constexpr int kDesignCodeSia = 1;  // SIA, experimental

// The program version, which is also the file version of the documents it writes.
inline constexpr double kProgramVersion = 2021.025;

struct DesignSettings {
  int DesignCode = kDesignCodeEurocode;
};
