// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "modalanswerer.h"

#include "displaytext.h"
#include "messagedialog.h"
#include "messagetext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace yamanero::test {

// Drives real modal dialogs from inside their own event loops. An event filter on the application
// notices each window that shows and queues Meet(), which takes the active modal widget and gives
// it to the oldest queued step, else to the chooser, else rejects it as unexpected. Calls such as
// Press() only queue a step, so they have to come before the dialog they are meant for is met.
// Whatever does not fit the plan gathers in unexpected_, which the destructor turns into a failure
// of the running test.
ModalAnswerer::ModalAnswerer()
{
    qApp->installEventFilter(this);
    // A dialog already up is met at the next turn.
    QMetaObject::invokeMethod(this, &ModalAnswerer::Meet, Qt::QueuedConnection);
}

// The delegated constructor has already queued a Meet(), but that runs from the event loop and so
// finds both functions set.
ModalAnswerer::ModalAnswerer(LookReader look, Chooser choose)
    : ModalAnswerer()
{
    look_ = std::move(look);
    choose_ = std::move(choose);
}

ModalAnswerer::~ModalAnswerer()
{
    qApp->removeEventFilter(this);
    // Outside a test (a tool, the soak) the caller reads Unexpected() itself.
    if (!QTest::currentTestFunction())
        return;
    // Only one failure is reported: leftover steps are named only when nothing unexpected came,
    // since an unplanned dialog is often the reason why they are left.
    if (!unexpected_.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("unplanned: ") + unexpected_.join(QStringLiteral("; "))), __FILE__,
                     __LINE__);
    else if (!steps_.empty())
        QTest::qFail(qPrintable(QStringLiteral("%1 planned dialog(s) never came").arg(steps_.size())), __FILE__,
                     __LINE__);
}

MessageDialog* ModalAnswerer::BoxOf(QWidget* modal)
{
    return qobject_cast<MessageDialog*>(modal);
}

BoxOnScreen ModalAnswerer::Read(MessageDialog* box)
{
    BoxOnScreen seen;
    seen.text = box->text();
    seen.title = box->windowTitle();
    // The icon as it shows: a picture beside the text.
    seen.icon = QMessageBox::NoIcon;
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->pixmap().isNull())
            seen.icon = QMessageBox::Information;
    }
    // The text is on screen through the plain-text view only, and no label in the box reads markup.
    const auto views = box->findChildren<MessageText*>();
    // There must be exactly one MessageText and it must hold the box's own text; none, two or a
    // different text makes the format RichText.
    bool plain = views.size() == 1 && views.front()->text() == box->text();
    for (QLabel* label : box->findChildren<QLabel*>())
        plain = plain && (label->text().isEmpty() || label->textFormat() == Qt::PlainText);
    seen.format = plain ? Qt::PlainText : Qt::RichText;
    for (QAbstractButton* button : box->buttons()) {
        seen.buttons << button->text().remove(QLatin1Char('&'));
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            seen.defaultButton = seen.buttons.back();
    }
    // Sorting makes the list independent of the platform's button order: a Yes and No box reads as
    // No, Yes, which is the order AskedOf() compares with.
    seen.buttons.sort();
    return seen;
}

// Queues one step around act. A dialog that is not a message box still uses up the step: it is
// recorded and rejected, and act never runs.
void ModalAnswerer::OnBox(std::function<void(MessageDialog*)> act)
{
    Then([this, act](QWidget* modal) {
        MessageDialog* box = BoxOf(modal);
        if (!box) {
            unexpected_ << QStringLiteral("not a message box: %1").arg(modal->metaObject()->className());
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        // Read before act, which may close the box and so change what is visible in it.
        seen_.push_back(Read(box));
        act(box);
    });
}

void ModalAnswerer::Press(const QString& buttonText, std::function<void()> whileUp)
{
    OnBox([this, buttonText, whileUp](MessageDialog* box) {
        // Runs after the box was read and before the click, so whileUp meets the box still open.
        if (whileUp)
            whileUp();
        if (!Click(box, buttonText)) {
            unexpected_ << QStringLiteral("no button %1 on \"%2\"").arg(buttonText, box->text());
            // Without this the box would stay up and the test would hang in its event loop.
            box->reject();
        }
    });
}

void ModalAnswerer::PressEscape()
{
    OnBox([](MessageDialog* box) { QTest::keyClick(box, Qt::Key_Escape); });
}

bool ModalAnswerer::Click(MessageDialog* box, const QString& buttonText)
{
    for (QAbstractButton* button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == buttonText) {
            QTest::mouseClick(button, Qt::LeftButton);
            return true;
        }
    }
    return false;
}

