#pragma once
#include <map>

#include "model/ElementJoint.h"

class CMONTAKDoc;
class CMONTAKView;
class FrameBars;
class PropertySheets;
class wxFrame;
enum class SystemSelection;

// What the choice of the joint system asks of the main frame: the frame window its commands
// are bound to, the active document and drawing view, whether the drawing is printed, the
// update rule of the commands, the typed value taken before a choice, the views redrawn and
// a new document for another design code. The main frame answers; a test gives its own.
class SystemChoiceFrame {
public:
  virtual ~SystemChoiceFrame() = default;
  virtual wxFrame& Window() = 0;
  virtual CMONTAKDoc* GetActiveDoc() const = 0;
  virtual CMONTAKView* GetActiveDrawingView() const = 0;
  virtual bool IsPrinting() const = 0;
  // A document, no printing, no view tracking.
  virtual bool RuleA() const = 0;
  virtual bool TakeTypedValue() = 0;
  virtual void UpdateAllViews(CMONTAKDoc& document) = 0;
  virtual bool NewDocument() = 0;
};

// The dialog bar 311 and the choice of the joint system: the system and design-code boxes,
// the pictures of the bar, the joint-system commands and the ribbon's galleries, kept in line
// with the active document's system together with the input sheet's pages. The frame owns it
// for the whole run; the bar's window is made by the frame's bars (FrameBars).
class SystemChoice {
public:
  // The bar's window and the ribbon are the bars', the pages the sheets'.
  SystemChoice(SystemChoiceFrame& frame, FrameBars& bars, PropertySheets& sheets)
      : frame_(frame), bars_(bars), sheets_(sheets) {}
  SystemChoice(const SystemChoice&) = delete;
  SystemChoice& operator=(const SystemChoice&) = delete;

  // Dialog bar, galleries and input pages in line with the active document's joint system.
  void RefreshDialogBar();
  void FillSystemCombo();
  void EnableSystemCombo(bool enable);
  // Selects a joint system of the active document (CMONTAKDoc::SelectJointSystem): an edit
  // from the dialog bar's system list, a view from the joint-system commands and galleries.
  // The bar, the galleries and the input pages follow, and the drawing shows the whole joint.
  void SelectJointSystem(JointSystemCode system, SystemSelection how);
  // The command whose picture a joint-system gallery's button shows: the chosen system when it
  // is one of the gallery's, else the gallery's own; 0 before the ribbon shows it.
  int GetGalleryPicture(int gallery) const;
  // The galleries of the ribbon's categories made so far show the chosen system.
  void UpdateSystemGalleries();
  // The dialog bar's controls send their commands (once, as the bar is made).
  void BindDialogBar();
  // The joint-system commands and the galleries (once, as the bars are made).
  void BindSystemCommands();

private:
  void UpdateDialogBarImages();
  // The popup of a folded ribbon panel that holds the gallery of a joint system's command
  // closes (after the pick from the gallery).
  void CloseRibbonPanelPopup(int command);

  SystemChoiceFrame& frame_;
  FrameBars& bars_;
  PropertySheets& sheets_;
  // Set once the first refresh has given the ribbon the labels of the interface language.
  bool localized_ = false;
  // The command each gallery's button shows.
  std::map<int, int> galleryPictures_;
};
