// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakepresenter.h"

#include <QTest>

#include <algorithm>

namespace yamanero::test {

namespace {

// Stands in for the player at the window's message boxes. Press queues answers, and Present takes
// one for each box in order, runs its callback, records the box and returns the answer at once.
// Boxes that do not go to plan still get an answer, so the game can carry on, and are noted in
// unexpected_. The destructor turns those notes, or answers left over in the plan, into a test
// failure.
bool HasButton(Buttons buttons, Answer answer)
{
    return buttons == Buttons::Ok ? answer == Answer::Ok : answer == Answer::Yes || answer == Answer::No;
}

/// The start of a box's text on one line, for a failure message.
std::string Opening(const std::string& text)
{
    // Cuts the text to 120 bytes and replaces carriage returns, which could make a terminal
    // overwrite the line.
    std::string line = text.substr(0, 120);
    std::replace(line.begin(), line.end(), '\r', ' ');
    return line;
}

/// What a box closed without a button answers: No on a Yes/No box.
Answer Closed(Buttons buttons)
{
    return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

} // namespace

FakePresenter::FakePresenter(LookReader look)
    : look_(std::move(look))
{
}

FakePresenter::~FakePresenter()
{
    // Qt gives null here when no test function is running, and then there is no test to fail.
    if (!QTest::currentTestFunction())
        return;
    std::string failure;
    for (const std::string& why : unexpected_)
        failure += (failure.empty() ? "unplanned: " : "; ") + why;
    // Leftover answers are reported only when no box was unexpected, so the message keeps to the
    // first trouble.
    if (failure.empty() && !plan_.empty())
        failure = std::to_string(plan_.size()) + " planned box(es) never came";
    if (!failure.empty())
        QTest::qFail(failure.c_str(), __FILE__, __LINE__);
}

void FakePresenter::Press(Answer answer, std::function<void()> whileUp)
{
    plan_.push_back({answer, std::move(whileUp)});
}

Answer FakePresenter::Present(const BoxRequest& box)
{
    PresentedBox asked{};
    asked.text = box.text;
    asked.buttons = box.buttons;
    asked.icon = box.icon;
    asked.title = box.title;
    // The default the box gets: the one asked for where the box has that button, else its first.
    asked.defaultButton = box.defaultButton && HasButton(box.buttons, *box.defaultButton) ? *box.defaultButton
                                                                                          : FirstButton(box.buttons);
    asked.behind = box.behind;
    if (look_)
        asked.look = look_();
    if (plan_.empty()) {
        unexpected_.push_back("unexpected box \"" + box.title + "\": " + Opening(box.text));
        asked.answer = Closed(box.buttons);
    } else {
        Step step = std::move(plan_.front());
        plan_.pop_front();
        if (step.whileUp)
            step.whileUp();
        if (HasButton(box.buttons, step.answer)) {
            asked.answer = step.answer;
        } else {
            unexpected_.push_back("no button for the planned answer on \"" + box.title + "\": " + Opening(box.text));
            asked.answer = Closed(box.buttons);
        }
    }
    boxes_.push_back(asked);
    return asked.answer;
}

} // namespace yamanero::test
