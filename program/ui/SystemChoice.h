#pragma once
#include <map>

#include "model/ElementJoint.h"

class CMainFrame;

// The dialog bar 311 and the choice of the joint system: the system and design-code boxes,
// the pictures of the bar, the joint-system commands and the ribbon's galleries, kept in line
// with the active document's system together with the input sheet's pages. The frame owns it
// for the whole run; the bar's window is made by the frame's bars (FrameBars).
class SystemChoice {
public:
  explicit SystemChoice(CMainFrame& frame) : frame_(frame) {}
  SystemChoice(const SystemChoice&) = delete;
  SystemChoice& operator=(const SystemChoice&) = delete;

  // Dialog bar, galleries and input pages in line with the active document's joint system.
  void RefreshDialogBar();
  void FillSystemCombo();
  void EnableSystemCombo(bool enable);
  // Selects a joint system (SelJoint) of the active document; modified marks the document
  // modified (and so designs it), as the dialog bar's combo box does.
  void SelectJointSystem(JointSystemCode system, bool modified);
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

  CMainFrame& frame_;
  // Set once the first refresh has given the ribbon the labels of the interface language.
  bool localized_ = false;
  // The command each gallery's button shows.
  std::map<int, int> galleryPictures_;
};
