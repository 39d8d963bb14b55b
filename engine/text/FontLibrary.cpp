#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include "engine/log/Log.h"

namespace engine {

std::string FontLibrary::FindFontFile(const std::string& family) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    if (match) {
        FcChar8* path = nullptr;
        FcChar8* got = nullptr;
        // fontconfig always answers something; only take a font of the family asked for.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &got) == FcResultMatch &&
            FcStrCmpIgnoreCase(got, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            file = reinterpret_cast<const char*>(path);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return file;
}

FontLibrary::FontLibrary() {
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
    ok_ = !default_.path.empty();
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_)
        if (font) TTF_CloseFont(font);
    open_.clear();
    if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::Register(const std::string& name, std::vector<std::uint8_t> bytes) {
    auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    SDL_RWops* rw = SDL_RWFromConstMem(shared->data(), static_cast<int>(shared->size()));
    TTF_Font* probe = rw ? TTF_OpenFontRW(rw, 1, 12) : nullptr;
    if (!probe) {
        Log::Error("Fonts: '" + name + "' is not a font: " + TTF_GetError());
        return false;
    }
    TTF_CloseFont(probe);
    for (auto it = open_.begin(); it != open_.end();) {
        if (it->first.first == name) {
            if (it->second) TTF_CloseFont(it->second);
            it = open_.erase(it);
        } else {
            ++it;
        }
    }
    registered_[name] = {"", shared};
    return true;
}

TTF_Font* FontLibrary::Open(const Source& source, const std::string& key, int pixelSize) {
    auto k = std::make_pair(key, pixelSize);
    if (auto it = open_.find(k); it != open_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (source.bytes) {
        SDL_RWops* rw =
            SDL_RWFromConstMem(source.bytes->data(), static_cast<int>(source.bytes->size()));
        font = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    } else if (!source.path.empty()) {
        font = TTF_OpenFont(source.path.c_str(), pixelSize);
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open_[k] = font;
    return font;
}

TTF_Font* FontLibrary::Primary(const std::string& name, int pixelSize) {
    if (auto it = registered_.find(name); it != registered_.end())
        if (TTF_Font* f = Open(it->second, name, pixelSize)) return f;
    return Open(default_, "#default", pixelSize);
}

TTF_Font* FontLibrary::FontFor(const std::string& name, char32_t c, int pixelSize) {
    TTF_Font* primary = Primary(name, pixelSize);
    if (primary && TTF_GlyphIsProvided32(primary, static_cast<Uint32>(c))) return primary;
    TTF_Font* fallback = Open(fallback_, "#fallback", pixelSize);
    if (fallback && TTF_GlyphIsProvided32(fallback, static_cast<Uint32>(c))) return fallback;
    return primary;
}

}  // namespace engine
