#pragma once
// The zoom list of a drawing view: at most kMaxCount entries and the index of the current
// one. Zoom commands add entries, Zoom Previous and Zoom Next move the index.
#include <vector>

#include "view/Zoom.h"

class ZoomList {
public:
  static constexpr int kMaxCount = 1024;

  // Drops the entries after the current one, appends the entry (the oldest goes when the
  // list would exceed kMaxCount) and makes it current.
  void Add(const Zoom& entry);
  // The entry at the index, or null when the index is not below the count.
  Zoom* GetCurrent();
  const Zoom* GetCurrent() const;
  // The entry before the current one, or null.
  const Zoom* GetPrevious() const;
  // One back, not below 0; one on while below the last entry.
  void Previous();
  void Next();

  int GetCount() const { return static_cast<int>(entries_.size()); }
  int GetIndex() const { return index_; }
  const Zoom& operator[](int i) const { return entries_[static_cast<std::size_t>(i)]; }

private:
  std::vector<Zoom> entries_;
  int index_ = 0;
};
