// The names of the drawing records in the document's lists: each type numbers new names
// with its own prefix, and a coordinate system stores a blank in its name as "_".
#include <gtest/gtest.h>

#include <string>

#include "base/ObjectVector.h"
#include "drawing/DimensionStyle.h"
#include "drawing/RCS.h"
#include "drawing/TextStyle.h"

namespace {

// A record of the document's lists with the given name.
template <class T>
T Named(const std::string& name) {
  T record;
  record.SetName(name);
  return record;
}

}  // namespace

TEST(RecordNames, NewNameOnTheDocumentsListsTakesEachTypesPrefix) {
  ObjectVector<TextStyle> styles;
  EXPECT_EQ(styles.NewName(), "TextStyle001");
  styles.Add(Named<TextStyle>(styles.NewName()));
  EXPECT_EQ(styles.NewName(), "TextStyle002");
  ObjectVector<DimensionStyle> dims;
  dims.Add(Named<DimensionStyle>("DimStyle001"));
  dims.Add(Named<DimensionStyle>("DimStyle003"));
  EXPECT_EQ(dims.NewName(), "DimStyle002");
  EXPECT_EQ(dims.IndexOf("DimStyle003"), 1);
  // Coordinate systems are found by name; a blank in a name is stored as "_".
  ObjectVector<RCS> systems;
  systems.Add(Named<RCS>("Wall axis"));
  systems.Add(Named<RCS>("Slab"));
  EXPECT_EQ(systems.IndexOf("Wall_axis"), 0);
  EXPECT_EQ(systems.FindByName("Slab"), systems.GetAt(1));
  systems.RemoveByName("Wall_axis");
  EXPECT_EQ(systems.IndexOf("Slab"), 0);
}
