// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxpresenter.h"
#include "fakeview.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace yamanero::test {

/// One box as the window asked for it, with what the window showed behind it and the answer given.
struct PresentedBox : AskedBox {
    /// The window the box was modal to.
    QWidget* behind = nullptr;
};

/// The window's boxes answered from a plan the test writes before the action: every box must be
/// planned, OK ones too. Each box asked is recorded, and answered at once: there is no box on the
/// screen and no event loop while it is "up". A box that comes with no answer planned, or whose
/// planned answer is not one of its buttons, is recorded as unexpected and answered as a box
/// closed by Escape would be; when the presenter goes, inside a running test, an unexpected box or
/// an answer planned for a box that never came fails that test.
class FakePresenter final : public BoxPresenter {
public:
    using LookReader = std::function<Look()>;

    /// look, if given, reads the window behind each box as it is asked.
    explicit FakePresenter(LookReader look = {});
    ~FakePresenter() override;

    /// The next box gets this answer; whileUp runs first, while the box is asked and the window
    /// stands as the player would see it behind the box.
    void Press(Answer answer, std::function<void()> whileUp = {});

    Answer Present(const BoxRequest& box) override;

    const std::vector<PresentedBox>& Boxes() const { return boxes_; }
    const PresentedBox& Last() const { return boxes_.back(); }
    int Pending() const { return static_cast<int>(plan_.size()); }
    const std::vector<std::string>& Unexpected() const { return unexpected_; }

private:
    struct Step {
        Answer answer;
        std::function<void()> whileUp;
    };

    LookReader look_;
    std::deque<Step> plan_;
    std::vector<PresentedBox> boxes_;
    std::vector<std::string> unexpected_;
};

} // namespace yamanero::test
