// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "announcer.h"
#include "boxpresenter.h"
#include "clock.h"
#include "displaytext.h"
#include "game.h"
#include "gameicon.h"
#include "grouplabel.h"
#include "ladder.h"
#include "openinglabels.h"
#include "ownframe.h"
#include "qtcolour.h"
#include "runglabel.h"
#include "stage.h"
#include "windowevent.h"
#include "windowframe.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>

#include <array>

namespace yamanero {

namespace {

void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

/// The window's title bar.
const char* const kWindowTitle = "Yamanero?";

constexpr std::array<const char*, 3> kLifelineNames = {"Fifty-fifty", "Phone a friend", "Ask the audience"};

} // namespace

void Form1::Dispatch(WindowEvent event, int index)
{
    // A handler may open modal boxes, whose own event loops deliver further events; only the
    // end of the outermost event shows what the player now faces. Before the load event there is
    // no game to hand it to.
    if (!game_)
        return;
    ++dispatching_;
    Deliver(*game_, event, index);
    if (--dispatching_ == 0)
        AnnounceChanges();
}

Form1::Form1(BoxPresenter& boxes, Clock& clock, QWidget* parent)
    : QMainWindow(parent)
    , boxes_(boxes)
    , clock_(clock)
    , ownFrame_(OwnFrames())
{
    setObjectName("Form1");
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    setWindowIcon(GameIcon());
    // A fixed single border with the close button only.
    setWindowFlags(CloseButtonOnly(Qt::Window));
    KeepUnmaximised(this);
    if (ownFrame_)
        UseOwnFrame(this);

    announcer_ = new Announcer(this);
    stage_ = new Stage(this);
    stage_->setObjectName("clientArea");
    stage_->setFixedSize(642, 449);
    setCentralWidget(stage_);
    BuildControls();
    BuildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();

    clock_.OnTick([this] { Dispatch(WindowEvent::Tick); });

    CentreOnScreen(this);
}

Form1::~Form1()
{
    // The clock outlives the window: no tick of it comes here any more.
    clock_.Stop();
    clock_.OnTick({});
}

void Form1::Load(Game& game)
{
    // Built while the nickname dialog waited, the window may have been made before the first window
    // told whether the desktop draws the frames; it gets its own now, before it is ever shown.
    if (OwnFrames() && !ownFrame_) {
        ownFrame_ = true;
        UseOwnFrame(this);
        adjustSize();
        CentreOnScreen(this);
    }
    game_ = &game;
    // The sweep's timer runs from the moment the window loads, and not before: a window built
    // early has no ticks while the dialog is still up.
    clock_.Start();
    // The first game is set up before the window is first painted.
    Deliver(*game_, WindowEvent::Load);
}

QLabel* Form1::AddLabel(QLabel* label, const OpeningLabel& entry)
{
    label->setObjectName(QString::fromStdString(entry.name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(entry.alignment | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFont(entry.font);
    SetPaletteColour(label, QPalette::WindowText, entry.colour);
    label->setAutoFillBackground(false);
    label->setGeometry(entry.geometry);
    label->setText(ToDisplay(entry.text));
    return label;
}

void Form1::BuildControls()
{
    using Role = OpeningLabel::Role;
    for (const OpeningLabel& entry : OpeningLabels()) {
        const int i = entry.index;
        switch (entry.role) {
        case Role::Question:
            lblQuestion = AddLabel(new QLabel(stage_), entry);
            break;
        case Role::Choice: {
            auto* label = new GroupLabel(i, stage_);
            AddLabel(label, entry);
            connect(label, &GroupLabel::Pressed, this,
                    [this](int index) { Dispatch(WindowEvent::ChoicePressed, index); });
            connect(label, &GroupLabel::Clicked, this,
                    [this](int index) { Dispatch(WindowEvent::ChoiceClicked, index); });
            lblChoices[i] = label;
            break;
        }
        case Role::Cross: {
            auto* label = new GroupLabel(i, stage_);
            AddLabel(label, entry);
            label->setAccessibleName(QString::fromLatin1(kLifelineNames[i]));
            connect(label, &GroupLabel::Clicked, this,
                    [this](int index) { Dispatch(WindowEvent::MarkerClicked, index); });
            lblCross[i] = label;
            UpdateCrossDescription(i);
            break;
        }
        case Role::Prefix:
            Label2 = AddLabel(new QLabel(stage_), entry);
            break;
        case Role::Total:
            lblTotalWin = AddLabel(new QLabel(stage_), entry);
            break;
        case Role::Rung: {
            QLabel* label = AddLabel(new RungLabel(stage_), entry);
            const std::string_view value = kLadder[i].valueText;
            label->setProperty("tag", QString::fromLatin1(value.data(), static_cast<int>(value.size())));
            SetPaletteColour(label, QPalette::Window, ToQColor(Colour::Navy));
            lblLevel[i] = label;
            break;
        }
        case Role::Chance:
            Label1 = AddLabel(new QLabel(stage_), entry);
            break;
        case Role::Jackpot:
            Label3 = AddLabel(new QLabel(stage_), entry);
            break;
        case Role::Call:
            Label4 = AddLabel(new QLabel(stage_), entry);
            break;
        case Role::Number:
            Label5 = AddLabel(new QLabel(stage_), entry);
            break;
        }
    }
}

void Form1::BuildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName("mnuFile");
    mnuexit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuexit->setObjectName("mnuexit");
    mnuexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mnuexit, &QAction::triggered, this, [this] { Dispatch(WindowEvent::Exit); });

    QMenu* mnuAbout = menuBar()->addMenu(QStringLiteral("&About"));
    mnuAbout->setObjectName("mnuAbout");
    mnuAcknowledgment = mnuAbout->addAction(QStringLiteral("A&cknowledgment"));
    mnuAcknowledgment->setObjectName("mnuAcknowledgment");
    mnuAcknowledgment->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(mnuAcknowledgment, &QAction::triggered, this, [this] { Dispatch(WindowEvent::Acknowledgment); });
    mnuAuthor = mnuAbout->addAction(QStringLiteral("About the Au&thor"));
    mnuAuthor->setObjectName("mnuAuthor");
    mnuAuthor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(mnuAuthor, &QAction::triggered, this, [this] { Dispatch(WindowEvent::AboutTheAuthor); });
}

void Form1::UpdateCrossDescription(int i)
{
    lblCross[i]->setAccessibleDescription(lblCross[i]->text().isEmpty() ? QStringLiteral("Available")
                                                                        : QStringLiteral("Used"));
}

void Form1::AnnounceChanges()
{
    // Only a question that waits for its answer is announced: not during the sweep, and not once
    // the window is closing.
    if (game_->Closed() || clock_.IsRunning() || !game_->State().blnPlaying || !(questionChanged_ || choicesChanged_))
        return;
    QStringList lines;
    if (questionChanged_) {
        // The lit rung is the one of the question's level.
        lines << lblLevel[RungOfLevel(game_->State().intLevel)]->text();
        lines << lblQuestion->text();
    }
    // The choices as they stand on screen: after fifty-fifty, the two that are left.
    for (GroupLabel* choice : lblChoices) {
        if (!choice->isHidden())
            lines << choice->text();
    }
    questionChanged_ = choicesChanged_ = false;
    announcer_->Announce(lines.join(QChar('\n')));
}

void Form1::SetQuestionText(const std::string& text)
{
    lblQuestion->setText(ToDisplay(text));
    questionChanged_ = true;
}

std::string Form1::ChoiceText(int i) const
{
    return FromDisplay(lblChoices[i]->text());
}

void Form1::SetChoiceText(int i, const std::string& text)
{
    lblChoices[i]->setText(ToDisplay(text));
}

std::string Form1::ChoiceTag(int i) const
{
    return lblChoices[i]->Tag().toStdString();
}

void Form1::SetChoiceTag(int i, const std::string& tag)
{
    lblChoices[i]->SetTag(QString::fromStdString(tag));
}

void Form1::SetChoiceColour(int i, Colour colour)
{
    SetPaletteColour(lblChoices[i], QPalette::WindowText, ToQColor(colour));
}

void Form1::SetChoiceVisible(int i, bool visible)
{
    if (lblChoices[i]->isHidden() == visible)
        choicesChanged_ = true;
    lblChoices[i]->setVisible(visible);
}

std::string Form1::CrossText(int i) const
{
    return FromDisplay(lblCross[i]->text());
}

void Form1::SetCrossText(int i, const std::string& text)
{
    lblCross[i]->setText(ToDisplay(text));
    UpdateCrossDescription(i);
}

void Form1::SetLevelBackColour(int rung, Colour colour)
{
    SetPaletteColour(lblLevel[rung], QPalette::Window, ToQColor(colour));
}

std::string Form1::LevelTag(int rung) const
{
    return lblLevel[rung]->property("tag").toString().toStdString();
}

void Form1::SetTotalText(const std::string& text)
{
    lblTotalWin->setText(ToDisplay(text));
}

void Form1::SetTimerEnabled(bool enabled)
{
    if (enabled)
        clock_.Start();
    else
        clock_.Stop();
}

Answer Form1::ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    // No tick reaches the game inside the box's event loop; once it closes, the sweep goes on
    // where it stood.
    clock_.Hold();
    const Answer answer = boxes_.Present({this, text, buttons, icon, title, FirstButton(buttons)});
    clock_.Release();
    return answer;
}

void Form1::CloseWindow()
{
    // Stopped, held or not: a closed game is never resumed.
    clock_.Stop();
    close();
}

} // namespace yamanero
