#pragma once
// What the bars code of the main frame shares between its files: the built-in XRC resources
// (menus, toolbars, dialog bar, ribbon), the command strings of the interface language and
// the pictures of the commands.
#include <wx/accel.h>
#include <wx/bitmap.h>
#include <wx/string.h>

#include <string>
#include <vector>

#include "ui/CommandPictures.h"  // the pictures of the commands (art id "montak:<command>")

class CommandStrings;
class wxMenu;
class wxMenuBar;
class wxRibbonBar;
class wxRibbonButtonBar;
class wxToolBar;
class wxWindow;

// Loads the ribbon's XRC resource of the run's set once (its item names, command ids, become
// the wx ids of WxCommandId) and installs the program's art provider. Safe to call again.
void LoadBarResources();
// The same with the resources of the classic bars and context menus (menus, toolbars,
// dialog bar): loaded when one of them is first made.
void LoadClassicBarResources();
// The command strings of the run's resource set (RunCommandStrings).
const CommandStrings& InterfaceStrings();
// Menu 128, 130 (menu bars) or a context menu (135, 313, 315, 316, 317, 327, 414) from the
// resources, with the status prompts of the command strings; null when it is not there.
wxMenuBar* LoadMenuBar(int id);
wxMenu* LoadPopupMenu(int id);
// The status prompts of the command strings on every item of a menu and its submenus.
void SetMenuHelp(wxMenu& menu);
// Toolbar 128, 133 or 134 on a parent, with tooltips and prompts from the command strings.
wxToolBar* LoadToolBar(wxWindow* parent, int id);
// Accelerator table 128 of the interface language, and its entries: the keys of every row of
// the command table (AcceleratorKeysOf; an entry whose keys the toolkit does not know is left
// out). The table is split: the keys with Ctrl, Alt or
// Shift and the function keys serve the whole main window; the plain keys (arrows, "-",
// "+", the keypad's, Enter) serve the document windows only, so that text fields of the
// docked pages keep them.
wxAcceleratorTable LoadAccelerators(bool plainKeys);
std::vector<wxAcceleratorEntry> AcceleratorEntries();
bool IsPlainKey(const wxAcceleratorEntry& entry);
// Every button bar of the ribbon (or of any window below it), and the one holding the
// button of a command (null when none does).
// The categories are made when first shown: FindRibbonButtonBar makes the category of the
// command unless make is false; RibbonButtonBars lists the bars of the categories made.
std::vector<wxRibbonButtonBar*> RibbonButtonBars(wxWindow* window);
wxRibbonButtonBar* FindRibbonButtonBar(wxRibbonBar* ribbon, int command, bool make = true);
// Makes the category page of the ribbon (index among its pages) unless it is made, and then
// runs what the main frame adds to a category it makes.
void MakeRibbonPage(wxRibbonBar& ribbon, size_t page);
inline wxString Utf8(const std::string& text) { return wxString::FromUTF8(text); }
