#pragma once
// Whole one-line strings rasterised as one picture each, for labels drawn as a single quad:
// a string at a pixel size is drawn once with its kerning, cropped to its ink (and a clear
// pixel around it, for filtering) and shelved on one page. Sizes come in steps of a quarter
// of a doubling, rounded up, so a zooming label is drawn slightly downscaled from the step
// above and the set of pictures stays small. When the page is full it starts over: the
// owner's epoch bumps and whoever holds pictures asks for them again.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/text/GlyphPages.h"
#include "engine/ui/TextMeshBuilder.h"

namespace engine {

class FontLibrary;

class StringAtlas {
  public:
    // Strings are never rasterised above this; larger labels scale their picture up.
    static constexpr int kMaxPixels = 512;

    explicit StringAtlas(FontLibrary& fonts, int pageSize = 1024);

    static int PixelSize(int fontSize, float pixelsPerUnit);
    // False when the string has no ink, its font does not open, or it is larger than a page.
    bool Get(const std::string& font, const std::string& text, int pixelSize, StringImage& out);
    // Throws every picture away (the fonts changed).
    void Reset();
    // Bumps whenever the page started over.
    long epoch() const { return epoch_; }
    // Null until the first string is drawn.
    const std::shared_ptr<Texture2D>& page() const { return page_; }
    size_t size() const { return images_.size(); }

  private:
    struct Entry {
        bool ink = false;
        int x = 0, y = 0, w = 0, h = 0;  // page pixels, y from the bottom
        Rect box;                        // StringImage::ink
    };
    using Key = std::tuple<std::string, std::string, int>;

    FontLibrary& fonts_;
    int pageSize_;
    std::shared_ptr<Texture2D> page_;
    // Pages started over this frame: draws recorded earlier in it may still sample them.
    std::vector<std::pair<std::shared_ptr<Texture2D>, long>> retired_;
    Shelf shelf_;
    std::map<Key, Entry> images_;
    long epoch_ = 0;
};

}  // namespace engine
