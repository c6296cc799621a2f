/*
 * Checks the two list templates: ObjectVector holds values with name lookups and generated names,
 * and ObjectPtrVector holds pointers and deletes the ones it owns. Record supplies the name
 * interface the lookups use. Tracked logs the id of each destroyed object, so a test can read
 * which objects a vector deleted and in what order. SmallVector and SmallPtrVector pass a limit of
 * 4 to the base constructor, which caps them at three elements.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ObjectVector.h"

namespace {

// A named record as the document's lists hold them (a layer: names "Layer001", …).
struct Record {
  std::string Name;
  const std::string& GetName() const { return Name; }
  void SetName(std::string name) { Name = std::move(name); }
  // In these tests the names NewName proposes start with this prefix.
  static const char* NamePrefix() { return "Layer"; }
};

// A record with the given name.
Record Named(const std::string& name) {
  Record record;
  record.SetName(name);
  return record;
}

// Counts destructions in order, to see what a vector deletes.
struct Tracked {
  explicit Tracked(int id, std::vector<int>* log) : id(id), log(log) {}
  // The destructor is virtual and appends the id to the shared log. The log must outlive every
  // Tracked that writes to it.
  virtual ~Tracked() { log->push_back(id); }
  int id;
  std::vector<int>* log;
};

// Vectors with a small limit: additions stop one below it.
template <class T>
struct SmallVector : ObjectVector<T> {
  SmallVector() : ObjectVector<T>(4) {}
};
template <class T>
struct SmallPtrVector : ObjectPtrVector<T> {
  SmallPtrVector() : ObjectPtrVector<T>(4) {}
};

// Builds the list with Add, in the given order, so indexes follow the initializer list.
ObjectVector<Record> Layers(std::initializer_list<std::string> names) {
  ObjectVector<Record> v;
  for (const auto& n : names) v.Add(Named(n));
  return v;
}

}  // namespace

// NewName takes the lowest unused number from 1, padded to three digits. Past 999 it grows to four
// digits, giving Layer1000. Name comparison is case-sensitive.
TEST(ObjectVector, NewNameFindsFirstFreeNumber) {
  EXPECT_EQ(Layers({}).NewName(), "Layer001");
  EXPECT_EQ(Layers({"Layer001", "Layer003"}).NewName(), "Layer002");
  EXPECT_EQ(Layers({"layer001"}).NewName(), "Layer001");  // case matters
  ObjectVector<Record> v;
  for (int n = 1; n <= 999; ++n) {
    v.Add(Named(containers::NumberedName("Layer", n)));
    if (n == 99) {
      EXPECT_EQ(v.NewName(), "Layer100");
    }
  }
  EXPECT_EQ(v.NewName(), "Layer1000");
}

// IndexOf returns the first match, or -1 when there is none. RemoveByName removes one entry of a
// duplicated name (3 becomes 2) and leaves the list unchanged when the name is absent.
TEST(ObjectVector, NameLookupsAreExact) {
  auto v = Layers({"Layer001", "Walls", "Walls"});
  EXPECT_EQ(v.IndexOf("Walls"), 1);
  EXPECT_EQ(v.IndexOf("walls"), -1);
  EXPECT_FALSE(v.Exists("layer001"));
  EXPECT_EQ(v.FindByName("Walls"), v.GetAt(1));
  EXPECT_EQ(v.FindByName("x"), nullptr);
  v.RemoveByName("absent");
  EXPECT_EQ(v.GetCount(), 3);
  v.RemoveByName("Walls");
  EXPECT_EQ(v.GetCount(), 2);
  EXPECT_EQ(Layers({}).IndexOf("Layer001"), -1);
}

// InsertAt accepts an index from 0 to count-1 only, so it cannot append. RemoveAt ignores an
// out-of-range index, and GetAt returns nullptr for one.
TEST(ObjectVector, IndexOperationsIgnoreInvalidIndexes) {
  auto v = Layers({"a"});
  EXPECT_FALSE(v.InsertAt(Named("b"), 1));  // no appending through InsertAt
  EXPECT_EQ(v.GetCount(), 1);
  EXPECT_TRUE(v.InsertAt(Named("b"), 0));
  EXPECT_EQ(v[0].Name, "b");
  v.RemoveAt(-1);
  v.RemoveAt(2);
  EXPECT_EQ(v.GetCount(), 2);
  EXPECT_EQ(v.GetAt(2), nullptr);
  EXPECT_EQ(v.GetAt(-1), nullptr);
}

// SortUnique sorts in ascending order and drops only exactly equal values, so 1.0000001 survives
// next to 1.0.
TEST(ObjectVector, SortUniqueRemovesExactRepeatsOnly) {
  ObjectVector<double> v;
  for (double d : {3.0, 1.0, 2.0, 1.0, 1.0000001, 3.0}) v.Add(d);
  v.SortUnique();
  EXPECT_EQ(v.Items(), (std::vector<double>{1.0, 1.0000001, 2.0, 3.0}));
}

// Limit 4 allows three elements, and InsertAt refuses just as Add does once the list is full.
TEST(ObjectVector, AdditionsStopOneBelowTheLimit) {
  SmallVector<double> v;
  EXPECT_TRUE(v.Add(1));
  EXPECT_TRUE(v.Add(2));
  EXPECT_TRUE(v.Add(3));
  EXPECT_FALSE(v.Add(4));  // count 3 = limit 4 less one
  EXPECT_FALSE(v.InsertAt(0, 0));
  EXPECT_EQ(v.GetCount(), 3);
}

TEST(ObjectVector, HoldsTheRoomOfWhatItIsGiven) {
  // Rows: elements added after a Reserve of the given count; the room held at most.
  struct Case {
    const char* name;
    bool smallLimit;  // a vector of at most 3 elements
    int reserve;
    int added;
    std::size_t atMost;
  };
  const Case cases[] = {{"empty", false, 0, 0, 0},
                        {"one point", false, 0, 1, 1},
                        {"a polyline's five", false, 0, 5, 8},
                        {"reserved ahead", false, 5, 5, 5},
                        {"negative reserve", false, -3, 0, 0},
                        {"reserve beyond the limit", true, 100, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SmallVector<double> small;
    ObjectVector<double> plain;
    // Both kinds are used through the base reference, so one loop covers the limited and the
    // unlimited vector.
    ObjectVector<double>& v = c.smallLimit ? small : plain;
    v.Reserve(c.reserve);
    for (int i = 0; i < c.added; ++i) v.Add(i);
    EXPECT_EQ(v.GetCount(), c.added);
    // Only an upper bound on the room is checked. Reserve caps its request at the limit less one,
    // and a negative reserve allocates nothing.
    EXPECT_LE(v.Items().capacity(), c.atMost);
  }
}

// On destruction the vector deletes from the last element to the first and skips null entries,
// which gives the log {2, 1}. Clear(false) empties the list without deleting, which matters here
// because kept lives on the stack.
TEST(ObjectPtrVector, OwnsAndDeletesLastFirst) {
  std::vector<int> log;
  {
    ObjectPtrVector<Tracked> v;
    v.Add(std::make_unique<Tracked>(1, &log));
    v.Add(static_cast<Tracked*>(nullptr));
    v.Add(std::make_unique<Tracked>(2, &log));
  }
  EXPECT_EQ(log, (std::vector<int>{2, 1}));

  log.clear();
  Tracked kept(9, &log);
  {
    ObjectPtrVector<Tracked> v;
    v.Add(&kept);
    v.Clear(false);  // not destroyed
    EXPECT_EQ(v.GetCount(), 0);
  }
  EXPECT_TRUE(log.empty());
}

// A refused unique_ptr is deleted at once. A refused raw pointer stays with the caller, which must
// free it.
TEST(ObjectPtrVector, DroppedAppendAtLimitDoesNotLeak) {
  std::vector<int> log;
  SmallPtrVector<Tracked> v;
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(v.Add(std::make_unique<Tracked>(i, &log)));
  EXPECT_FALSE(v.Add(std::make_unique<Tracked>(4, &log)));
  EXPECT_EQ(log, (std::vector<int>{4}));  // the refused object was deleted, not leaked
  auto* raw = new Tracked(5, &log);
  EXPECT_FALSE(v.Add(raw));  // raw form: stays the caller's
  delete raw;
}

// Remove with false takes out only the first occurrence and deletes nothing, so a stays at index
// 1. Replace with true deletes the replaced pointer, but only when the old pointer is found.
TEST(ObjectPtrVector, RemoveAndReplace) {
  std::vector<int> log;
  ObjectPtrVector<Tracked> v;
  auto* a = new Tracked(1, &log);
  auto* b = new Tracked(2, &log);
  v.Add(a);
  v.Add(b);
  v.Add(a);  // held twice
  v.Remove(a, false);
  EXPECT_EQ(v.GetAt(0), b);
  EXPECT_EQ(v.GetAt(1), a);

  auto* c = new Tracked(3, &log);
  auto* absent = new Tracked(4, &log);
  v.Replace(absent, c, true);  // not held: nothing happens, c not deleted
  EXPECT_EQ(v.GetCount(), 2);
  EXPECT_TRUE(log.empty());
  v.Replace(b, c, true);
  EXPECT_EQ(v.GetAt(0), c);
  EXPECT_EQ(log, (std::vector<int>{2}));
  // absent was never held, so the test frees it. v deletes c and a when it is destroyed.
  delete absent;
}
