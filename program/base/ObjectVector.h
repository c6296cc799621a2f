#pragma once
// The program's containers: a vector of values and a vector of owned pointers, each capped
// at a maximum count, with lookup by exact name and generation of unique names.
// Elements with names offer GetName(); those that get generated names offer NamePrefix().
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace containers {
// Every vector holds at most kMaxCount - 1 elements: an addition is refused from a count
// of kMaxCount - 1 on.
inline constexpr std::int32_t kMaxCount = 2147483646;
// A vector takes the room of what it holds: it grows geometrically as elements are added,
// and a caller that knows how many it is about to add reserves them (Reserve). An empty
// vector holds no storage.

// The room a Reserve(count) takes: count, held to 0 … maxCount − 1 (what the vector can hold).
inline std::size_t ReserveCount(int count, std::int32_t maxCount) {
  return static_cast<std::size_t>(std::clamp(count, 0, maxCount - 1));
}

// prefix + at least three digits: "Layer001" … "Layer999", "Layer1000" …
inline std::string NumberedName(const std::string& prefix, std::int64_t n) {
  std::string digits = std::to_string(n);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
  return prefix + digits;
}
}  // namespace containers

template <class T>
class ObjectVector {
public:
  ObjectVector() = default;
  virtual ~ObjectVector() = default;
  ObjectVector(const ObjectVector&) = default;
  ObjectVector& operator=(const ObjectVector&) = default;

  int GetCount() const { return static_cast<int>(items_.size()); }
  bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
  T* GetAt(int i) { return IsValidIndex(i) ? &items_[static_cast<std::size_t>(i)] : nullptr; }
  const T* GetAt(int i) const { return IsValidIndex(i) ? &items_[static_cast<std::size_t>(i)] : nullptr; }
  T& operator[](int i) { return items_[static_cast<std::size_t>(i)]; }
  const T& operator[](int i) const { return items_[static_cast<std::size_t>(i)]; }

  // Appends a copy; false (nothing stored) at the limit.
  bool Add(const T& value) {
    if (AtLimit()) return false;
    items_.push_back(value);
    return true;
  }
  // Inserts before element i, so the value gets index i; appending this way is not possible.
  bool InsertAt(const T& value, int i) {
    if (!IsValidIndex(i) || AtLimit()) return false;
    items_.insert(items_.begin() + i, value);
    return true;
  }
  void RemoveAt(int i) {
    if (IsValidIndex(i)) items_.erase(items_.begin() + i);
  }
  void Replace(int i, const T& value) {
    if (IsValidIndex(i)) items_[static_cast<std::size_t>(i)] = value;
  }
  void Clear() { items_.clear(); }
  // Room for count elements in all, for a caller about to add them (never beyond the limit).
  void Reserve(int count) { items_.reserve(containers::ReserveCount(count, maxCount_)); }
  void Sort() { std::sort(items_.begin(), items_.end()); }
  // Sorts, then removes every element exactly equal to its predecessor (no tolerance).
  void SortUnique() {
    Sort();
    items_.erase(std::unique(items_.begin(), items_.end()), items_.end());
  }

  // Name operations: exact comparison, case matters.
  int IndexOf(const std::string& name) const {
    for (int i = 0; i < GetCount(); ++i)
      if (items_[static_cast<std::size_t>(i)].GetName() == name) return i;
    return -1;
  }
  bool Exists(const std::string& name) const { return IndexOf(name) >= 0; }
  T* FindByName(const std::string& name) { return GetAt(IndexOf(name)); }
  const T* FindByName(const std::string& name) const { return GetAt(IndexOf(name)); }
  void RemoveByName(const std::string& name) { RemoveAt(IndexOf(name)); }
  // The first free name: the element type's prefix and a three-digit number from 001.
  std::string NewName() const {
    for (std::int64_t n = 1;; ++n) {
      std::string candidate = containers::NumberedName(T::NamePrefix(), n);
      if (!Exists(candidate)) return candidate;
    }
  }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& Items() const { return items_; }

protected:
  // Tests lower the limit to reach it.
  explicit ObjectVector(std::int32_t maxCount) : maxCount_(maxCount) {}

private:
  bool AtLimit() const { return items_.size() >= static_cast<std::size_t>(maxCount_) - 1; }
  std::int32_t maxCount_ = containers::kMaxCount;
  std::vector<T> items_;
};

// Owns the objects it holds and deletes them through their virtual destructors,
// from the last to the first. Null entries are allowed and skipped when deleting.
template <class T>
class ObjectPtrVector {
public:
  ObjectPtrVector() = default;
  virtual ~ObjectPtrVector() { Clear(true); }
  ObjectPtrVector(const ObjectPtrVector&) = delete;
  ObjectPtrVector& operator=(const ObjectPtrVector&) = delete;

  int GetCount() const { return static_cast<int>(items_.size()); }
  bool IsValidIndex(int i) const { return i >= 0 && i < GetCount(); }
  T* GetAt(int i) const { return IsValidIndex(i) ? items_[static_cast<std::size_t>(i)] : nullptr; }
  T* operator[](int i) const { return GetAt(i); }

  // Takes ownership. At the limit the object is not stored and is deleted, so a dropped
  // append never leaks; the result tells whether it was stored.
  bool Add(std::unique_ptr<T> item) {
    if (AtLimit()) return false;
    items_.push_back(item.release());
    return true;
  }
  // Raw form: at the limit the pointer is not stored and stays the caller's (false).
  bool Add(T* item) {
    if (AtLimit()) return false;
    items_.push_back(item);
    return true;
  }
  void RemoveAt(int i, bool destroy) {
    if (!IsValidIndex(i)) return;
    if (destroy) delete items_[static_cast<std::size_t>(i)];
    items_.erase(items_.begin() + i);
  }
  void Remove(T* item, bool destroy) { RemoveAt(IndexOfPointer(item), destroy); }
  // Puts the new object exactly where the old one stood; nothing when old is not held.
  void Replace(T* oldItem, T* newItem, bool destroy) {
    const int i = IndexOfPointer(oldItem);
    if (i < 0 || AtLimit()) return;
    items_.insert(items_.begin() + i, newItem);
    RemoveAt(i + 1, destroy);
  }
  // Room for count entries in all, for a caller about to add them (never beyond the limit).
  void Reserve(int count) { items_.reserve(containers::ReserveCount(count, maxCount_)); }
  void Clear(bool destroy) {
    if (destroy)
      for (auto it = items_.rbegin(); it != items_.rend(); ++it) delete *it;
    items_.clear();
  }
  int IndexOfPointer(const T* item) const {
    const auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
  }
  // The first item whose name equals the given one exactly.
  T* FindByName(const std::string& name) const {
    for (T* item : items_)
      if (item && item->GetName() == name) return item;
    return nullptr;
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

protected:
  explicit ObjectPtrVector(std::int32_t maxCount) : maxCount_(maxCount) {}

private:
  bool AtLimit() const { return items_.size() >= static_cast<std::size_t>(maxCount_) - 1; }
  std::int32_t maxCount_ = containers::kMaxCount;
  std::vector<T*> items_;
};
