// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxpresenter.h"

namespace yamanero {

/// The real boxes: each one a MessageDialog over the window behind it, run in its own event loop.
class DialogPresenter final : public BoxPresenter {
public:
    Answer Present(const BoxRequest& box) override;
};

} // namespace yamanero
