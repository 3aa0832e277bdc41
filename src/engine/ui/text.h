/// Text on a canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/graphics/font.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/text_layout.h"

namespace Engine {

/// With `richText`, `<color=#ff8800>`, `<b>`, `<i>` and `<link=id>` mark stretches up to their closing tags. Anything
/// else in angle brackets is shown as it is.
class Text : public Graphic, public LayoutSource {
public:
    const std::string& text() const { return text_; }
    void setText(const std::string& text) { change(text_, text); }

    /// The standard font until another is set. With none, nothing is drawn.
    const AssetRef<Font>& font() const { return font_; }
    std::int32_t fontSize() const { return fontSize_; }
    FontStyle fontStyle() const { return fontStyle_; }
    Alignment alignment() const { return alignment_; }
    float lineSpacing() const { return lineSpacing_; }
    bool richText() const { return richText_; }
    bool wrap() const { return wrap_; }
    bool truncate() const { return truncate_; }
    void setFont(const AssetRef<Font>& font) { change(font_, font); }
    void setFontSize(std::int32_t size) { change(fontSize_, size); }
    void setFontStyle(FontStyle style) { change(fontStyle_, style); }
    void setAlignment(Alignment alignment) { change(alignment_, alignment); }
    void setLineSpacing(float spacing) { change(lineSpacing_, spacing); }
    void setRichText(bool on) { change(richText_, on); }
    void setWrap(bool on) { change(wrap_, on); }
    void setTruncate(bool on) { change(truncate_, on); }

    /// What the text is laid out with in its present rectangle.
    TextSettings settings() const;
    /// The text as it is drawn; empty without a font.
    TextLayout layOut() const;
    /// What to add to a layout's position, once in local units, to put its glyphs on whole pixels.
    Vector2 roundingOffset() const;

    /// The width without wrapping, and the height at the present width.
    std::optional<float> preferredSize(Axis axis) override;

    AssetRef<Texture> mainTexture() const override;
    bool snapsToPixels() const override { return true; }

    static void Describe(Fields<Text>& fields);

protected:
    void OnPopulateMesh(UiMesh& mesh) override;
    /// Read after a rebuild, so a rebuild that makes the font's texture grow does not cause another of its own.
    std::uint32_t sourceVersion() const override { return font_ ? font_->textureVersion() : 0; }

    /// Replaces the text without marking the mesh: for a rebuild that rewrites what it shows.
    void storeText(std::string text);

private:
    std::string text_;
    AssetRef<Font> font_ = Font::standard();
    std::int32_t fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    Alignment alignment_ = Alignment::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    bool wrap_ = true;
    bool truncate_ = false;
};

/// A text that can tell which of its `<link=id>` stretches lies under a point.
class LinkLabel final : public Text {
public:
    static constexpr std::int32_t kNoLink = -1;

    /// Counted from 0 in the order of the text.
    std::int32_t linkIndexAt(Vector2 screenPoint, const Camera* camera = nullptr) const;
    std::string linkId(std::int32_t index) const;
};

}  // namespace Engine
