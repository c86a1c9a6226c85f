// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-baseline: the floor the game is measured against. A bare Qt 6 Widgets program of the
// game's shape: an input dialog with a prompt as long as the game's, then, on OK, one 642 x 449 window
// showing one JPEG, waiting for the player. Nothing else.

#include "askname.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!yamanero::bench::AskName(QStringLiteral("Baseline")))
        return 0;
    QLabel window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setPixmap(QPixmap(QStringLiteral(":/assets/background.jpg")));
    window.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setFixedSize(642, 449);
    window.show();
    return app.exec();
}
