// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "module1.h"
#include "startupdialogs.h"

#include <gtest/gtest.h>

#include <optional>

namespace yamanero {
namespace {

/// Start-up's dialogs with a typed entry and a record of what was shown.
class FakeStartupDialogs : public StartupDialogs {
public:
    explicit FakeStartupDialogs(std::string entry)
        : entry_(std::move(entry))
    {
    }
    // Hands back the same entry on every call, so asking twice would not hang the test but show up
    // as inputs being 2.
    std::string InputBox(const std::string& prompt, const std::string& title) override
    {
        ++inputs;
        this->prompt = prompt;
        inputTitle = title;
        return entry_;
    }
    // Answers Ok whatever buttons it was given, so the tests have to check boxButtons themselves.
    Answer ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title) override
    {
        ++boxes;
        boxText = text;
        boxButtons = buttons;
        boxIcon = icon;
        boxTitle = title;
        return Answer::Ok;
    }

    int inputs = 0;
    int boxes = 0;
    std::string prompt, inputTitle, boxText, boxTitle;
    // This default and the icon's differ from what the refusal test expects (Ok and None), so a
    // box that was never recorded cannot match by accident.
    Buttons boxButtons = Buttons::YesNo;
    Icon boxIcon = Icon::Information;

private:
    std::string entry_;
};

TEST(Startup, AsksOnceWithTheRegistrationPromptAndTitle)
{
    FakeStartupDialogs dialogs("Juan");
    std::string nickname;
    Module1Main(dialogs, nickname);
    EXPECT_EQ(dialogs.inputs, 1);
    EXPECT_EQ(dialogs.inputTitle, "Yamanero");
    // The whole prompt is compared, including the space before the first bare carriage return and
    // the two returns ahead of the last sentence.
    EXPECT_EQ(dialogs.prompt,
              "This is a registration requirement for all contestants. Incomplete name entry means "
              "disqualification \rfrom playing the game and will automatically terminate the program.\r\r"
              "Enter your nickname: ");
}

struct Entry {
    const char* name;
    std::string typed; // what the dialog returns; Cancel returns the empty text
    bool accepted;
};

class StartupEntries : public ::testing::TestWithParam<Entry> {};

// The entry is kept exactly as typed; it plays when a character other than a space is left.
TEST_P(StartupEntries, KeepsTheEntryAndOpensTheWindowOnlyForANonBlankName)
{
    const Entry& entry = GetParam();
    FakeStartupDialogs dialogs(entry.typed);
    // Starts non-empty so that the CancelOrEmpty row proves the name is overwritten even on a
    // refusal; starting from an empty string, that row would pass without any write.
    std::string nickname = "left over";
    const bool opens = Module1Main(dialogs, nickname);

    EXPECT_EQ(opens, entry.accepted);
    EXPECT_EQ(nickname, entry.typed);
    if (entry.accepted) {
        EXPECT_EQ(dialogs.boxes, 0);
    } else {
        // Stops the test here if the count is wrong, since the recorded box fields below would
        // otherwise still hold their defaults or a later box.
        ASSERT_EQ(dialogs.boxes, 1);
        EXPECT_EQ(dialogs.boxText, "Sorry, You are disqualified from playing the game.");
        EXPECT_EQ(dialogs.boxButtons, Buttons::Ok);
        EXPECT_EQ(dialogs.boxIcon, Icon::None);
        EXPECT_EQ(dialogs.boxTitle, "") << "the refusal has no title of its own";
    }
}

// The lambda turns each row's name into the test's suffix, so names must be unique and free of
// spaces and punctuation. The tab row marks the border of the blank rule: only spaces count as
// blank.
INSTANTIATE_TEST_SUITE_P(Entries, StartupEntries,
                         ::testing::Values(Entry{"CancelOrEmpty", "", false}, Entry{"OneSpace", " ", false},
                                           Entry{"SpacesOnly", "     ", false}, Entry{"SingleCharacter", "J", true},
                                           Entry{"LeadingAndTrailingSpacesKept", "  Juan dela Cruz ", true},
                                           Entry{"NonAscii", "Ni\xc3\xb1o", true},
                                           Entry{"MarkupKeptAsTyped", "<b>x</b>", true},
                                           Entry{"TabIsNotASpace", "\t", true}),
                         [](const ::testing::TestParamInfo<Entry>& info) { return info.param.name; });

} // namespace
} // namespace yamanero
