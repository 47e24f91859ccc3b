#include "viewposition.h"

#include "settings.h"
#include "textrules.h"

#include <algorithm>
#include <cmath>

namespace {
// Far beyond any screen; keeps every later sum inside an int.
constexpr double kBoundPixels = 1e6;
// How much of a window's top strip (its title bar) must lie on one screen
// for the window to count as on it: enough to see it and take it with the mouse.
constexpr int kVisibleWidth = 48;
constexpr int kVisibleHeight = 24;
} // namespace

std::optional<int> PixelsFromTwips(const QString& text, double twipsPerPixel)
{
    const std::optional<double> twips = ToNumber(text);
    if (!twips || !std::isfinite(*twips) || !(twipsPerPixel > 0))
        return std::nullopt;
    const double px = std::clamp(*twips / twipsPerPixel, -kBoundPixels, kBoundPixels);
    return int(std::lround(px));
}

QString TwipsText(int pixels, double twipsPerPixel)
{
    return QString::number(std::llround(double(pixels) * twipsPerPixel));
}

int StoredEdge(const QString& section, const QString& key, int defaultPixels, double twipsPerPixel)
{
    return PixelsFromTwips(GetSetting(section, key, TwipsText(defaultPixels, twipsPerPixel)), twipsPerPixel).value_or(0);
}

QPoint BroughtOnScreen(const QRect& window, const QList<QRect>& screens)
{
    if (screens.isEmpty())
        return window.topLeft();
    const int needW = std::min(kVisibleWidth, window.width());
    const int needH = std::min(kVisibleHeight, window.height());
    const QRect titleStrip(window.left(), window.top(), window.width(), needH);
    for (const QRect& s : screens) {
        const QRect on = s.intersected(titleStrip);
        if (on.width() >= needW && on.height() >= needH)
            return window.topLeft();
    }
    const QRect& home = screens.first();
    const int x = std::clamp(window.left(), home.left(), std::max(home.left(), home.right() + 1 - window.width()));
    const int y = std::clamp(window.top(), home.top(), std::max(home.top(), home.bottom() + 1 - window.height()));
    return QPoint(x, y);
}
