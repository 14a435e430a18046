#pragma once
// Colours. A full colour value packs a method and an RGB triple in one 32-bit int:
// (method << 24) | (red << 16) | (green << 8) | blue. For kByACI the low byte is the colour
// index; kByLayer and kByBlock stand for the indexes 256 and 0.

#include <cstdint>

class AcCmEntityColor {
  public:
    enum ColorMethod : std::uint8_t {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kByPen = 0xC4,
        kForeground = 0xC5,
        kByDgnIndex = 0xC7,
        kNone = 0xC8
    };
    enum ACIcolorMethod : std::int16_t { kACIbyBlock = 0, kACIbyLayer = 256, kACIforeground = 7 };

    AcCmEntityColor() = default;  // by layer
    AcCmEntityColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        setRGB(red, green, blue);
    }

    ColorMethod colorMethod() const { return static_cast<ColorMethod>(m_value >> 24); }
    void setColorMethod(ColorMethod method);
    bool isByLayer() const { return colorMethod() == kByLayer; }
    bool isByBlock() const { return colorMethod() == kByBlock; }
    bool isByColor() const { return colorMethod() == kByColor; }
    bool isByACI() const { return colorMethod() == kByACI; }
    bool isNone() const { return colorMethod() == kNone; }

    // 0 = by block, 256 = by layer, 1 to 255 = that index. Other values are ignored.
    void setColorIndex(std::int16_t index);
    // The colour index: 256 by layer, 0 by block, the index for kByACI; for a true colour
    // the nearest index of the standard palette.
    std::int16_t colorIndex() const;

    void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    std::uint8_t red() const;
    std::uint8_t green() const;
    std::uint8_t blue() const;

    // The full colour value (method and RGB).
    std::uint32_t color() const { return m_value; }
    void setColor(std::uint32_t fullValue) { m_value = fullValue; }

    // The RGB of a colour index of the standard palette (1 to 255).
    static std::uint32_t lookUpRGB(std::uint8_t colorIndex);
    static std::uint8_t lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    bool operator==(const AcCmEntityColor& other) const { return m_value == other.m_value; }
    bool operator!=(const AcCmEntityColor& other) const { return m_value != other.m_value; }

  private:
    std::uint32_t m_value = std::uint32_t{kByLayer} << 24;
};

// A colour as a drawing stores it: the entity colour value plus an optional colour-book name.
class AcCmColor {
  public:
    AcCmColor() = default;

    AcCmEntityColor::ColorMethod colorMethod() const { return m_color.colorMethod(); }
    void setColorMethod(AcCmEntityColor::ColorMethod method) { m_color.setColorMethod(method); }
    bool isByLayer() const { return m_color.isByLayer(); }
    bool isByBlock() const { return m_color.isByBlock(); }
    bool isByColor() const { return m_color.isByColor(); }
    bool isByACI() const { return m_color.isByACI(); }

    std::int16_t colorIndex() const { return m_color.colorIndex(); }
    void setColorIndex(std::int16_t index) { m_color.setColorIndex(index); }
    void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        m_color.setRGB(red, green, blue);
    }
    std::uint8_t red() const { return m_color.red(); }
    std::uint8_t green() const { return m_color.green(); }
    std::uint8_t blue() const { return m_color.blue(); }

    // The packed colour value: the same encoding as AcCmEntityColor's full value.
    std::uint32_t color() const { return m_color.color(); }
    void setColor(std::uint32_t packedValue) { m_color.setColor(packedValue); }

    const AcCmEntityColor& entityColor() const { return m_color; }
    void setEntityColor(const AcCmEntityColor& color) { m_color = color; }

    bool operator==(const AcCmColor& other) const { return m_color == other.m_color; }
    bool operator!=(const AcCmColor& other) const { return m_color != other.m_color; }

  private:
    AcCmEntityColor m_color;
};
