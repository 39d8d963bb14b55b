#pragma once
// Fonts by name, opened through SDL2_ttf at any pixel size. Latin comes from DejaVu Sans and
// Chinese from WenQuanYi Micro Hei, both found through fontconfig; a glyph the primary font
// lacks comes from the fallback. Fonts from bundles register their bytes under their name;
// any other name draws with the default family.
#include <map>
#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
  public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    // False (logged) when SDL2_ttf or the default fonts are not available.
    bool ok() const { return ok_; }

    // The file fontconfig picks for a family; empty when it has none.
    static std::string FindFontFile(const std::string& family);
    // A TTF font's bytes under a name; false (logged) when they are no font.
    bool Register(const std::string& name, std::vector<std::uint8_t> bytes);

    // The font to use for `c` under `name` at `pixelSize`: the named (or default) font when
    // it has the glyph, else the fallback; null when neither opens.
    TTF_Font* FontFor(const std::string& name, char32_t c, int pixelSize);
    TTF_Font* Primary(const std::string& name, int pixelSize);

  private:
    struct Source {
        std::string path;
        std::shared_ptr<std::vector<std::uint8_t>> bytes;
    };
    TTF_Font* Open(const Source& source, const std::string& key, int pixelSize);

    bool ok_ = false;
    bool ttfStarted_ = false;  // SDL2_ttf counts starts; each library undoes its own
    Source default_, fallback_;
    std::map<std::string, Source> registered_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

}  // namespace engine
