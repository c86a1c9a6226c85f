// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"
#include "clockrandom.h"
#include "timerclock.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    yamanero::SetUpApplication(app);
    yamanero::ClockRandom random;
    // Timer1: the sweep's ticks every 150 ms, precisely.
    yamanero::TimerClock clock;
    return yamanero::RunGame(app, random, clock);
}
