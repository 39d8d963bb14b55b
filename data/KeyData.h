#pragma once
// A serialisable key-value store of one value type: two parallel lists.
#include <algorithm>
#include <string>
#include <vector>

template <class T>
class KeyData {
  public:
    std::vector<std::string> Keys;
    std::vector<T> Values;

    KeyData() = default;
    KeyData(std::vector<std::string> keys, std::vector<T> values)
        : Keys(std::move(keys)), Values(std::move(values)) {
        // Lists of unequal length come from damaged records: keep the pairs that exist.
        size_t n = std::min(Keys.size(), Values.size());
        Keys.resize(n);
        Values.resize(n);
    }

    T GetKeysValue(const std::string& key) const {
        for (size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key) return i < Values.size() ? Values[i] : T{};
        return T{};
    }

    void SetKeysValue(const std::string& key, const T& value) {
        for (size_t i = 0; i < Keys.size(); ++i)
            if (Keys[i] == key && i < Values.size()) {
                Values[i] = value;
                return;
            }
        Keys.push_back(key);
        Values.push_back(value);
    }

    int GetCount() const { return static_cast<int>(Keys.size()); }
};
