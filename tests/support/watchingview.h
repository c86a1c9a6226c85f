#pragma once

#include "fakeview.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace yamanero {

/// Colours print by name in test failures.
inline void PrintTo(Colour colour, std::ostream* os)
{
    switch (colour) {
    case Colour::Navy:
        *os << "navy";
        return;
    case Colour::Red:
        *os << "red";
        return;
    case Colour::Orange:
        *os << "orange";
        return;
    case Colour::Yellow:
        *os << "yellow";
        return;
    case Colour::White:
        *os << "white";
        return;
    }
    *os << "colour " << static_cast<unsigned>(colour);
}

} // namespace yamanero

namespace yamanero::test {

/// Everything the window shows, taken at one moment.
struct Look {
    std::string questionText;
    std::array<std::string, 4> choiceText;
    std::array<std::string, 4> choiceTag;
    std::array<Colour, 4> choiceColour;
    std::array<bool, 4> choiceVisible;
    std::array<std::string, 3> crossText;
    std::array<Colour, kRungCount> levelBackColour;
    std::string totalText;
    bool timerEnabled;
    int closeCount;

    bool operator==(const Look&) const = default;
};

inline Look LookOf(const FakeView& view)
{
    return {view.questionText, view.choiceText,      view.choiceTag, view.choiceColour, view.choiceVisible,
            view.crossText,    view.levelBackColour, view.totalText, view.timerEnabled, view.closeCount};
}

inline void PrintTo(const Look& look, std::ostream* os)
{
    *os << "question \"" << look.questionText << "\", total \"" << look.totalText << "\", timer "
        << (look.timerEnabled ? "on" : "off") << ", closed " << look.closeCount << " time(s), choices";
    for (int i = 0; i < 4; ++i) {
        *os << " [\"" << look.choiceText[i] << "\" tag \"" << look.choiceTag[i] << "\" ";
        PrintTo(look.choiceColour[i], os);
        *os << (look.choiceVisible[i] ? "" : " hidden") << "]";
    }
    *os << ", markers";
    for (const std::string& cross : look.crossText)
        *os << " \"" << cross << "\"";
    *os << ", red rungs";
    for (int rung = 0; rung < kRungCount; ++rung) {
        if (look.levelBackColour[rung] == Colour::Red)
            *os << " " << rung;
    }
}

/// The fake window that also keeps the whole look of the window at each message box, for
/// checks of what was already (or not yet) on screen while a box was up.
class WatchingView : public FakeView {
public:
    Answer MsgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override
    {
        looksAtBoxes.push_back(LookOf(*this));
        return FakeView::MsgBox(text, buttons, icon, title);
    }

    std::vector<Look> looksAtBoxes;
};

} // namespace yamanero::test
