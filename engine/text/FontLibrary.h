#pragma once
// Fonts by name, opened through SDL2_ttf at any pixel size. Latin comes from DejaVu Sans and
// Chinese from WenQuanYi Micro Hei, both found through fontconfig; a glyph the primary font
// lacks comes from the fallback. Fonts from bundles register their bytes under their name;
// any other name draws with the default family.
//
// Each face's bytes are read once and shared by every size opened from them, so no size holds
// a file open. Open sizes are kept in a bounded cache that closes the least recently used.
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
  public:
    static constexpr int kDefaultOpenSizes = 24;
    // `maxOpenSizes`: how many (face, size) fonts stay open at once, at least two.
    explicit FontLibrary(int maxOpenSizes = kDefaultOpenSizes);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    // False (logged) when SDL2_ttf or the default fonts are not available.
    bool ok() const { return ok_; }

    // The file fontconfig picks for a family; empty when it has none.
    static std::string FindFontFile(const std::string& family);
    // A TTF font's bytes under a name; false (logged) when they are no font, and the name
    // keeps what it had.
    bool Register(const std::string& name, std::vector<std::uint8_t> bytes);
    // Bumps whenever a name's font changes, so what was measured or drawn with it is stale.
    long version() const { return version_; }

    // The font to use for `c` under `name` at `pixelSize`: the named (or default) font when
    // it has the glyph, else the fallback; null when neither opens. A font stays open until
    // `maxOpenSizes` - 1 other sizes have been asked for, so use it before asking again.
    TTF_Font* FontFor(const std::string& name, char32_t c, int pixelSize);
    TTF_Font* Primary(const std::string& name, int pixelSize);

    int openCount() const { return static_cast<int>(open_.size()); }
    int maxOpenSizes() const { return maxOpen_; }
    // Fonts opened so far, reopened ones included.
    long opens() const { return opens_; }

  private:
    using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
    struct Face {
        std::string path;  // read on first use
        Bytes bytes;
        bool unreadable = false;  // logged once
    };
    struct OpenFont {
        std::string key;
        int pixelSize;
        TTF_Font* font;  // null: it did not open, which is remembered too
        Bytes bytes;     // the memory the font reads from lives as long as it
    };
    bool Load(Face& face);
    TTF_Font* Open(Face& face, const std::string& key, int pixelSize);
    void Close(std::list<OpenFont>::iterator it);

    bool ok_ = false;
    bool ttfStarted_ = false;  // SDL2_ttf counts starts; each library undoes its own
    int maxOpen_;
    long version_ = 0;
    long opens_ = 0;
    Face default_, fallback_;
    std::map<std::string, Face> registered_;
    std::list<OpenFont> open_;  // most recently used first
    std::map<std::pair<std::string, int>, std::list<OpenFont>::iterator> index_;
};

}  // namespace engine
