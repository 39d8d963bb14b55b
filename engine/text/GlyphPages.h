#pragma once
// What the glyph pages and the string pages share: pixel sizes in steps, the rendering
// cropped to its ink, shelf packing, and pages that outlive the frame they were replaced in.
#include <memory>

#include "engine/render/Texture2D.h"

struct SDL_Surface;

namespace engine {

// The smallest size round(fontSize * 2^(k / stepsPerDoubling)) of at least fontSize *
// pixelsPerUnit pixels, and at most `maxPixels`. A step asked for again (as pixelsPerUnit =
// step / fontSize) gives itself back.
int SteppedPixelSize(int fontSize, float pixelsPerUnit, int stepsPerDoubling, int maxPixels);

// The running engine's frame, or the lowest value without one.
long FrameNow();

// A page for white glyphs with their coverage in alpha, filtered.
std::shared_ptr<Texture2D> NewGlyphPage(int width, int height, const char* name);

// Rows of images side by side on a page, a clear pixel apart.
struct Shelf {
    int x = 0, y = 0, height = 0;
    // Where a w x h image goes on a page of pageW x pageH; false when it has no room.
    bool Place(int pageW, int pageH, int w, int h, int& outX, int& outY);
};

// What SDL2_ttf renders (white, coverage in alpha), cropped to its ink and a clear pixel
// around it (for filtering), so drawn quads cover no more than they must.
class InkImage {
  public:
    // Takes `rendered` (null: nothing was rendered).
    explicit InkImage(SDL_Surface* rendered);
    ~InkImage();
    InkImage(const InkImage&) = delete;
    InkImage& operator=(const InkImage&) = delete;

    bool rendered() const { return rgba_ != nullptr; }
    // Rendered, with some ink.
    bool ok() const { return w > 0; }
    // The rendered size, and the crop inside it (y from the top).
    int fullWidth = 0, fullHeight = 0;
    int x0 = 0, y0 = 0, w = 0, h = 0;
    // The crop onto `page` with its lower-left corner at (x, y).
    void CopyTo(Texture2D& page, int x, int y) const;

  private:
    SDL_Surface* rgba_ = nullptr;
};

}  // namespace engine
