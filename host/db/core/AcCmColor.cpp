#include "host/db/core/AcCmColor.h"

#include <array>
#include <cstddef>
#include <limits>

namespace {

constexpr std::uint32_t Method(AcCmEntityColor::ColorMethod method) {
    return std::uint32_t{method} << 24;
}

// The standard 256-colour palette: indexes 1 to 9 are named colours, 10 to 249 run
// through 24 hues in 5 shades of 2 saturations, 250 to 255 are greys.
std::array<std::uint32_t, 256> MakePalette() {
    std::array<std::uint32_t, 256> palette{};
    const std::uint32_t named[10] = {0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                     0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    for (int i = 0; i < 10; ++i) palette[i] = named[i];
    const double shades[5] = {1.0, 0.65, 0.5, 0.3, 0.15};
    for (int i = 10; i < 250; ++i) {
        const int hueStep = (i - 10) / 10;
        const int shade = ((i - 10) % 10) / 2;
        const bool pale = (i % 2) == 1;
        const double hue = hueStep * 15.0;
        const double sector = hue / 60.0;
        const int s = static_cast<int>(sector);
        const double f = sector - s;
        double r = 0, g = 0, b = 0;
        switch (s % 6) {
            case 0:
                r = 1, g = f, b = 0;
                break;
            case 1:
                r = 1 - f, g = 1, b = 0;
                break;
            case 2:
                r = 0, g = 1, b = f;
                break;
            case 3:
                r = 0, g = 1 - f, b = 1;
                break;
            case 4:
                r = f, g = 0, b = 1;
                break;
            default:
                r = 1, g = 0, b = 1 - f;
                break;
        }
        if (pale) {
            r = 0.5 + r / 2, g = 0.5 + g / 2, b = 0.5 + b / 2;
        }
        const double v = shades[shade] * 255.0;
        palette[static_cast<std::size_t>(i)] = (static_cast<std::uint32_t>(r * v + 0.5) << 16) |
                                               (static_cast<std::uint32_t>(g * v + 0.5) << 8) |
                                               static_cast<std::uint32_t>(b * v + 0.5);
    }
    const std::uint32_t greys[6] = {0x333333, 0x505050, 0x696969, 0x828282, 0xBEBEBE, 0xFFFFFF};
    for (int i = 0; i < 6; ++i) palette[static_cast<std::size_t>(250 + i)] = greys[i];
    return palette;
}

const std::array<std::uint32_t, 256>& Palette() {
    static const std::array<std::uint32_t, 256> palette = MakePalette();
    return palette;
}

}  // namespace

void AcCmEntityColor::setColorMethod(ColorMethod method) {
    m_value = (m_value & 0x00FFFFFFu) | Method(method);
}

void AcCmEntityColor::setColorIndex(std::int16_t index) {
    if (index == kACIbyLayer) {
        m_value = Method(kByLayer);
    } else if (index == kACIbyBlock) {
        m_value = Method(kByBlock);
    } else if (index > 0 && index < 256) {
        m_value = Method(kByACI) | static_cast<std::uint32_t>(index);
    }
}

std::int16_t AcCmEntityColor::colorIndex() const {
    switch (colorMethod()) {
        case kByLayer:
            return kACIbyLayer;
        case kByBlock:
            return kACIbyBlock;
        case kByACI:
            return static_cast<std::int16_t>(m_value & 0xFF);
        case kByColor:
            return lookUpACI(red(), green(), blue());
        case kForeground:
            return kACIforeground;
        default:
            return kACIbyLayer;
    }
}

void AcCmEntityColor::setRGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    m_value = Method(kByColor) | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
}

std::uint8_t AcCmEntityColor::red() const {
    if (isByACI()) return static_cast<std::uint8_t>(lookUpRGB(m_value & 0xFF) >> 16);
    return static_cast<std::uint8_t>(m_value >> 16);
}

std::uint8_t AcCmEntityColor::green() const {
    if (isByACI()) return static_cast<std::uint8_t>(lookUpRGB(m_value & 0xFF) >> 8);
    return static_cast<std::uint8_t>(m_value >> 8);
}

std::uint8_t AcCmEntityColor::blue() const {
    if (isByACI()) return static_cast<std::uint8_t>(lookUpRGB(m_value & 0xFF));
    return static_cast<std::uint8_t>(m_value);
}

std::uint32_t AcCmEntityColor::lookUpRGB(std::uint8_t colorIndex) { return Palette()[colorIndex]; }

std::uint8_t AcCmEntityColor::lookUpACI(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    int best = 7;
    long bestDistance = std::numeric_limits<long>::max();
    for (int i = 1; i < 256; ++i) {
        const std::uint32_t rgb = Palette()[static_cast<std::size_t>(i)];
        const long dr = static_cast<long>((rgb >> 16) & 0xFF) - r;
        const long dg = static_cast<long>((rgb >> 8) & 0xFF) - g;
        const long db = static_cast<long>(rgb & 0xFF) - b;
        const long d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}
