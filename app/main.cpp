// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "clockrandom.h"

#include <QApplication>

// Builds the application object before anything else, since set-up and the game's widgets need it,
// then exits with RunGame's status.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    yamanero::SetUpApplication(app);
    yamanero::ClockRandom random;
    return yamanero::RunGame(app, random);
}
