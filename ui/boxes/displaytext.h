// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>

namespace yamanero {

/// The game's texts break lines with a single carriage return; Qt shows a line feed. Only the
/// screen sees the line feed, the game always gets its own text back.
inline QString ToDisplay(const std::string& text)
{
    return QString::fromStdString(text).replace(QChar('\r'), QChar('\n'));
}

inline std::string FromDisplay(const QString& text)
{
    QString copy = text;
    return copy.replace(QChar('\n'), QChar('\r')).toStdString();
}

} // namespace yamanero
