// The command history and the document's layer operations that record into it: the limit of
// 1024 commands, the redo tail, who owns a drawing object, layers found by name, undo of a
// delete-layer macro and of a renaming edit, each command on its own document.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DocumentFixture.h"
#include "document/Command.h"
#include "drawing/DrawUserTxt.h"

namespace {

// A command that counts its destruction.
class CountedCommand : public Command {
public:
  CountedCommand(int id, int& destroyed) : Command(nullptr), id(id), destroyed_(destroyed) {}
  ~CountedCommand() override { ++destroyed_; }
  void Execute() override {}
  void Undo() override {}
  int id;

private:
  int& destroyed_;
};

// A drawing object that tells when it goes.
class WatchedObj : public DrawObj {
public:
  explicit WatchedObj(bool& gone) : gone_(gone) {}
  ~WatchedObj() override { gone_ = true; }

private:
  bool& gone_;
};

int IdAt(const CommandHistory& history, int i) { return static_cast<CountedCommand*>(history.GetAt(i))->id; }

TEST(CommandHistory, KeepsAtMost1024Commands) {
  int destroyed = 0;
  CommandHistory history;
  for (int id = 0; id < 1025; ++id) history.Record(std::make_unique<CountedCommand>(id, destroyed), true);
  EXPECT_EQ(history.GetCount(), 1024);
  EXPECT_EQ(history.Current, 1023);
  EXPECT_EQ(destroyed, 1);  // the first
  EXPECT_EQ(IdAt(history, 0), 1);
  EXPECT_EQ(IdAt(history, 1023), 1024);

  // Without keep the history starts again: one command.
  history.Record(std::make_unique<CountedCommand>(2000, destroyed), false);
  EXPECT_EQ(history.GetCount(), 1);
  EXPECT_EQ(history.Current, 0);
  EXPECT_EQ(destroyed, 1025);
}

TEST(CommandHistory, ACommandAfterAnUndoReplacesTheRedoTail) {
  int destroyed = 0;
  CommandHistory history;
  for (int id = 0; id < 4; ++id) history.Record(std::make_unique<CountedCommand>(id, destroyed), true);
  history.Current = 1;  // two undone
  history.Record(std::make_unique<CountedCommand>(10, destroyed), true);
  EXPECT_EQ(destroyed, 2);
  ASSERT_EQ(history.GetCount(), 3);
  EXPECT_EQ(IdAt(history, 2), 10);
  EXPECT_EQ(history.Current, 2);
  history.Clear(true);
  EXPECT_EQ(destroyed, 5);
  EXPECT_EQ(history.Current, -1);
}

class CommandTest : public DocumentFixture {};

TEST_F(CommandTest, AnAddedObjectBelongsToTheListUnlessUndone) {
  CMONTAKDoc doc(&host);
  const int count = doc.GetDrawings().GetCount();
  struct Case {
    const char* name;
    bool undo;
    bool destroyedWithCommand;
  };
  for (const Case c : {Case{"executed", false, false}, Case{"undone", true, true}}) {
    SCOPED_TRACE(c.name);
    bool gone = false;
    auto* obj = new WatchedObj(gone);
    {
      CmdAddDrawObj add(&doc, obj);
      add.Execute();
      EXPECT_EQ(doc.GetDrawings().GetCount(), count + 1);
      EXPECT_EQ(obj->Doc, &doc);
      if (c.undo) add.Undo();
      EXPECT_EQ(add.Undone, c.undo);
    }
    EXPECT_EQ(gone, c.destroyedWithCommand);
    if (!gone) EXPECT_TRUE(doc.DeleteDrawing(obj));
    EXPECT_EQ(doc.GetDrawings().GetCount(), count);
  }
  // Never executed: the command still has it.
  bool gone = false;
  { CmdAddDrawObj add(&doc, new WatchedObj(gone)); }
  EXPECT_TRUE(gone);
}

TEST_F(CommandTest, ALayerAddedWhereNoApplicationLayerIsStaysOnUndo) {
  CMONTAKDoc doc(&host);
  for (int i = doc.Layers.GetCount() - 1; i >= 0; --i) doc.Layers.RemoveAt(i);
  Layer base;
  base.Name = "Base";
  doc.Layers.Add(base);
  Layer added;
  added.Name = "Added";
  CmdAddLayer add(&doc, added);
  add.Execute();
  ASSERT_EQ(doc.Layers.GetCount(), 2);
  EXPECT_EQ(doc.Layers[0].Name, "Added");  // index 0: before "Base"
  add.Undo();  // the layer at index 0 is never removed
  EXPECT_EQ(doc.Layers[0].Name, "Added");
  EXPECT_EQ(doc.Layers.GetCount(), 2);
}

TEST_F(CommandTest, AddLayerGoesBeforeTheApplicationLayers) {
  CMONTAKDoc doc(&host);
  Layer notes;
  notes.Name = "Notes";
  doc.AddLayer(notes);
  EXPECT_EQ(doc.Layers[1].Name, "Notes");  // after Layer001, before CJoints
  EXPECT_EQ(doc.Layers[2].Name, "CJoints");
  EXPECT_EQ(doc.Layers[1].Doc, &doc);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(doc.History.GetCount(), 1);
  doc.History.GetAt(0)->Undo();
  EXPECT_FALSE(doc.Layers.Exists("Notes"));
}

TEST_F(CommandTest, ADeleteLayerMacroIsUndone) {
  CMONTAKDoc doc(&host);
  Layer notes;
  notes.Name = "Notes";
  notes.Color = Rgb(255, 0, 0);
  doc.AddLayer(notes);
  const int joints = doc.GetDrawings().GetCount();
  DrawUserTxt* texts[2];
  for (DrawUserTxt*& t : texts) {
    auto text = std::make_unique<DrawUserTxt>();
    text->Doc = &doc;
    text->Content = "note";
    text->SetLayer("Notes");
    t = text.get();
    doc.AddDrawing(std::move(text));
  }
  doc.GetJointDrawing(kWWA)->SetLayer("Notes");  // a joint drawing on that layer stays with its joint
  const int layers = doc.Layers.GetCount();

  struct Case {
    const char* name;
    bool deleteObjects;
  };
  for (const Case c : {Case{"objects deleted", true}, Case{"objects moved", false}}) {
    SCOPED_TRACE(c.name);
    doc.DeleteLayer("Notes", c.deleteObjects);
    EXPECT_EQ(doc.History.GetCount(), 1);
    EXPECT_FALSE(doc.Layers.Exists("Notes"));
    EXPECT_EQ(doc.Layers.GetCount(), layers - 1);
    EXPECT_EQ(doc.GetJointDrawing(kWWA)->Layer, "Notes");
    if (c.deleteObjects) {
      EXPECT_EQ(doc.GetDrawings().GetCount(), joints);
    } else {
      ASSERT_EQ(doc.GetDrawings().GetCount(), joints + 2);
      for (int i = joints; i < joints + 2; ++i) {
        // Copies on the default layer, still user texts (the document file stores them).
        EXPECT_NE(doc.GetDrawings()[i], texts[0]);
        EXPECT_NE(doc.GetDrawings()[i], texts[1]);
        EXPECT_EQ(doc.GetDrawings()[i]->Layer, "Layer001");
        EXPECT_NE(dynamic_cast<DrawUserTxt*>(doc.GetDrawings()[i]), nullptr);
      }
    }
    doc.History.GetAt(0)->Undo();
    // The layer back at the end of the list, the texts themselves back in the list.
    EXPECT_EQ(doc.Layers[doc.Layers.GetCount() - 1].Name, "Notes");
    EXPECT_EQ(doc.Layers[doc.Layers.GetCount() - 1].Color, Rgb(255, 0, 0));
    ASSERT_EQ(doc.GetDrawings().GetCount(), joints + 2);
    EXPECT_NE(doc.GetDrawings().IndexOfPointer(texts[0]), -1);
    EXPECT_NE(doc.GetDrawings().IndexOfPointer(texts[1]), -1);
    EXPECT_EQ(texts[0]->Layer, "Notes");
  }
  // The default layer is never deleted, nor its objects.
  doc.DeleteLayer("Layer001", true);
  EXPECT_EQ(doc.Layers[0].Name, "Layer001");
  EXPECT_EQ(doc.GetDrawings().GetCount(), joints + 2);
}

TEST_F(CommandTest, ARenamingEditIsUndone) {
  CMONTAKDoc doc(&host);
  Layer notes;
  notes.Name = "Notes";
  doc.AddLayer(notes);
  Layer walls = notes;
  walls.Name = "Walls";
  walls.Color = Rgb(0, 0, 255);
  walls.Locked = true;
  doc.EditLayer("Notes", walls);
  ASSERT_EQ(doc.History.GetCount(), 1);
  EXPECT_EQ(doc.Layers[1].Name, "Walls");
  EXPECT_TRUE(doc.Layers[1].Locked);
  // Another layer inserted before it moves it: the command finds it by name.
  Layer first;
  first.Name = "First";
  ASSERT_TRUE(doc.Layers.InsertAt(first, 1));
  EXPECT_EQ(doc.Layers[2].Name, "Walls");
  doc.History.GetAt(0)->Undo();
  EXPECT_EQ(doc.Layers[2].Name, "Notes");
  EXPECT_FALSE(doc.Layers[2].Locked);
  EXPECT_EQ(doc.Layers[2].Color, notes.Color);
  EXPECT_EQ(doc.Layers[1].Name, "First");
}

TEST_F(CommandTest, CommandsActOnTheirOwnDocument) {
  CMONTAKDoc first(&host);
  CMONTAKDoc second(&host);  // the last constructed
  ASSERT_EQ(theApp().g_undoDocument, &second);
  RCS rcs;
  rcs.Name = "Axis A";
  CmdAddRCS add(&first, rcs);
  add.Execute();
  EXPECT_EQ(first.GetRcsCount(), 1);
  EXPECT_EQ(second.GetRcsCount(), 0);
  CmdSetCurrentRCS current(&first, "Axis A");
  current.Execute();
  EXPECT_EQ(first.CurrentRcs, "Axis A");
  EXPECT_TRUE(second.CurrentRcs.empty());
  RCS moved = rcs;
  moved.Name = "Axis B";
  CmdEditRCS edit(&first, *first.GetRcs("Axis A"), moved);
  edit.Execute();
  EXPECT_NE(first.GetRcs("Axis B"), nullptr);
  edit.Undo();
  EXPECT_NE(first.GetRcs("Axis A"), nullptr);
  current.Undo();
  EXPECT_TRUE(first.CurrentRcs.empty());
  CmdDelRCS del(&first, rcs);
  del.Execute();
  EXPECT_EQ(first.GetRcsCount(), 0);
  del.Undo();
  EXPECT_EQ(first.GetRcsCount(), 1);
  // Without a document nothing happens.
  CmdAddLayer none(nullptr, Layer());
  none.Execute();
  EXPECT_TRUE(none.Undone);
}

}  // namespace
