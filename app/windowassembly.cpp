// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowassembly.h"

namespace yamanero {

WindowAssembly::WindowAssembly(BoxPresenter& boxes, Clock& clock)
    : boxes_(boxes)
    , clock_(clock)
{
}

Form1& WindowAssembly::Build()
{
    if (!form_)
        form_.emplace(boxes_, clock_);
    return *form_;
}

Game& WindowAssembly::Load(Random& random, const std::string& nickname)
{
    Form1& form = Build();
    game_.emplace(form, random, nickname);
    // A window built before the desktop told whether it draws the frames gets its own frame here.
    form.Load(*game_);
    return *game_;
}

} // namespace yamanero
