/*
 * Undoable edits of a document: drawing objects, layers, reference coordinate systems and macros
 * of other commands, with the history that records them. Each command's Execute applies its change
 * and clears Undone; Undo reverses it and sets Undone. When a precondition fails, either one
 * returns with Undone unchanged, so the state never changes twice. For drawing objects, Undone
 * decides whether the command or the document's list holds the object. CommandHistory keeps the
 * commands with Current as the index of the last one in effect.
 */
#include "document/Command.h"

#include "document/MONTAKDoc.h"
#include "drawing/DrawObj.h"

ObjectPtrVector<DrawObj>& Command::DrawingsOf(CMONTAKDoc& doc) { return doc.drawings_; }

// --- Macro ---

CmdMacro::~CmdMacro() {
  // Children are deleted last first, the reverse of their order.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) delete *it;
}

void CmdMacro::Execute() {
  // Children execute in order and undo in reverse, so each undoes the state its own Execute left.
  // Null children are skipped.
  for (Command* child : children_)
    if (child) child->Execute();
  Undone = false;
}

void CmdMacro::Undo() {
  for (auto it = children_.rbegin(); it != children_.rend(); ++it)
    if (*it) (*it)->Undo();
  Undone = true;
}

// --- Drawing objects ---

CmdAddDrawObj::~CmdAddDrawObj() {
  // While undone, the object is out of the list, so the command deletes it.
  if (Undone) delete obj_;
}

void CmdAddDrawObj::Execute() {
  if (!doc_ || !obj_ || !Undone) return;
  obj_->Doc = doc_;
  // When the add fails, Undone stays true and the object remains the command's.
  if (!DrawingsOf(*doc_).Add(obj_)) return;  // at the list's limit: still the command's
  doc_->UpdateViews();
  Undone = false;
}

void CmdAddDrawObj::Undo() {
  if (!doc_ || !obj_ || Undone || DrawingsOf(*doc_).IndexOfPointer(obj_) < 0) return;
  // Once removed, the object is the command's again, and the destructor deletes it while Undone.
  DrawingsOf(*doc_).Remove(obj_, false);
  doc_->UpdateViews();
  Undone = true;
}

CmdDelDrawObj::~CmdDelDrawObj() {
  // Once executed, the deleted object is out of the list and belongs to the command.
  if (!Undone) delete obj_;
}

void CmdDelDrawObj::Execute() {
  if (!doc_ || !obj_ || !Undone || DrawingsOf(*doc_).IndexOfPointer(obj_) < 0) return;
  doc_->UpdateViews();
  DrawingsOf(*doc_).Remove(obj_, false);
  Undone = false;
}

void CmdDelDrawObj::Undo() {
  if (!doc_ || !obj_ || Undone) return;
  if (!DrawingsOf(*doc_).Add(obj_)) return;  // at the list's limit: still the command's
  // A restored object comes back unselected.
  obj_->Selected = false;
  doc_->UpdateViews();
  Undone = true;
}

CmdEditDrawObj::CmdEditDrawObj(CMONTAKDoc* doc, DrawObj* oldObj, DrawObj* newObj)
    : Command(doc), old_(oldObj), new_(newObj) {
  if (old_) old_->Selected = false;
  if (new_) new_->Selected = false;
}

// The object deleted is the one out of the list: new_ after Undo, old_ after Execute.
CmdEditDrawObj::~CmdEditDrawObj() { delete (Undone ? new_ : old_); }

void CmdEditDrawObj::Execute() {
  if (!doc_ || !old_ || !new_ || !Undone || DrawingsOf(*doc_).IndexOfPointer(old_) < 0) return;
  doc_->UpdateViews();
  DrawingsOf(*doc_).Replace(old_, new_, false);
  Undone = false;
}

void CmdEditDrawObj::Undo() {
  if (!doc_ || !old_ || !new_ || Undone || DrawingsOf(*doc_).IndexOfPointer(new_) < 0) return;
  DrawingsOf(*doc_).Replace(new_, old_, false);
  doc_->UpdateViews();
  Undone = true;
}

// --- Layers ---

void CmdAddLayer::Execute() {
  if (!doc_) return;
  layer_.Doc = doc_;
  // Before the application layers (at index 0 when there is none); an empty list takes it.
  const int at = doc_->GetFirstApplicationLayer();
  // When both inserting and appending fail, the command stays undone.
  if (!doc_->Layers.InsertAt(layer_, at) && !doc_->Layers.Add(layer_)) return;
  doc_->RebuildLayerMap();
  Undone = false;
}

void CmdAddLayer::Undo() {
  if (!doc_ || doc_->Layers.IndexOf(layer_.Name) < 1) return;  // never the default layer
  doc_->Layers.RemoveByName(layer_.Name);
  doc_->RebuildLayerMap();
  Undone = true;
}