void ModalAnswerer::TypeNickname(const QString& text)
{
    Then([this, text](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog) {
            unexpected_ << QStringLiteral("expected the nickname dialog, got %1").arg(modal->windowTitle());
            static_cast<QDialog*>(modal)->reject();
            return;
        }
        // The text is set directly and not keyed in, so no key events reach the dialog.
        dialog->setTextValue(text);
        dialog->accept();
    });
}

void ModalAnswerer::CancelNickname()
{
    Then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    // A window that shows may be a modal dialog; it is met once it is up, at the next turn of the
    // event loop, which is the dialog's own.
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        QMetaObject::invokeMethod(this, &ModalAnswerer::Meet, Qt::QueuedConnection);
    // False lets the event go on to its receiver; the filter only watches.
    return false;
}

void ModalAnswerer::Meet()
{
    QWidget* modal = QApplication::activeModalWidget();
    // Meet() is queued for every window that shows, so it may run with no modal dialog up at all.
    if (!modal || !modal->isVisible())
        return;
    if (modal == handled_)
        return;
    // Set before the step runs: a step may turn the event loop, and another queued Meet() would
    // then hand the same dialog to the next step. The QPointer turns null when the dialog is
    // destroyed, so a later dialog at the same address still counts as new.
    handled_ = modal;
    ++met_;
    if (!steps_.empty()) {
        // Taken off the queue before it is called, so a second dialog that opens during this step
        // gets the step after it.
        Step step = std::move(steps_.front());
        steps_.pop_front();
        step(modal);
        return;
    }
    if (choose_) {
        Choose(modal);
        return;
    }
    // Nobody planned this one: it goes at once, and the test fails when the answerer goes.
    QString text = modal->windowTitle();
    if (MessageDialog* box = BoxOf(modal))
        text += QStringLiteral(": ") + box->text().left(120);
    Unexpected(modal, QStringLiteral("unexpected dialog %1").arg(text));
}

void ModalAnswerer::Unexpected(QWidget* modal, const QString& why)
{
    unexpected_ << why;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

bool ModalAnswerer::AskedOf(const BoxOnScreen& seen, AskedBox* asked)
{
    if (seen.buttons == QStringList{QStringLiteral("OK")})
        asked->buttons = Buttons::Ok;
    else if (seen.buttons == QStringList{QStringLiteral("No"), QStringLiteral("Yes")})
        asked->buttons = Buttons::YesNo;
    else
        return false;
    asked->text = FromDisplay(seen.text);
    asked->title = seen.title.toStdString();
    asked->icon = seen.icon == QMessageBox::Information ? Icon::Information : Icon::None;
    if (seen.defaultButton == QLatin1String("OK"))
        asked->defaultButton = Answer::Ok;
    else if (seen.defaultButton == QLatin1String("Yes"))
        asked->defaultButton = Answer::Yes;
    else if (seen.defaultButton == QLatin1String("No"))
        asked->defaultButton = Answer::No;
    return true;
}

void ModalAnswerer::Choose(QWidget* modal)
{
    MessageDialog* shown = BoxOf(modal);
    // A dialog that is not a message box gives an empty BoxOnScreen, whose empty button list makes
    // AskedOf() return false, so it is closed as unexpected and shown is not used further.
    const BoxOnScreen seen = shown ? Read(shown) : BoxOnScreen{};
    AskedBox box{};
    if (!AskedOf(seen, &box)) {
        Unexpected(
            modal,
            QStringLiteral("%1 \"%2\" with buttons %3")
                .arg(modal->metaObject()->className(), modal->windowTitle(), seen.buttons.join(QLatin1Char(','))));
        return;
    }
    // Read while the box is still up, so the chooser and the later checks see the window as it
    // stood behind this box.
    box.look = look_();
    box.answer = choose_(box);
    // Stored before the click, so the answer is on record even if the box turns out to lack that
    // button.
    boxes_.push_back(box);
    const QString press = box.answer == Answer::Yes ? QStringLiteral("Yes")
        : box.answer == Answer::No                  ? QStringLiteral("No")
                                                    : QStringLiteral("OK");
    if (!Click(shown, press))
        Unexpected(modal, QStringLiteral("no %1 button on \"%2\"").arg(press, modal->windowTitle()));
}

} // namespace yamanero::test
