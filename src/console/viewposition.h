// Where a compact view stands, as the settings keep it: each edge in twips
// (1/1440 inch) as decimal text. Widget-free, so that the settings reader can
// be fuzzed.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

// A stored edge in pixels; none when the text is not a number. Numbers far
// beyond any screen are held to a bound (the window is then brought back by
// BroughtOnScreen).
std::optional<int> PixelsFromTwips(const QString& text, double twipsPerPixel);
// An edge as the settings keep it.
QString TwipsText(int pixels, double twipsPerPixel);
// A compact view's stored edge ("QVLeft" or "QVTop" of the console's
// section) in pixels; `defaultPixels` when none is stored, 0 when the stored
// text is no number.
int StoredEdge(const QString& section, const QString& key, int defaultPixels, double twipsPerPixel);

// Where a window of `window`'s size belongs: where it stands while enough of
// its title strip lies on one of the screens to be seen and moved; otherwise
// pulled inside the first screen (the primary one). No screens: where it stands.
QPoint BroughtOnScreen(const QRect& window, const QList<QRect>& screens);
