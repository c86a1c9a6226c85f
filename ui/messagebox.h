// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "messageboxes.h"

#include <string>

class QWidget;

namespace yamanero {

/// The one place that opens the game's modal message boxes, always as plain text.
class MessageBox {
public:
    /// Opens the box and waits. An empty title shows the application's default title. Anything
    /// but the Yes button on a Yes/No box (Escape, the close button) answers No.
    static Answer Show(QWidget* parent, const std::string& text, Buttons buttons, Icon icon, const std::string& title);
};

} // namespace yamanero
