// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "faces.h"

#include <cmath>

namespace yamanero {

namespace {

QFont MakeFont(const QStringList& families, QFont::StyleHint hint, double points, bool bold)
{
    // The list must hold at least one family, as first() needs an element.
    QFont font(families.first());
    font.setFamilies(families);
    // The hint guides Qt's substitute when none of the families is installed.
    font.setStyleHint(hint);
    // Rounded to the nearest pixel: 8.25 points give 11 pixels, 20.25 give 27.
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

} // namespace

QFont SansFont(double points, bool bold)
{
    return MakeFont(SansFamilies(), QFont::SansSerif, points, bold);
}

QFont SerifFont(double points, bool bold)
{
    return MakeFont(SerifFamilies(), QFont::Serif, points, bold);
}

} // namespace yamanero
