// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogpresenter.h"

#include "messagedialog.h"

namespace yamanero {

Answer DialogPresenter::Present(const BoxRequest& box)
{
    return MessageDialog::Show(box);
}

} // namespace yamanero
