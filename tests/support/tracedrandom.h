// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scriptedrandom.h"

#include <string>

namespace yamanero::test {

/// A scripted generator that also writes down what the game asked of it, in order: 'S' for a
/// reseed, 'D' for a draw. Lets a test see that a reseed comes first and how many draws follow.
class TracedRandom : public ScriptedRandom {
public:
    void Randomize() override
    {
        trace += 'S';
        ScriptedRandom::Randomize();
    }
    double Rnd() override
    {
        trace += 'D';
        return ScriptedRandom::Rnd();
    }

    std::string trace;
};

} // namespace yamanero::test
