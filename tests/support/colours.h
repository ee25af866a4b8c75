#pragma once

#include <QColor>

// Portraits go through JPEG, which moves a colour by a few steps.
inline bool nearColour(const QColor &seen, const QColor &expected)
{
    if (!seen.isValid())
        return false;
    const int tolerance = 12;
    return qAbs(seen.red() - expected.red()) <= tolerance
            && qAbs(seen.green() - expected.green()) <= tolerance
            && qAbs(seen.blue() - expected.blue()) <= tolerance;
}
