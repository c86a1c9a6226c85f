// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stormplayer.h"

#include <array>
#include <vector>

namespace yamanero::test {

std::string Describe(const StormEvent& event)
{
    static const std::array<const char*, 9> names{
        "click on choice", "press on choice", "release inside choice", "release outside choice", "click on marker",
        "press on marker", "timer tick",      "Acknowledgment",        "About the Author"};
    std::string text(names[static_cast<std::size_t>(event.move)]);
    if (event.index >= 0)
        text.append(" ").append(std::to_string(event.index));
    return text;
}

bool CanShowBox(StormMove move)
{
    return move != StormMove::PressChoice && move != StormMove::ReleaseOutside && move != StormMove::PressMarker
        && move != StormMove::Tick;
}

StormPlayer::StormPlayer(std::uint32_t seed, bool aimAtHidden)
    : engine_(seed)
    , aimAtHidden_(aimAtHidden)
{
}

int StormPlayer::ChoiceToAim(const Look& look, const GameState& state)
{
    std::vector<int> choices;
    int right = -1;
    for (int i = 0; i < 4; ++i) {
        if (look.choiceVisible[i] || aimAtHidden_)
            choices.push_back(i);
        if (look.choiceVisible[i] && state.blnPlaying && look.choiceTag[i] == state.strRightAnswer)
            right = i;
    }
    if (right >= 0 && Chance(knowledge_))
        return right;
    return choices[static_cast<std::size_t>(Pick(static_cast<int>(choices.size())))];
}

StormEvent StormPlayer::Next(const Look& look, const GameState& state)
{
    if (held_ >= 0) {
        // The button is still down: the timer may tick meanwhile, then it comes up.
        if (look.timerEnabled && Chance(0.5))
            return {StormMove::Tick};
        const int choice = held_;
        held_ = -1;
        return {Chance(0.6) ? StormMove::ReleaseInside : StormMove::ReleaseOutside, choice};
    }
    if (state.blnPlaying && !wasPlaying_) {
        // A new question list: how well this game's player knows the answers.
        static constexpr std::array<double, 3> knowledge{0.25, 0.7, 0.97};
        knowledge_ = knowledge[static_cast<std::size_t>(Pick(3))];
    }
    wasPlaying_ = state.blnPlaying;

    // While the ladder sweeps the timer ticks most; while a question waits, the player acts.
    const int roll = Pick(100);
    if (look.timerEnabled && roll < 75)
        return {StormMove::Tick};
    if (roll % 25 < 10)
        return {StormMove::ClickChoice, ChoiceToAim(look, state)};
    if (roll % 25 < 12) {
        held_ = ChoiceToAim(look, state);
        return {StormMove::PressChoice, held_};
    }
    if (roll % 25 < 19)
        return {StormMove::ClickMarker, Pick(3)};
    if (roll % 25 < 21)
        return {StormMove::PressMarker, Pick(3)};
    if (roll % 25 < 23)
        return {StormMove::Acknowledgment};
    return {StormMove::AboutTheAuthor};
}

Answer StormPlayer::AnswerTo(const AskedBox& box)
{
    if (box.buttons == Buttons::Ok)
        return Answer::Ok;
    // Play again more often than not, so that a window sees a few games.
    const std::string again = "Do you want to play again?";
    const bool playAgain = box.text.size() >= again.size() && box.text.ends_with(again);
    return Chance(playAgain ? 0.75 : 0.5) ? Answer::Yes : Answer::No;
}

} // namespace yamanero::test
