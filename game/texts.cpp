// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts.h"

namespace yamanero {

std::string WelcomeText()
{
    return " Welcome to 'Yamanero'!" + std::string(4, ' ') + "-" + std::string(85, ' ') + "Rovelio Vantosa"
        + std::string(44, ' ') + "Game Master";
}

} // namespace yamanero
