#pragma once
// Caches of GPU data kept from frame to frame: an entry is marked `seen` when a frame uses it,
// and at the end of the frame entries no one used are dropped, the rest unmarked.
namespace engine {

template <class Map>
void DropUnseen(Map& cache) {
    for (auto it = cache.begin(); it != cache.end();) {
        if (!it->second->seen) {
            it = cache.erase(it);
        } else {
            it->second->seen = false;
            ++it;
        }
    }
}

}  // namespace engine
