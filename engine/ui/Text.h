#pragma once
// A string drawn in the rect: lines broken at '\n' and, with wrapping, at word boundaries
// (any character of CJK text); one quad per visible character, placed by the alignment.
// Sizes come from FontMetrics, so layout works before a font renderer exists.
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
  public:
    enum class HorizontalWrap { Wrap, Overflow };
    enum class VerticalWrap { Truncate, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);
    HorizontalWrap horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrap w);
    VerticalWrap verticalOverflow = VerticalWrap::Truncate;
    bool supportRichText = true;

    // Lines as laid out for a width (<= 0: no wrapping).
    std::vector<std::u32string> Lines(float width) const;
    float preferredWidth() const override;
    float preferredHeight() const override;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float flexibleHeight() const override { return -1; }

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    std::u32string Visible() const;
    float LineWidth(const std::u32string& line) const;
    float LineHeight() const;

    std::string text_;
    std::string font_ = "Arial";
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalWrap horizontalOverflow_ = HorizontalWrap::Wrap;
};

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& s);

// A character a Text shows, with its colour.
struct RichChar {
    char32_t c;
    std::optional<Color32> color;  // none: the text's own colour
};

// The characters a Text shows: with `richText`, tags of the usual set (b, i, color, size,
// material, quad) take no room, and <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ...
// </color> colour what they enclose. Unknown tags show as written. The layout and the glyph
// builder both read the text through this, so their characters line up one for one.
std::vector<RichChar> ParseRichText(const std::u32string& text, bool richText);
// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
// magenta, grey, gray, orange, purple, brown, lime, navy, teal, silver, maroon, olive).
std::optional<Color32> ParseColorValue(const std::string& value);

// A centred, one-style label on `object` that lets taps through to what lies under it.
Text* AddLabel(GameObject* object, const std::string& text, int fontSize,
               Color color = Color::white());

}  // namespace engine
