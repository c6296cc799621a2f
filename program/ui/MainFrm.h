#pragma once
#include <wx/frame.h>
#include <wx/weakref.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/IntroDlg.h"

class CMONTAKDoc;

// The main window of the program.
class CMainFrame : public wxFrame {
public:
  CMainFrame();
  ~CMainFrame() override;

  // Creates the splash window and shows it.
  void ShowSplash();
  // The splash window while it is open, else null.
  IntroDlg* GetSplash() const { return splash_.get(); }

  // A new, empty document; a document read from a file. False when that fails.
  bool NewDocument();
  bool OpenDocument(const std::string& path);
  const std::vector<std::unique_ptr<CMONTAKDoc>>& GetDocuments() const { return documents_; }

  // Set once the element catalog is loaded: the splash window may then close by itself.
  bool CatalogLoaded = false;

private:
  wxWeakRef<IntroDlg> splash_;
  std::vector<std::unique_ptr<CMONTAKDoc>> documents_;
};
