// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-plain-labels: the second floor, like for like with the game's window. The same input
// dialog as the baseline, then a plain Qt main window with the game's menu bar and, over the
// studio picture, every label the game opens with, in the same place, text, font and colour, the
// rungs opaque navy: all of them plain QLabels, made the way any Qt program would make them, with
// none of the game's own painting or preparation.
//
// It answers a player's clicks with the same visible work as the game, the plainest way Qt has: a
// second after it shows, the bottom rung turns red and a question of the bank goes up with its four
// choices. A press on a choice recolours it yellow; the release of the first answer puts up a
// QMessageBox "Tama!" (the same text, title, icon and button as the game's), and its OK the next
// question, choices and rung; the release of the second answer the game's wrong-answer message,
// which asks to play again, and its Yes the opening labels again, then the next question a second
// later. The lifeline markers are marked and put up their boxes with the game's texts (the
// friend's with the nickname given), a marker used the game's warning; OK on fifty-fifty hides two
// choices. File > Exit closes the window. No chance: the first answer is always right, the second
// always wrong.

#include "askname.h"
#include "displaytext.h"
#include "ladder.h"
#include "openinglabels.h"
#include "questionbank.h"
#include "texts.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <array>
#include <functional>
#include <string>

namespace {

using namespace yamanero;

/// A plain label that tells its press and its click (a release inside it).
class ClickLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> pressed, clicked;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        if (pressed)
            pressed();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        event->accept();
        if (clicked && rect().contains(event->position().toPoint()))
            clicked();
    }
};

void SetColour(QLabel* label, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(role, colour);
    label->setPalette(palette);
}

