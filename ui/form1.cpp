// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "announcer.h"
#include "callin.h"
#include "displaytext.h"
#include "fonts.h"
#include "gameicon.h"
#include "grouplabel.h"
#include "ladder.h"
#include "messagedialog.h"
#include "ownframe.h"
#include "stage.h"
#include "texts.h"
#include "windowframe.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

#include <utility>

namespace yamanero {

namespace {

QColor ToQColor(Colour colour)
{
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

/// The window's title bar.
const char* const kWindowTitle = "Yamanero?";

/// The caption of the advertisement's first line; it wraps to "A Chance To" over "Win".
const char* const kChanceCaption = "A Chance To        Win ";

const char* const kLifelineNames[3] = {"Fifty-fifty", "Phone a friend", "Ask the audience"};

} // namespace

template <typename Handler> void Form1::Dispatch(Handler handler)
{
    // A handler may open modal boxes, whose own event loops deliver further events; only the
    // end of the outermost event shows what the player now faces.
    ++dispatching_;
    handler();
    if (--dispatching_ == 0)
        AnnounceChanges();
}

Form1::Form1(Random& random, const std::string& strNickname, QWidget* parent)
    : QMainWindow(parent)
    , game_(*this, random, strNickname)
{
    setObjectName("Form1");
    setWindowTitle(QString::fromLatin1(kWindowTitle));
    setWindowIcon(GameIcon());
    // A fixed single border with the close button only.
    setWindowFlags(CloseButtonOnly(Qt::Window));
    KeepUnmaximised(this);
    if (OwnFrames())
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

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(150);
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // The rest of a tick that a box interrupted is over: from here on the ticks come at the
        // whole interval again (setting it on the running timer counts from now).
        if (resumeInterval_ > 0)
            Timer1->setInterval(std::exchange(resumeInterval_, 0));
        Dispatch([this] { game_.Timer1_Timer(); });
    });
    Timer1->start();

    CentreOnScreen(this);

    // The load event: the first game is set up before the window is first painted.
    game_.Form_Load();
}

QLabel* Form1::AddLabel(QLabel* label, const char* name, const QRect& geometry, const std::string& text,
                        const QFont& font, const QColor& colour, Qt::Alignment alignment)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    label->setFont(font);
    SetPaletteColour(label, QPalette::WindowText, colour);
    label->setAutoFillBackground(false);
    label->setGeometry(geometry);
    label->setText(ToDisplay(text));
    return label;
}

void Form1::BuildControls()
{
    QWidget* area = stage_;
    const QColor white = ToQColor(Colour::White);
    const QColor orange = ToQColor(Colour::Orange);
    const QColor red = ToQColor(Colour::Red);
    const QColor yellow = ToQColor(Colour::Yellow);

    // Creation order is drawing order: later labels lie over earlier ones.
    lblQuestion
        = AddLabel(new QLabel(area), "lblQuestion", {32, 64, 425, 225}, WelcomeText(), SansFont(13.5, true), white);

    const QPoint choiceAt[4] = {{32, 312}, {264, 312}, {32, 352}, {264, 352}};
    const char* const choiceNames[4] = {"lblChoices_0", "lblChoices_1", "lblChoices_2", "lblChoices_3"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new GroupLabel(i, area);
        AddLabel(label, choiceNames[i], QRect(choiceAt[i], QSize(193, 25)), kBareChoiceCaptions[i],
                 SansFont(8.25, true), orange);
        connect(label, &GroupLabel::Pressed, this,
                [this](int index) { Dispatch([this, index] { game_.lblChoices_MouseDown(index); }); });
        connect(label, &GroupLabel::Clicked, this,
                [this](int index) { Dispatch([this, index] { game_.lblChoices_Click(index); }); });
        lblChoices[i] = label;
    }

    const char* const crossNames[3] = {"lblCross_0", "lblCross_1", "lblCross_2"};
    for (int i = 0; i < 3; ++i) {
        auto* label = new GroupLabel(i, area);
        AddLabel(label, crossNames[i], QRect(488 + 48 * i, 56, 41, 33), "", SansFont(24, false), red, Qt::AlignHCenter);
        label->setAccessibleName(QString::fromLatin1(kLifelineNames[i]));
        connect(label, &GroupLabel::Clicked, this,
                [this](int index) { Dispatch([this, index] { game_.lblCross_Click(index); }); });
        lblCross[i] = label;
        UpdateCrossDescription(i);
    }

    Label2 = AddLabel(new QLabel(area), "Label2", {488, 120, 17, 17}, "P", SansFont(9.75, true), white);
    lblTotalWin = AddLabel(new QLabel(area), "lblTotalWin", {512, 120, 105, 17}, "0", SansFont(9.75, true), orange);

    for (int rung = 0; rung < kRungCount; ++rung) {
        const Rung& r = kLadder[rung];
        const std::string name = "lblLevel_" + std::to_string(rung);
        QLabel* label = AddLabel(new QLabel(area), name.c_str(), {488, 144 + 16 * rung, 129, 17},
                                 std::string(r.caption), SansFont(8.25, false), ToQColor(r.textColour));
        label->setProperty("tag", QString::fromLatin1(r.valueText.data(), static_cast<int>(r.valueText.size())));
        label->setAutoFillBackground(true);
        SetPaletteColour(label, QPalette::Window, ToQColor(Colour::Navy));
        lblLevel[rung] = label;
    }

    Label1 = AddLabel(new QLabel(area), "Label1", {48, 400, 105, 57}, kChanceCaption, SerifFont(12, true), yellow);
    Label3 = AddLabel(new QLabel(area), "Label3", {168, 400, 137, 81}, "P 2,000,000", SerifFont(20.25, true), red);
    Label4
        = AddLabel(new QLabel(area), "Label4", {448, 400, 57, 25}, "CALL", SansFont(12, true), QColor(255, 224, 192));
    Label5 = AddLabel(new QLabel(area), "Label5", {384, 416, 217, 113}, std::string(kCallInNumber),
                      SerifFont(20.25, true), red);
}

