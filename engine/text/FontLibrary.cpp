/*
 * Resolves a font name and pixel size to an open SDL2_ttf font, reading font files only when first
 * needed. FontFor asks Primary and then the fallback, and both go through Open, which looks in the
 * cache, loads the face's bytes if needed and closes the least recently used entries to make room.
 * The list holds the order of use and the index finds an entry by key and size, so the two must
 * change together. Register replaces a name's bytes and drops the sizes opened from the old ones.
 */
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {
TTF_Font* OpenFromMemory(const std::vector<std::uint8_t>& bytes, int pixelSize) {
    // SDL takes the length as an int, so a larger buffer would be cut or turn negative in the
    // cast.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL2_ttf, which closes it with the font. The bytes are not copied,
    // so they must outlive the font.
    return rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
}
}  // namespace

std::string FontLibrary::FindFontFile(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    // FcFontMatch expects a pattern that has been through both substitutions.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* path = nullptr;
        // fontconfig always answers something; only take a font of the family asked for.
        // A font lists its family under several names, the one of the locale's language
        // first, so any of them counts.
        bool named = false;
        FcChar8* got = nullptr;
        for (int i = 0; !named && FcPatternGetString(match, FC_FAMILY, i, &got) == FcResultMatch;
             ++i)
            named = FcStrCmpIgnoreCase(got, reinterpret_cast<const FcChar8*>(family.c_str())) == 0;
        if (named && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

// Two is the least that lets FontFor hold a primary font while it opens the fallback.
FontLibrary::FontLibrary(int maxOpenSizes) : maxOpen_(std::max(2, maxOpenSizes)) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Fonts: SDL2_ttf does not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    default_.path = FindFontFile("DejaVu Sans");
    fallback_.path = FindFontFile("WenQuanYi Micro Hei");
    if (default_.path.empty()) Log::Error("Fonts: DejaVu Sans not found");
    if (fallback_.path.empty())
        Log::Warning("Fonts: WenQuanYi Micro Hei not found; no Chinese text");
    // The fallback is read when a text first needs it; most never do.
    ok_ = !default_.path.empty() && Load(default_);
}

// Open fonts must be closed before TTF_Quit shuts the library down.
FontLibrary::~FontLibrary() {
    while (!open_.empty()) Close(std::prev(open_.end()));
    if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::Load(Face& face) {
    if (face.bytes) return true;
    if (face.unreadable || face.path.empty()) return false;
    auto read = ReadFile(face.path);
    if (!read || read->empty()) {
        face.unreadable = true;
        Log::Error("Fonts: cannot read '" + face.path + "'");
        return false;
    }
    face.bytes = std::make_shared<const std::vector<std::uint8_t>>(read->begin(), read->end());
    return true;
}

void FontLibrary::Close(std::list<OpenFont>::iterator it) {
    if (it->font) TTF_CloseFont(it->font);
    // The index entry goes first, because its key is read from the list node that the next line
    // destroys.
    index_.erase({it->key, it->pixelSize});
    open_.erase(it);
}

bool FontLibrary::Register(const std::string& name, std::vector<std::uint8_t> bytes) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    // A trial open at an arbitrary size; bytes that fail it leave the registered face and its open
    // sizes untouched.
    TTF_Font* probe = OpenFromMemory(*shared, 12);
    if (!probe) {
        Log::Error("Fonts: '" + name + "' is not a font: " + TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    // Sizes cached under this name would otherwise keep serving the old font. The next iterator is
    // taken first because Close erases the current node.
    for (auto it = open_.begin(); it != open_.end();) {
        auto next = std::next(it);
        if (it->key == name) Close(it);
        it = next;
    }
    registered_[name] = {"", shared, false};
    ++version_;
    return true;
}

TTF_Font* FontLibrary::Open(Face& face, const std::string& key, int pixelSize) {
    if (auto it = index_.find({key, pixelSize}); it != index_.end()) {
        // Splicing relinks the node without invalidating the iterator that the index holds.
        open_.splice(open_.begin(), open_, it->second);
        return it->second->font;
    }
    if (!Load(face)) return nullptr;
    TTF_Font* font = OpenFromMemory(*face.bytes, pixelSize);
    ++opens_;
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    while (static_cast<int>(open_.size()) >= maxOpen_) Close(std::prev(open_.end()));
    // Room was made before the insert, so the list never grows past maxOpen_.
    open_.push_front({key, pixelSize, font, face.bytes});
    index_[{key, pixelSize}] = open_.begin();
    return font;
}

// A registered font that does not open at this size falls through to the default, as an unknown
// name does.
TTF_Font* FontLibrary::Primary(const std::string& name, int pixelSize) {
    if (auto it = registered_.find(name); it != registered_.end())
        if (TTF_Font* f = Open(it->second, name, pixelSize)) return f;
    return Open(default_, "#default", pixelSize);
}

TTF_Font* FontLibrary::FontFor(const std::string& name, char32_t c, int pixelSize) {
    TTF_Font* primary = Primary(name, pixelSize);
    if (primary && TTF_GlyphIsProvided32(primary, static_cast<Uint32>(c))) return primary;
    // Opening the fallback closes at most the least recent font, never `primary`.
    TTF_Font* fallback = Open(fallback_, "#fallback", pixelSize);
    if (fallback && TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(c))) return fallback;
    // With the glyph in neither font, the primary is still the answer.
    return primary;
}

}  // namespace engine