void CmdDelLayer::Execute() {
  if (!doc_ || doc_->Layers.IndexOf(layer_.Name) < 1) return;  // never the default layer
  doc_->Layers.RemoveByName(layer_.Name);
  doc_->RebuildLayerMap();
  Undone = false;
}

void CmdDelLayer::Undo() {
  if (!doc_) return;
  layer_.Doc = doc_;
  // The restored layer is appended at the end, not at its former index.
  if (!doc_->Layers.Add(layer_)) return;
  doc_->RebuildLayerMap();
  Undone = true;
}

void CmdEditLayer::Execute() {
  if (!doc_) return;
  // new_ may carry another name, which is why Undo looks the layer up by new_.Name.
  Layer* target = doc_->Layers.FindByName(old_.Name);
  if (!target) return;
  *target = new_;
  // The copy also replaces Doc, so it is pointed back at this document.
  target->Doc = doc_;
  doc_->RebuildLayerMap();
  doc_->UpdateViews();
  Undone = false;
}

void CmdEditLayer::Undo() {
  if (!doc_) return;
  Layer* target = doc_->Layers.FindByName(new_.Name);
  if (!target) return;
  *target = old_;
  target->Doc = doc_;
  doc_->RebuildLayerMap();
  doc_->UpdateViews();
  Undone = true;
}

// --- Reference coordinate systems ---

CmdSetCurrentRCS::CmdSetCurrentRCS(CMONTAKDoc* doc, const std::string& name) : Command(doc), new_(name) {
  // The RCS current at construction is what Undo restores.
  if (doc_) old_ = doc_->CurrentRcs;
}

void CmdSetCurrentRCS::Execute() {
  if (!doc_) return;
  doc_->CurrentRcs = new_;
  doc_->SetModifiedFlag(true);
  doc_->UpdateViews();
  Undone = false;
}

void CmdSetCurrentRCS::Undo() {
  if (!doc_) return;
  doc_->CurrentRcs = old_;
  doc_->SetModifiedFlag(true);
  doc_->UpdateViews();
  Undone = true;
}

void CmdAddRCS::Execute() {
  if (!doc_) return;
  rcs_.doc = doc_;
  // Adding or deleting an RCS marks the document modified but does not update the views.
  if (!doc_->RcsList.Add(rcs_)) return;
  doc_->SetModifiedFlag(true);
  Undone = false;
}

void CmdAddRCS::Undo() {
  if (!doc_ || doc_->RcsList.IndexOf(rcs_.Name) < 0) return;
  doc_->RcsList.RemoveByName(rcs_.Name);
  doc_->SetModifiedFlag(true);
  Undone = true;
}

void CmdDelRCS::Execute() {
  if (!doc_ || doc_->RcsList.IndexOf(rcs_.Name) < 0) return;
  doc_->RcsList.RemoveByName(rcs_.Name);
  doc_->SetModifiedFlag(true);
  Undone = false;
}

void CmdDelRCS::Undo() {
  if (!doc_) return;
  rcs_.doc = doc_;
  if (!doc_->RcsList.Add(rcs_)) return;
  doc_->SetModifiedFlag(true);
  Undone = true;
}

void CmdEditRCS::Execute() {
  if (!doc_) return;
  RCS* target = doc_->GetRcs(old_.Name);
  if (!target) return;
  *target = new_;
  target->doc = doc_;
  doc_->SetModifiedFlag(true);
  doc_->UpdateViews();
  Undone = false;
}

void CmdEditRCS::Undo() {
  if (!doc_) return;
  RCS* target = doc_->GetRcs(new_.Name);
  if (!target) return;
  *target = old_;
  target->doc = doc_;
  doc_->SetModifiedFlag(true);
  doc_->UpdateViews();
  Undone = true;
}

// --- History ---

Command* CommandHistory::Record(std::unique_ptr<Command> command, bool keep) {
  if (!keep) Clear(true);
  Command* recorded = command.get();
  const int n = commands_.GetCount();
  // Example: with 5 commands and Current 2, indices 4 and 3 go and the new one becomes index 3.
  // With Current −1, all are dropped. Only appending at the end can pass MaxCount, which is why
  // only that branch removes the oldest.
  if (n > 0 && Current != n - 1) {
    // The undone commands after Current can no longer be redone.
    for (int i = n - 1; i > Current; --i) commands_.RemoveAt(i, true);
    commands_.Add(std::move(command));
  } else {
    commands_.Add(std::move(command));
    if (commands_.GetCount() > MaxCount) commands_.RemoveAt(0, true);
  }
  Current = commands_.GetCount() - 1;
  // The pointer stays owned by the history.
  return recorded;
}

void CommandHistory::Clear(bool destroy) {
  commands_.Clear(destroy);
  Current = -1;
}
