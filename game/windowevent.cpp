// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowevent.h"

#include "game.h"

namespace yamanero {

// Only the choice and marker events read index. Sending one of those without it hands the handler
// the default -1, so callers must pass the index themselves.
void Deliver(Game& game, WindowEvent event, int index)
{
    // There is no default case, so compilers that check enum switches can warn when a new event
    // has no handler here.
    switch (event) {
    case WindowEvent::Load:
        game.Form_Load();
        return;
    case WindowEvent::Tick:
        game.Timer1_Timer();
        return;
    case WindowEvent::ChoicePressed:
        game.lblChoices_MouseDown(index);
        return;
    case WindowEvent::ChoiceClicked:
        game.lblChoices_Click(index);
        return;
    case WindowEvent::MarkerClicked:
        game.lblCross_Click(index);
        return;
    case WindowEvent::Exit:
        game.mnuexit_Click();
        return;
    case WindowEvent::Acknowledgment:
        game.mnuAcknowledgment_Click();
        return;
    case WindowEvent::AboutTheAuthor:
        game.mnuAuthor_Click();
        return;
    }
}

} // namespace yamanero
