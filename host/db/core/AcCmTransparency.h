#pragma once
// How see-through an entity or a layer is drawn: by its layer, by its block, or by an
// alpha value (255 opaque, 0 clear). Kept in the 32-bit form of drawing files (group 440):
// the method in the top byte, the alpha in the lowest; other bits are kept as read.

#include <cstdint>

class AcCmTransparency {
  public:
    enum transparencyMethod : std::uint8_t {
        kByLayer = 0,
        kByBlock = 1,
        kByAlpha = 2,
        kErrorValue = 3  // a value of no known method
    };

    AcCmTransparency() = default;  // by layer
    explicit AcCmTransparency(std::uint8_t alpha) { setAlpha(alpha); }

    transparencyMethod method() const;
    void setMethod(transparencyMethod method);
    bool isByLayer() const { return method() == kByLayer; }
    bool isByBlock() const { return method() == kByBlock; }
    bool isByAlpha() const { return method() == kByAlpha; }
    bool isInvalid() const { return method() == kErrorValue; }

    std::uint8_t alpha() const { return static_cast<std::uint8_t>(m_value & 0xFF); }
    // Sets the alpha and the method by alpha.
    void setAlpha(std::uint8_t alpha);

    // The value of drawing files.
    std::uint32_t serializeOut() const { return m_value; }
    void serializeIn(std::uint32_t value) { m_value = value; }

    bool operator==(const AcCmTransparency& other) const { return m_value == other.m_value; }
    bool operator!=(const AcCmTransparency& other) const { return m_value != other.m_value; }

  private:
    std::uint32_t m_value = 0;
};
