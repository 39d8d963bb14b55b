#pragma once
// A position index over a list that is searched by a text key. Every answer is checked against
// the list, so a list changed behind its back (cleared, erased from, changed in place) gives
// the answer of a linear search: the first element with the key.
#include <cstddef>
#include <string>
#include <unordered_map>

namespace engine {

template <class List, class KeyOf>
class KeyedIndex {
  public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    // `keyOf(element)` gives a const std::string* (null for an element without a key). A hit
    // costs a hash look-up; a miss is confirmed by a search of the list, as before an index.
    std::size_t Find(const List& list, const std::string& key, KeyOf keyOf) {
        if (indexed_ != list.size()) Rebuild(list, keyOf);
        auto it = positions_.find(key);
        if (it != positions_.end() && it->second < list.size()) {
            const std::string* found = keyOf(list[it->second]);
            if (found && *found == key) return it->second;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string* found = keyOf(list[i]);
            if (found && *found == key) {
                Rebuild(list, keyOf);  // an element changed in place
                return i;
            }
        }
        return npos;
    }
    // The list grew by one element at its end.
    void Appended(const List& list, KeyOf keyOf) {
        if (indexed_ + 1 != list.size()) {
            Rebuild(list, keyOf);
            return;
        }
        if (const std::string* key = keyOf(list.back())) positions_.emplace(*key, list.size() - 1);
        indexed_ = list.size();
    }

  private:
    void Rebuild(const List& list, KeyOf keyOf) {
        positions_.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (const std::string* key = keyOf(list[i])) positions_.emplace(*key, i);
        indexed_ = list.size();
    }
    std::unordered_map<std::string, std::size_t> positions_;
    std::size_t indexed_ = npos;
};

}  // namespace engine
