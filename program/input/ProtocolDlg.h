#pragma once
// Two older ways of choosing the report's contents, form, language and output program. The
// report-format sheet shows the page (its contents tab); the dialog the program does not
// make, but it is kept complete and works when made.
#include "input/ProgramDlg.h"

#include "input/PropSheet.h"

class SheetHost;
class wxListBox;

// The report dialog: the report form (short without drawing, short with drawing, full) and
// the report language. It writes nothing into the report settings itself; a change of the
// language takes effect at once while a document is open.
class ProtocolDlg : public ProgramDlg {
public:
  enum : int { kShort = 1485, kShortWithDrawing = 1486, kFull = 1487, kUserDefined = 1488, kLanguages = 1490 };

  // host: the window whose document and sheets the dialog uses (null: none).
  ProtocolDlg(wxWindow* parent, SheetHost* host);

  int Form = 2;
  int Language = 0;

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  // The report-format sheet in place of the other sheets; the form becomes the full one.
  void OnUserDefined();
  // A click on a form's button: the dialog is confirmed at once.
  void OnForm();
  // The language list's selection changed.
  void OnLanguageChanged();

private:
  SheetHost* host_;
  wxListBox* languages_ = nullptr;
};

// The report page: the sections of the full report, the report language and the output
// target, written into the document's report settings on OK.
class ProtocolPage : public CPropPage {
public:
  enum : int {
    kDefaults = 1028, kImage = 1077, kInputData = 1078, kMONTAKElements = 1079, kBillOfMaterials = 1080,
    kMaterialData = 1081, kLanguages = 1490, kTargets = 1491,
  };

  explicit ProtocolPage(PropSheet* sheet = nullptr);

  wxWindow* CreateWindow(wxWindow* parent) override;
  wxString GetTitle() const override;
  bool OnSheetApply() override { return OnOK() || !GetDocument(); }
  // The sheet shows another document, or the same anew: its settings into the page.
  void Refresh() override { LoadFromDocument(); }

  // Values into the controls (save false) or back.
  void DoDataExchange(bool save);
  // The document's settings into the page and the controls.
  void LoadFromDocument();
  // The controls into the document's settings (marking it modified); false without sheet or
  // document.
  bool OnOK();
  // All sections on, output to the report view; the language stays.
  void OnDefaults();
  // The language list's selection changed: the report language follows at once.
  void OnLanguageChanged();

  wxWindow* Control(int id) const;

  int Image = 1;
  int InputData = 1;
  int MaterialData = 1;
  int MONTAKElements = 1;
  int BillOfMaterials = 1;
  int Language = 0;
  int Target = 0;
};
