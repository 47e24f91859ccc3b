// A compact view's stored place comes from the settings, which anyone can
// edit: no text may crash the reader or put the view where no screen is.
#include "viewposition.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {
int small(const uint8_t* data, size_t size, size_t at, int range)
{
    return at < size ? int(data[at]) * range / 256 : 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const double tpp = 5 + small(data, size, 0, 30);
    const std::optional<int> x = PixelsFromTwips(text, tpp);
    const std::optional<int> y = PixelsFromTwips(text.mid(text.size() / 2), tpp);
    if (x)
        (void)TwipsText(*x, tpp);

    const QRect window(x.value_or(0), y.value_or(0), 1 + small(data, size, 1, 900), 1 + small(data, size, 2, 600));
    QList<QRect> screens;
    for (size_t i = 3; i + 3 < size && screens.size() < 3; i += 4)
        screens << QRect(small(data, size, i, 4000) - 2000, small(data, size, i + 1, 4000) - 2000,
                         1 + small(data, size, i + 2, 3000), 1 + small(data, size, i + 3, 2000));
    const QPoint at = BroughtOnScreen(window, screens);
    // A window that fits its screen ends up wholly inside it, or where it stood.
    if (!screens.isEmpty() && window.width() <= screens.first().width() && window.height() <= screens.first().height()
        && at != window.topLeft() && !screens.first().contains(QRect(at, window.size())))
        std::abort();
    return 0;
}