std::string Upper(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

const QColor kNavy(0, 0, 64), kRed(255, 0, 0), kOrange(255, 128, 0), kYellow(255, 255, 0);

class Floor {
public:
    explicit Floor(const QString& name)
        : name_(name.toStdString())
    {
        window_.setWindowTitle(QStringLiteral("Plain labels"));
        QMenu* file = window_.menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Z), &window_, &QWidget::close);
        QMenu* about = window_.menuBar()->addMenu(QStringLiteral("&About"));
        about->addAction(QStringLiteral("A&cknowledgment"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
        about->addAction(QStringLiteral("About the Au&thor"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

        auto* area = new QWidget;
        area->setFixedSize(642, 449);
        window_.setCentralWidget(area);
        auto* picture = new QLabel(area);
        picture->setPixmap(QPixmap(QStringLiteral(":/assets/background.jpg")));
        picture->setGeometry(0, 0, 642, 449);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

        using Role = OpeningLabel::Role;
        for (const OpeningLabel& entry : OpeningLabels()) {
            const bool clickable = entry.role == Role::Choice || entry.role == Role::Cross;
            QLabel* label = clickable ? new ClickLabel(area) : new QLabel(area);
            label->setText(ToDisplay(entry.text));
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            label->setAlignment(entry.alignment | Qt::AlignTop);
            label->setFont(entry.font);
            SetColour(label, QPalette::WindowText, entry.colour);
            if (entry.role == Role::Rung) {
                SetColour(label, QPalette::Window, kNavy);
                label->setAutoFillBackground(true);
                rungs_[std::size_t(entry.index)] = label;
            }
            label->setGeometry(entry.geometry);
            if (entry.role == Role::Question)
                question_ = label;
            else if (entry.role == Role::Total)
                total_ = label;
            else if (entry.role == Role::Choice)
                Choice(entry.index, static_cast<ClickLabel*>(label));
            else if (entry.role == Role::Cross)
                Cross(entry.index, static_cast<ClickLabel*>(label));
        }
        window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
    }

    void Show()
    {
        window_.show();
        AskLater();
    }

private:
    void Choice(int i, ClickLabel* label)
    {
        choices_[std::size_t(i)] = label;
        label->pressed = [this, i] {
            if (!playing_)
                return;
            chosen_ = i;
            SetColour(choices_[std::size_t(i)], QPalette::WindowText, kYellow);
        };
        label->clicked = [this] {
            if (playing_)
                Judge();
        };
    }

    void Cross(int i, ClickLabel* label)
    {
        crosses_[std::size_t(i)] = label;
        label->clicked = [this, i] {
            if (playing_)
                Lifeline(i);
        };
    }

    QMessageBox::StandardButton Box(const std::string& text, QMessageBox::Icon icon, const char* title,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton first)
    {
        QMessageBox box(icon, QString::fromUtf8(title), ToDisplay(text), buttons, &window_);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(first);
        return QMessageBox::StandardButton(box.exec());
    }

    void Inform(const std::string& text, const char* title)
    {
        Box(text, QMessageBox::Information, title, QMessageBox::Ok, QMessageBox::Ok);
    }

    /// As the game's sweep ends: the bottom rung red and the first question up.
    void AskLater()
    {
        QTimer::singleShot(1000, &window_, [this] {
            SetColour(rungs_[RungOfLevel(0)], QPalette::Window, kRed);
            Ask(0);
            playing_ = true;
        });
    }

    void Ask(int level)
    {
        level_ = level;
        const BankEntry& entry = BuiltInBank()[std::size_t(level)][0];
        question_->setText(ToDisplay(std::string(entry.question)));
        for (int i = 0; i < 4; ++i) {
            const std::string answer(i == 0 ? entry.right : entry.wrong[std::size_t(i - 1)]);
            const std::string head = choices_[std::size_t(i)]->text().left(3).toStdString();
            choices_[std::size_t(i)]->setText(QString::fromStdString(head + " " + Upper(answer)));
            choices_[std::size_t(i)]->setVisible(true);
        }
    }

    void Judge()
    {
        if (level_ == 0) {
            total_->setText(QStringLiteral("1000"));
            Inform(RightAnswerText(""), kTitle);
            Ask(1);
            SetColour(rungs_[RungOfLevel(0)], QPalette::Window, kNavy);
            SetColour(rungs_[RungOfLevel(1)], QPalette::Window, kRed);
            SetColour(choices_[std::size_t(chosen_)], QPalette::WindowText, kOrange);
            return;
        }
        SetColour(choices_[std::size_t(chosen_)], QPalette::WindowText, kOrange);
        const std::string text = WrongWithNothingText(choices_[0]->text().toStdString());
        if (Box(text, QMessageBox::NoIcon, kFinalTitle, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            != QMessageBox::Yes) {
            window_.close();
            return;
        }
        playing_ = false;
        for (QLabel* rung : rungs_)
            SetColour(rung, QPalette::Window, kNavy);
        question_->setText(ToDisplay(WelcomeText()));
        for (int i = 0; i < 4; ++i) {
            choices_[std::size_t(i)]->setVisible(true);
            choices_[std::size_t(i)]->setText(QString::fromUtf8(kBareChoiceCaptions[std::size_t(i)]));
        }
        total_->setText(QString::fromUtf8(kNoTotal));
        for (QLabel* cross : crosses_)
            cross->clear();
        SetColour(choices_[std::size_t(chosen_)], QPalette::WindowText, kOrange);
        AskLater();
    }

    void Lifeline(int i)
    {
        if (!crosses_[std::size_t(i)]->text().isEmpty()) {
            Inform(kLifelineUsedText, kLifelineUsedTitle);
            return;
        }
        crosses_[std::size_t(i)]->setText(QString::fromUtf8(kUsedMarker));
        if (i == 0) {
            Inform(kFiftyFiftyText, kFiftyFiftyTitle);
            choices_[1]->setVisible(false);
            choices_[3]->setVisible(false);
        } else if (i == 1) {
            std::array<std::string, 4> captions;
            for (int c = 0; c < 4; ++c)
                captions[std::size_t(c)] = choices_[std::size_t(c)]->text().toStdString();
            const BankEntry& entry = BuiltInBank()[std::size_t(level_)][0];
            Inform(PhoneCallText(name_, std::string(kLadder[RungOfLevel(level_)].valueText),
                                 FriendNextRungText(std::string(kLadder[RungOfLevel(level_ + 1)].valueText)),
                                 std::string(entry.question), captions, "A", 87),
                   kFriendTitle);
        } else {
            Inform(AudiencePollText(41, 23, 19, 17), kAudienceTitle);
        }
    }

    std::string name_;
    QMainWindow window_;
    QLabel* question_ = nullptr;
    QLabel* total_ = nullptr;
    std::array<ClickLabel*, 4> choices_{};
    std::array<ClickLabel*, 3> crosses_{};
    std::array<QLabel*, kRungCount> rungs_{};
    bool playing_ = false;
    int level_ = 0;
    int chosen_ = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QString name;
    if (!yamanero::bench::AskName(QStringLiteral("Plain labels"), &name))
        return 0;
    Floor floor(name);
    floor.Show();
    return app.exec();
}
