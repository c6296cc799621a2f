#pragma once
// The command table: one row per command of the menus, toolbars, ribbon, dialog bar and
// accelerators. A row names the command, says who acts on it, how it runs and when it is
// enabled or checked. CMainFrame::BindCommandTable binds every row with a handler in one
// place, AcceleratorEntries (MainFrmBars.h) every row's keys; the XRC files keep where each
// command sits in the menus and bars, the language resources its strings and accelerator
// keys (AcceleratorKeysOf: they differ between the interface languages).
#include <string>
#include <vector>

class CMainFrame;
class wxCommandEvent;

// What a command acts on.
enum class CommandTarget {
  kFrame,         // the main window's windows, bars and interface
  kDocument,      // the open document (CMONTAKDoc)
  kReport,        // the report runs of the active document
  kReportView,    // the report view of the active document window (CBrowserView), bound here
  kActiveWindow,  // the active document window's view: the drawing's or the report's
                  // (CChildFrame routes it to DrawingWindow::OnViewCommand or
                  // CBrowserView::OnCommand)
  kJointSystem,   // the joint systems: bound by the joint system's choice (SystemChoice.cpp)
};

struct CommandRow {
  int id = 0;
  const char* name = "";
  CommandTarget target = CommandTarget::kFrame;
  // Runs the command; null when the target's own code handles it (kActiveWindow,
  // kJointSystem) or when nothing does.
  void (*run)(CMainFrame& frame, wxCommandEvent& event) = nullptr;
  // Enabled when true; null: always enabled.
  bool (*enabled)(const CMainFrame& frame) = nullptr;
  // The check mark; null: the command shows none.
  bool (*checked)(const CMainFrame& frame) = nullptr;
};

// Every row, the command ids unique.
const std::vector<CommandRow>& CommandTable();
// The row of a command, or null.
const CommandRow* FindCommandRow(int command);
// The accelerator keys of a row in the interface language's set ("Ctrl+N", "-" …), in the
// set's order; none for most rows.
std::vector<std::string> AcceleratorKeysOf(const CommandRow& row);
