#pragma once
// An ordered map; the document uses it as its layer name-to-index map.
#include <map>

namespace Collections {

template <class K, class V>
class Map {
public:
  virtual ~Map() = default;
  void Clear() { map_.clear(); }
  // The value for the key; an absent key is first entered with V{} (0 for an index).
  V& operator[](const K& key) { return map_[key]; }
  bool Contains(const K& key) const { return map_.count(key) != 0; }
  int GetCount() const { return static_cast<int>(map_.size()); }

private:
  std::map<K, V> map_;
};

}  // namespace Collections
