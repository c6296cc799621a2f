#pragma once
// The undo framework of the document: commands that do and undo one change of the drawing
// list, the layers or the reference coordinate systems, a macro that groups commands, and
// the history that keeps them. Only the document's layer operations (AddLayer, DeleteLayer,
// EditLayer) record commands; nothing undoes from the history yet.
//
// A command acts on the document it was made for. Layers and coordinate systems are found
// by name whenever a command acts (the lists hold values, which move when one is inserted);
// drawing objects are held by pointer, their owner decided by Undone (see each class).
#include <memory>
#include <string>
#include <vector>

#include "base/ObjectVector.h"
#include "drawing/Layer.h"
#include "drawing/RCS.h"

class CMONTAKDoc;
class DrawObj;

class Command {
public:
  explicit Command(CMONTAKDoc* doc) : doc_(doc) {}
  virtual ~Command() = default;
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // Each clears Undone (Execute) or sets it (Undo) when it acted; without a document
  // neither does anything.
  virtual void Execute() = 0;
  virtual void Undo() = 0;

  // Set until the command is executed: a command never executed has done nothing, so the
  // drawing-object commands own what is out of the list.
  bool Undone = true;

protected:
  // The document's drawing list, which the drawing-object commands change.
  static ObjectPtrVector<DrawObj>& DrawingsOf(CMONTAKDoc& doc);
  CMONTAKDoc* doc_;  // not owned
};

// Children executed first to last and undone last to first; owns them.
class CmdMacro : public Command {
public:
  explicit CmdMacro(CMONTAKDoc* doc) : Command(doc) {}
  ~CmdMacro() override;
  void Add(std::unique_ptr<Command> command) { children_.push_back(command.release()); }
  // Erases the last child without destroying it (the caller has it).
  bool IsEmpty() const { return children_.empty(); }
  int GetCount() const { return static_cast<int>(children_.size()); }
  void Execute() override;
  void Undo() override;

private:
  std::vector<Command*> children_;
};

// The object joins the drawing list; while undone the command owns it.
class CmdAddDrawObj : public Command {
public:
  CmdAddDrawObj(CMONTAKDoc* doc, DrawObj* obj) : Command(doc), obj_(obj) {}
  ~CmdAddDrawObj() override;
  void Execute() override;
  void Undo() override;

private:
  DrawObj* obj_;
};

// The object leaves the drawing list; while executed the command owns it.
class CmdDelDrawObj : public Command {
public:
  CmdDelDrawObj(CMONTAKDoc* doc, DrawObj* obj) : Command(doc), obj_(obj) {}
  ~CmdDelDrawObj() override;
  void Execute() override;
  void Undo() override;

private:
  DrawObj* obj_;
};

// The replacement takes the place of the object in the list; the command owns the one that
// is out of the list (the replacement until executed).
class CmdEditDrawObj : public Command {
public:
  CmdEditDrawObj(CMONTAKDoc* doc, DrawObj* oldObj, DrawObj* newObj);
  ~CmdEditDrawObj() override;
  void Execute() override;
  void Undo() override;

private:
  DrawObj* old_;
  DrawObj* new_;
};

// A copy of the layer before the document's first application layer; undone it goes again
// (never the layer at index 0, the default layer).
class CmdAddLayer : public Command {
public:
  CmdAddLayer(CMONTAKDoc* doc, const Layer& layer) : Command(doc), layer_(layer) {}
  void Execute() override;
  void Undo() override;

private:
  Layer layer_;
};

// The layer of the copy's name goes (never the default layer at index 0); undone, the copy
// comes back at the end of the list.
class CmdDelLayer : public Command {
public:
  CmdDelLayer(CMONTAKDoc* doc, const Layer& layer) : Command(doc), layer_(layer) {}
  void Execute() override;
  void Undo() override;

private:
  Layer layer_;
};

// The layer of the old data's name takes the new data; undone, the layer of the new data's
// name takes the old data again (so a renamed layer is found).
class CmdEditLayer : public Command {
public:
  CmdEditLayer(CMONTAKDoc* doc, const Layer& target, const Layer& newData)
      : Command(doc), old_(target), new_(newData) {}
  void Execute() override;
  void Undo() override;

private:
  Layer old_;
  Layer new_;
};

// The document's current coordinate system by name; the old name is taken at construction.
class CmdSetCurrentRCS : public Command {
public:
  CmdSetCurrentRCS(CMONTAKDoc* doc, const std::string& name);
  void Execute() override;
  void Undo() override;

private:
  std::string new_;
  std::string old_;
};

class CmdAddRCS : public Command {
public:
  CmdAddRCS(CMONTAKDoc* doc, const RCS& rcs) : Command(doc), rcs_(rcs) {}
  void Execute() override;
  void Undo() override;

private:
  RCS rcs_;
};

class CmdDelRCS : public Command {
public:
  CmdDelRCS(CMONTAKDoc* doc, const RCS& rcs) : Command(doc), rcs_(rcs) {}
  void Execute() override;
  void Undo() override;

private:
  RCS rcs_;
};

// As CmdEditLayer, for a coordinate system.
class CmdEditRCS : public Command {
public:
  CmdEditRCS(CMONTAKDoc* doc, const RCS& target, const RCS& newData) : Command(doc), old_(target), new_(newData) {}
  void Execute() override;
  void Undo() override;

private:
  RCS old_;
  RCS new_;
};

// At most MaxCount commands, owned; Current is the index of the last executed one (−1 none).
class CommandHistory {
public:
  // keep false empties the history first. A command recorded after an undo replaces the
  // undone ones (the redo tail); beyond MaxCount the oldest goes. Recording does not
  // execute: the caller does, through the pointer returned.
  Command* Record(std::unique_ptr<Command> command, bool keep);
  // Empties the history; destroy false leaves the commands to whoever holds them.
  void Clear(bool destroy);
  int GetCount() const { return commands_.GetCount(); }
  Command* GetAt(int i) const { return commands_.GetAt(i); }

  int MaxCount = 1024;
  int Current = -1;

private:
  ObjectPtrVector<Command> commands_;
};
