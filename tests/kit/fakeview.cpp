// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakeview.h"

#include <stdexcept>

namespace yamanero::test {

// Records each message box with a copy of the window's state, then answers it: OK boxes at once,
// Yes/No boxes from the queue first and from the answerer once the queue is empty.
FakeView::FakeView()
{
    levelBackColour.fill(Colour::Navy);
}

Answer FakeView::ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    // Stored before an answer is picked, so the box stays in boxes even when Pick throws; Ok only
    // holds the place until then.
    boxes.push_back({text, buttons, icon, title, LookOf(*this), Answer::Ok, std::nullopt});
    boxes.back().answer = Pick(boxes.back());
    return boxes.back().answer;
}

Answer FakeView::Pick(const AskedBox& box)
{
    // Leaves the queue untouched: a queued Yes waits through OK boxes for the next Yes/No box.
    if (box.buttons == Buttons::Ok)
        return Answer::Ok;
    if (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    if (answerer_)
        return answerer_(box);
    throw std::logic_error("FakeView: a Yes/No box came with no answer queued: " + box.text);
}

void FakeView::QueueAnswers(std::initializer_list<Answer> answers)
{
    for (Answer a : answers)
        answers_.push_back(a);
}

Look LookOf(const FakeView& view)
{
    // Filled by position, so the order must follow Look's member declarations.
    return {view.questionText, view.choiceText,      view.choiceTag, view.choiceColour, view.choiceVisible,
            view.crossText,    view.levelBackColour, view.totalText, view.timerEnabled, view.closeCount};
}

std::vector<int> FakeView::RedRungs() const
{
    std::vector<int> red;
    for (int rung = 0; rung < kRungCount; ++rung) {
        if (levelBackColour[rung] == Colour::Red)
            red.push_back(rung);
    }
    return red;
}

} // namespace yamanero::test
