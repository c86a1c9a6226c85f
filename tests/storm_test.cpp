// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A seeded storm of events on the game with a fake window: every press, click, tick and menu
// command a player could deliver, every box answered at random, and after each event the rules
// that always hold. A failure names the seed and the event, so it replays.

#include "fakeview.h"
#include "game.h"
#include "scriptedrandom.h"
#include "stormcheck.h"
#include "stormplayer.h"
#include "windowevent.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

using namespace yamanero;
using namespace yamanero::test;

namespace {

constexpr long kEvents = 100000;
/// Events sent after a No to play again closed the window, before a fresh one opens.
constexpr int kEventsAfterClose = 5;

/// One window of the storm: the fake view, the game's own seeded chance and the game.
struct StormWindow {
    StormWindow(std::uint32_t seed, const std::string& nickname)
        : random(Seeding{seed})
        , game(view, random, nickname)
    {
    }
    FakeView view;
    ScriptedRandom random;
    Game game;
};

/// What the window reports of a player's move, each event handed to the game as the window hands
/// it: a click on a choice is its press and then its click; a release outside a choice and a
/// press on a marker report nothing.
void Play(const StormEvent& event, Game& game)
{
    switch (event.move) {
    case StormMove::ClickChoice:
        Deliver(game, WindowEvent::ChoicePressed, event.index);
        Deliver(game, WindowEvent::ChoiceClicked, event.index);
        break;
    case StormMove::PressChoice:
        Deliver(game, WindowEvent::ChoicePressed, event.index);
        break;
    case StormMove::ReleaseInside:
        Deliver(game, WindowEvent::ChoiceClicked, event.index);
        break;
    case StormMove::ReleaseOutside:
    case StormMove::PressMarker:
        break;
    case StormMove::ClickMarker:
        Deliver(game, WindowEvent::MarkerClicked, event.index);
        break;
    case StormMove::Tick:
        Deliver(game, WindowEvent::Tick);
        break;
    case StormMove::Acknowledgment:
        Deliver(game, WindowEvent::Acknowledgment);
        break;
    case StormMove::AboutTheAuthor:
        Deliver(game, WindowEvent::AboutTheAuthor);
        break;
    }
}

class LogicStorm : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(LogicStorm, KeepsEveryRuleAfterEveryEventAndReachesEveryBox)
{
    const std::uint32_t seed = GetParam();
    // Markup, a format directive and spaces at both ends: the friend's call quotes it exactly.
    const std::string nickname = " <i>Ana</i> %s ";
    StormPlayer player(seed);
    StormCheck check(nickname);
    long events = 0;
    int windows = 0;
    while (events < kEvents) {
        auto window = std::make_unique<StormWindow>(seed * 7919u + static_cast<std::uint32_t>(++windows), nickname);
        window->view.SetAnswerer([&](const AskedBox& box) { return player.AnswerTo(box); });
        FakeView& view = window->view;
        Game& game = window->game;
        check.NewWindow();
        check.Before(LookOf(view), game.State(), false);
        Deliver(game, WindowEvent::Load);
        std::string broken = check.After(LookOf(view), game.State(), game.Closed(), view.boxes);
        ASSERT_EQ(broken, "") << "seed " << seed << ", window " << windows << " on load";

        int afterClose = 0;
        while (events < kEvents && (afterClose < kEventsAfterClose || player.Holding())) {
            const Look before = LookOf(view);
            check.Before(before, game.State(), game.Closed());
            view.boxes.clear();
            const StormEvent event = player.Next(before, game.State());
            Play(event, game);
            ++events;
            broken = check.After(LookOf(view), game.State(), game.Closed(), view.boxes);
            if (broken.empty() && !CanShowBox(event.move) && !view.boxes.empty())
                broken = "a box came up without a click or a command";
            ASSERT_EQ(broken, "") << "seed " << seed << ", event " << events << " (" << Describe(event) << "), window "
                                  << windows << "\nbefore: " << ::testing::PrintToString(before)
                                  << "\nafter: " << ::testing::PrintToString(LookOf(view));
            if (game.Closed())
                ++afterClose;
        }
    }

    std::string seen;
    for (int kind = 0; kind < kBoxKinds; ++kind)
        seen += std::string(" ") + NameOf(BoxKind(kind)) + " " + std::to_string(check.Seen()[kind]) + ",";
    std::cout << "seed " << seed << ": " << events << " events, " << windows << " windows, " << check.Games()
              << " games; boxes:" << seen << "\n";
    // The storm went everywhere: every box of the game came up, and many windows and games.
    for (int kind = 0; kind < kBoxKinds; ++kind)
        EXPECT_GT(check.Seen()[kind], 0) << "seed " << seed << " never showed: " << NameOf(BoxKind(kind));
    EXPECT_GT(windows, 50) << "seed " << seed;
    EXPECT_GT(check.Games(), 2 * windows) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Seeds, LogicStorm, ::testing::Values(20261222u, 424242u));

} // namespace
