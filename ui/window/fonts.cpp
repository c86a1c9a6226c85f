// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include <cmath>

namespace yamanero {

namespace {

QFont MakeFont(const QString& family, QFont::StyleHint hint, double points, bool bold)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(static_cast<int>(std::lround(points * 96.0 / 72.0)));
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

} // namespace

QFont SansFont(double points, bool bold)
{
    return MakeFont(QStringLiteral("Liberation Sans"), QFont::SansSerif, points, bold);
}

QFont SerifFont(double points, bool bold)
{
    return MakeFont(QStringLiteral("Liberation Serif"), QFont::Serif, points, bold);
}

} // namespace yamanero
