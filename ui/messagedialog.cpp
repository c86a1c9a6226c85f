// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagedialog.h"

#include "displaytext.h"
#include "messagetext.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace yamanero {

namespace {

/// Message boxes stay narrow, as desktop message boxes do, and wrap their text.
constexpr int kSoftWidthLimit = 500;

QScreen* ScreenFor(const QWidget* parent)
{
    if (parent && parent->window()->screen())
        return parent->window()->screen();
    return QGuiApplication::primaryScreen();
}

/// The window manager's frame around a top-level, as the game window has it; a box that opens
/// before any window has none to go by.
QMargins FrameOf(const QWidget* parent)
{
    if (!parent || !parent->window()->isVisible())
        return {};
    const QWidget* window = parent->window();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

} // namespace

MessageDialog::MessageDialog(QWidget* parent, const QString& text, Buttons buttons, Icon icon, const QString& title)
    : QDialog(parent)
    , text_(text)
{
    setObjectName(QStringLiteral("messageDialog"));
    setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    setModal(true);
    setSizeGripEnabled(false);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    const int column = icon == Icon::Information ? 1 : 0;
    if (icon == Icon::Information) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("messageIcon"));
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(
            style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(extent, extent));
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(picture, 0, 0, Qt::AlignTop);
    }

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("messageScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(false);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setBackgroundRole(QPalette::Window);
    scroll_->viewport()->setAutoFillBackground(false);
    textView_ = new MessageText(text_);
    scroll_->setWidget(textView_);
    grid->addWidget(scroll_, 0, column, Qt::AlignTop);

    buttonBox_ = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox_->setObjectName(QStringLiteral("messageButtons"));
    QPushButton* defaultButton = nullptr;
    if (buttons == Buttons::YesNo) {
        defaultButton = buttonBox_->addButton(QDialogButtonBox::Yes);
        buttonBox_->addButton(QDialogButtonBox::No);
    } else {
        defaultButton = buttonBox_->addButton(QDialogButtonBox::Ok);
    }
    defaultButton->setDefault(true);
    defaultButton->setFocus();
    // A screen reader reads the text as the label of the button that has the focus. Read with the
    // box as an alert, it would be lost whenever the reader takes the box for the window it was
    // already in, as it does when the box opens at once on a click it made itself.
    auto* spoken = new QLabel(buttonBox_);
    spoken->setObjectName(QStringLiteral("messageSpoken"));
    spoken->setAccessibleName(text_);
    spoken->setBuddy(defaultButton);
    spoken->hide();
    // Only Yes counts as yes; Escape and the close button reject the box, which answers No.
    connect(buttonBox_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        done(buttonBox_->standardButton(button) == QDialogButtonBox::Yes ? QDialog::Accepted : QDialog::Rejected);
    });
    grid->addWidget(buttonBox_, 1, 0, 1, column + 1);

    ensurePolished();
    QScreen* screen = ScreenFor(parent);
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QMargins frame = FrameOf(parent);
    FitTo(available, frame);
    PlaceOverParent(available, frame);
}

QList<QAbstractButton*> MessageDialog::buttons() const
{
    return buttonBox_->buttons();
}

void MessageDialog::FitTo(const QRect& available, const QMargins& frame)
{
    auto* grid = static_cast<QGridLayout*>(layout());
    const QMargins margins = grid->contentsMargins();
    const int spacingX = grid->horizontalSpacing() < 0 ? 6 : grid->horizontalSpacing();
    const int spacingY = grid->verticalSpacing() < 0 ? 6 : grid->verticalSpacing();
    int iconWidth = 0;
    if (QWidget* picture = findChild<QLabel*>(QStringLiteral("messageIcon")))
        iconWidth = picture->sizeHint().width() + spacingX;
    const int chromeWidth = margins.left() + margins.right() + iconWidth;
    const int chromeHeight = margins.top() + margins.bottom() + buttonBox_->sizeHint().height() + spacingY;

    // The whole box, frame included, stays inside the screen's available area.
    const int roomWidth = available.width() - frame.left() - frame.right() - chromeWidth;
    const int roomHeight = available.height() - frame.top() - frame.bottom() - chromeHeight;
    const int widest = qMax(1, qMin(qMax(qMin(available.width() / 2, kSoftWidthLimit) - chromeWidth, 1), roomWidth));

    int textWidth = qMin(textView_->NaturalWidth(), widest);
    int textHeight = textView_->HeightAt(textWidth);
    QSize area(textWidth, textHeight);
    scrolls_ = textHeight > roomHeight;
    if (scrolls_) {
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_->verticalScrollBar());
        textWidth = qMax(1, qMin(textWidth, widest - bar));
        textHeight = textView_->HeightAt(textWidth);
        area = QSize(textWidth + bar, qMax(1, roomHeight));
        // The text can be read with the keyboard too, once the player tabs to it.
        scroll_->setFocusPolicy(Qt::TabFocus);
    }
    textView_->resize(textWidth, textHeight);
    scroll_->setFixedSize(area);
    adjustSize();
}

void MessageDialog::PlaceOverParent(const QRect& available, const QMargins& frame)
{
    QRect outer(QPoint(0, 0), size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    outer.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : available.center());
    // Then into the available area: left and top edges win over right and bottom.
    if (outer.right() > available.right())
        outer.moveRight(available.right());
    if (outer.bottom() > available.bottom())
        outer.moveBottom(available.bottom());
    if (outer.left() < available.left())
        outer.moveLeft(available.left());
    if (outer.top() < available.top())
        outer.moveTop(available.top());
    move(outer.topLeft());
}

void MessageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    for (QAbstractButton* button : buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            push->setFocus();
    }
}

void MessageDialog::done(int result)
{
    emit Closing();
    QDialog::done(result);
}

Answer MessageDialog::Show(QWidget* parent, const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    int result = QDialog::Rejected;
    {
        MessageDialog box(parent, ToDisplay(text), buttons, icon, QString::fromStdString(title));
        // Hand the keyboard back to the game window as the box goes, so its shortcuts work straight
        // away even where no window manager does it: asked while the box still has the focus, the
        // display server takes the request; asked after, it may drop it as out of date.
        if (parent) {
            QObject::connect(&box, &MessageDialog::Closing, parent, [parent] {
                if (parent->isVisible())
                    parent->activateWindow();
            });
        }
        result = box.exec();
    }
    // Where no display server is involved, the request is only served once the box is gone.
    if (parent && parent->isVisible())
        parent->activateWindow();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QDialog::Accepted ? Answer::Yes : Answer::No;
}

} // namespace yamanero
