#pragma once
// The application's printer settings and the active document's side of them. The settings
// are those the print dialogs and the printer device use: the chosen printer's name, the
// orientation and the printer drivers' paper size and paper source codes (PaperCodes.h
// translates them to the GUI toolkit's). The GUI keeps them on the toolkit's print data.
#include <cstdint>
#include <string>

#include "app/PaperSetup.h"

inline constexpr int kOrientationPortrait = 1;
inline constexpr int kOrientationLandscape = 2;

struct PrinterSettings {
  std::string DeviceName;  // empty: the printing system's default printer
  int Orientation = kOrientationPortrait;
  std::int16_t PaperSize = kPaperA4;
  std::int16_t PaperSource = kPaperSourceAuto;

  // The setup these settings print: landscape for orientation 2, the two codes as they are.
  PaperSetup GetPaperSetup() const { return {Orientation == kOrientationLandscape, PaperSize, PaperSource}; }
  // Orientation 2 for a landscape setup, else 1; the paper size and source of the setup.
  void SetPaperSetup(const PaperSetup& setup);
};

// The active document as the printer operations reach it: its printer setup and its paper
// metrics (paper size, printer offsets and resolution from the printer).
class PrinterDocument {
public:
  virtual ~PrinterDocument() = default;
  virtual PaperSetup GetPaperSetup() const = 0;
  virtual void SetPaperSetup(const PaperSetup& setup) = 0;
  virtual void UpdatePrinterPaperMetrics() = 0;
};

// The printing system as printer selection asks it.
class PrinterSystem {
public:
  virtual ~PrinterSystem() = default;
  // The name of the system's default printer; empty when there is none.
  virtual std::string GetDefaultPrinterName() = 0;
  // Makes settings those of the named printer (its name, and what the system tells of it);
  // false, settings unchanged, when the system knows no printer of that name.
  virtual bool SelectPrinterByName(const std::string& name, PrinterSettings& settings) = 0;
  // The paper size and paper source the default printer prints on by default (the drivers'
  // codes); false when the system names none.
  virtual bool GetDefaultPaper(std::int16_t& paperSize, std::int16_t& paperSource) = 0;
};