void Form1::BuildMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName("mnuFile");
    mnuexit = mnuFile->addAction(QStringLiteral("E&xit"));
    mnuexit->setObjectName("mnuexit");
    mnuexit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(mnuexit, &QAction::triggered, this, [this] { Dispatch([this] { game_.mnuexit_Click(); }); });

    QMenu* mnuAbout = menuBar()->addMenu(QStringLiteral("&About"));
    mnuAbout->setObjectName("mnuAbout");
    mnuAcknowledgment = mnuAbout->addAction(QStringLiteral("A&cknowledgment"));
    mnuAcknowledgment->setObjectName("mnuAcknowledgment");
    mnuAcknowledgment->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    connect(mnuAcknowledgment, &QAction::triggered, this,
            [this] { Dispatch([this] { game_.mnuAcknowledgment_Click(); }); });
    mnuAuthor = mnuAbout->addAction(QStringLiteral("About the Au&thor"));
    mnuAuthor->setObjectName("mnuAuthor");
    mnuAuthor->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(mnuAuthor, &QAction::triggered, this, [this] { Dispatch([this] { game_.mnuAuthor_Click(); }); });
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
    if (game_.Closed() || Timer1->isActive() || !game_.State().blnPlaying || !(questionChanged_ || choicesChanged_))
        return;
    QStringList lines;
    if (questionChanged_) {
        // The lit rung is the one of the question's level.
        lines << lblLevel[RungOfLevel(game_.State().intLevel)]->text();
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
    if (resumeInterval_ > 0)
        Timer1->setInterval(std::exchange(resumeInterval_, 0));
    if (enabled)
        Timer1->start();
    else
        Timer1->stop();
}

Answer Form1::ShowMessage(const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    HoldTimer();
    const Answer answer = MessageDialog::Show(this, text, buttons, icon, title);
    ReleaseTimer();
    return answer;
}

// A box runs its own event loop, and the handler that opened it waits for its button; the sweep's
// ticks must wait too, or the first question would come up behind an About box. The clock of the
// sweep stands still while the box is up: the tick the box interrupted keeps what it had left of
// its interval and only finishes that once the box has closed, so the sweep goes on exactly where
// it was, and the ticks after it come at the whole interval again.
void Form1::HoldTimer()
{
    if (boxesUp_++ > 0)
        return;
    heldTickLeft_ = -1;
    if (!Timer1->isActive())
        return;
    heldTickLeft_ = qMax(0, Timer1->remainingTime());
    heldInterval_ = resumeInterval_ > 0 ? std::exchange(resumeInterval_, 0) : Timer1->interval();
    Timer1->stop();
}

void Form1::ReleaseTimer()
{
    if (--boxesUp_ > 0 || heldTickLeft_ < 0 || game_.Closed())
        return;
    resumeInterval_ = heldInterval_;
    Timer1->start(heldTickLeft_);
}

void Form1::CloseWindow()
{
    Timer1->stop();
    close();
}

} // namespace yamanero
