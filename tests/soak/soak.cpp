// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-soak [games]: plays that many games (1000 unless told) in a row on one real game
// window, each ended through a real play-again box answered Yes, and checks that every game
// starts from the opening look. It prints the resident memory after game 1, every hundredth game
// and the last, as "game <n> rss_kib <kib>", for the benchmark to read; it judges no figure.
// Exit status 0 only when every game started as it should.

#include "dialogpresenter.h"
#include "form1.h"
#include "game.h"
#include "gamewindow.h"
#include "handclock.h"
#include "modalanswerer.h"
#include "offscreen.h"
#include "openinglook.h"
#include "scriptedrandom.h"
#include "timebounds.h"
#include "windowdriver.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace yamanero;
using namespace yamanero::test;

namespace {

/// The resident set of this process in KiB, from /proc/self/status; -1 if it cannot be read.
long ResidentKib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

/// How one game of the soak is played and ended. Most games end on a wrong first answer; every
/// tenth climbs a while, using its lifelines, and every fiftieth goes for the jackpot.
struct Plan {
    int rightAnswers = 0; ///< before the wrong one; 15 wins the jackpot
    bool lifelines = false;
    bool takeCheck = false;
};

Plan PlanFor(int game)
{
    Plan plan;
    if (game % 50 == 0) {
        plan.rightAnswers = 15;
    } else if (game % 10 == 0) {
        plan.rightAnswers = (game / 10) % 15;
        plan.lifelines = true;
        plan.takeCheck = game % 20 == 0;
    }
    return plan;
}

class Soak {
public:
    Soak()
        : window_(boxes_, clock_, nickname_, ScriptedRandom(Seeding{20261222}))
        , form_(window_.form)
        , game_(window_.game)
        , driver_(window_.player)
        , answerer_([this] { return driver_.LookNow(); }, [this](const AskedBox& box) { return AnswerTo(box); })
    {
        form_.show();
    }

    bool Open() { return QTest::qWaitForWindowExposed(&form_, test::Bound()); }

    /// Empty when the window shows a new game's opening look, else what differs.
    std::vector<std::string> CheckOpening()
    {
        std::vector<std::string> differences = DifferencesFromOpening(driver_.LookNow(), game_.State());
        if (!form_.isVisible())
            differences.push_back("window closed");
        return differences;
    }

    /// Plays one game to its end; empty when it ended through a play-again Yes.
    std::string Play(int game)
    {
        plan_ = PlanFor(game);
        answerer_.Clear();
        Game& g = game_;
        clock_.Tick(30);
        if (!g.State().blnPlaying || clock_.IsRunning())
            return "the sweep did not end in 30 ticks";
        if (plan_.lifelines) {
            for (int i = 0; i < 3; ++i)
                driver_.ClickAt(driver_.Marker(i));
        }
        for (int right = 0; right < plan_.rightAnswers && g.State().blnPlaying; ++right) {
            if (!AnswerRight())
                break;
        }
        // A taken check or the jackpot has ended the game already; else the wrong answer does.
        if (!EndedWithYes()) {
            const int wrong = Choice(false);
            if (wrong < 0)
                return "no wrong choice on screen";
            driver_.ClickAt(driver_.Choice(wrong));
        }
        if (!answerer_.Unexpected().isEmpty())
            return answerer_.Unexpected().join(QLatin1Char('\n')).toStdString();
        if (!EndedWithYes())
            return "the game did not end with Yes to play again";
        return {};
    }

private:
    /// The visible choice with the right answer, or a visible one without it; -1 if none.
    int Choice(bool right)
    {
        const Look look = driver_.LookNow();
        for (int i = 0; i < 4; ++i) {
            if (look.choiceVisible[i] && (look.choiceTag[i] == game_.State().strRightAnswer) == right)
                return i;
        }
        return -1;
    }

    /// Clicks the right choice; false once the game is over.
    bool AnswerRight()
    {
        const int right = Choice(true);
        if (right < 0)
            return false;
        driver_.ClickAt(driver_.Choice(right));
        return !EndedWithYes();
    }

    bool EndedWithYes() const
    {
        const auto& boxes = answerer_.Boxes();
        const std::string again = "Do you want to play again?";
        return !boxes.empty() && boxes.back().text.ends_with(again) && boxes.back().answer == Answer::Yes;
    }

    Answer AnswerTo(const AskedBox& box) const
    {
        if (box.buttons == Buttons::Ok)
            return Answer::Ok;
        if (box.text.rfind("Rovelio: Eto ang check", 0) == 0)
            return plan_.takeCheck ? Answer::Yes : Answer::No;
        // The final answer stands, and every game ends with Yes to play again.
        return Answer::Yes;
    }

    std::string nickname_ = "Soak";
    // The real boxes, but the ticks by hand, so that the soak never waits 4.5 s for a sweep.
    DialogPresenter boxes_;
    HandClock clock_;
    AssembledWindow window_;
    Form1& form_;
    Game& game_;
    WindowDriver& driver_;
    ModalAnswerer answerer_;
    Plan plan_;
};

} // namespace

int main(int argc, char** argv)
{
    test::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    int games = 1000;
    if (argc > 1) {
        char* end = nullptr;
        const long asked = std::strtol(argv[1], &end, 10);
        if (*end != '\0' || asked < 1 || asked > 1000000) {
            std::fprintf(stderr, "usage: %s [games]\n", argv[0]);
            return 2;
        }
        games = static_cast<int>(asked);
    }

    Soak soak;
    if (!soak.Open()) {
        std::printf("soak: the window was never shown\n");
        return 1;
    }
    for (int game = 1; game <= games; ++game) {
        const std::vector<std::string> differences = soak.CheckOpening();
        if (!differences.empty()) {
            std::printf("soak: game %d did not start from the opening look:\n", game);
            for (const std::string& difference : differences)
                std::printf("  %s\n", difference.c_str());
            return 1;
        }
        if (const std::string failure = soak.Play(game); !failure.empty()) {
            std::printf("soak: game %d: %s\n", game, failure.c_str());
            return 1;
        }
        if (game == 1 || game % 100 == 0 || game == games) {
            std::printf("game %d rss_kib %ld\n", game, ResidentKib());
            std::fflush(stdout);
        }
    }
    // The Yes that ended the last game opened one more, from the same look.
    if (!soak.CheckOpening().empty()) {
        std::printf("soak: the game after game %d did not start from the opening look\n", games);
        return 1;
    }
    std::printf("soak: %d games, all from the opening look\n", games);
    return 0;
}
