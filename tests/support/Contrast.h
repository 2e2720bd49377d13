#pragma once

#include <QRgb>

#include <algorithm>
#include <cmath>

// WCAG relative luminance and contrast ratio.
inline double luminance(QRgb c)
{
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text of the window's size against its background (WCAG AA).
constexpr double kReadableText = 4.5;
// A frame, border or focus indicator against what surrounds it (WCAG 1.4.11).
constexpr double kVisibleFrame = 3.0;
