#pragma once
// How wide characters are and how high a line is. The text layer supplies real font metrics
// per engine; until one is installed, every character advances half the font size and a line
// is the font size high.
#include <memory>
#include <string>

namespace engine {

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t c, const std::string& font, int fontSize) const = 0;
    virtual float LineHeight(const std::string& font, int fontSize) const = 0;

    // The running engine's metrics; the fixed ones when it has none (or no engine runs).
    static const FontMetrics& Current();
    // Installs in the running engine, which keeps them until it ends; null restores the fixed
    // metrics.
    static void SetCurrent(std::shared_ptr<FontMetrics> metrics);
};

class FixedAdvanceMetrics final : public FontMetrics {
  public:
    explicit FixedAdvanceMetrics(float advance = 0.5f, float line = 1.0f)
        : advance_(advance), line_(line) {}
    float Advance(char32_t c, const std::string&, int fontSize) const override {
        return c == U'\n' ? 0 : advance_ * static_cast<float>(fontSize);
    }
    float LineHeight(const std::string&, int fontSize) const override {
        return line_ * static_cast<float>(fontSize);
    }

  private:
    float advance_, line_;
};

}  // namespace engine
