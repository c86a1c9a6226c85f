// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messagedialog.h"

#include "displaytext.h"
#include "messagetext.h"
#include "ownframe.h"
#include "windowframe.h"
#include "xevents.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFontDatabase>
#include <QGridLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace yamanero {

namespace {

/// Message boxes stay narrow, as desktop message boxes do, and wrap their text.
constexpr int kSoftWidthLimit = 500;
/// The indent the toolkit's own message box gives its text: beside its icon, or in place of one.
constexpr int kIndentBesideIcon = 7;
constexpr int kIndent = 15;
/// A title bar's buttons, each about as wide as the bar is high: the window menu at the left and
/// up to three at the right (minimise, maximise and close), which some window managers put on
/// every window, boxes included.
constexpr int kFrameButtons = 4;
/// How long a closing box waits at most for the compositor to hand the keyboard to the window, in
/// milliseconds: its answer comes within a few, as do the keys typed with the answer, but on a
/// busy machine either may take a few hundred.
constexpr int kKeyboardBound = 500;

/// Asks the display server to give the window the keyboard. Qt's wayland platform asks the
/// compositor in the name of the window that has the keyboard, and crashes where the toolkit still
/// takes a window it has taken down for that one (a box closed in the same burst of keys as the box
/// before it): there the compositor hands the keyboard on by itself, as the box goes.
void AskForKeyboard(QWidget* window)
{
    const QWindow* focus = QGuiApplication::focusWindow();
    if (!focus || focus->handle())
        window->activateWindow();
}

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

/// A layout's spacing as the style gives it.
int SpacingOf(const QWidget* box, int spacing, Qt::Orientation orientation)
{
    if (spacing >= 0)
        return spacing;
    return qMax(
        0, box->style()->layoutSpacing(QSizePolicy::DefaultType, QSizePolicy::DefaultType, orientation, nullptr, box));
}

/// What every box measures and draws the same way, kept on the application from one box to the
/// next: the desktop's title-bar font (the desktop is asked for it through a font match, slow for
/// what is a lookup once made) and the information icon (read from its file and scaled). Each is
/// made again when what it comes from changes: the title font with the application's font (the
/// desktop's fonts change with it) or the screen's density, which its measures are taken at; the
/// icon with the style, the icon theme, its size or the screen's pixel ratio.
class BoxCommons final : public QObject {
    Q_OBJECT
public:
    static BoxCommons& Of()
    {
        static QPointer<BoxCommons> commons;
        if (!commons)
            commons = new BoxCommons(QCoreApplication::instance());
        return *commons;
    }

    const QFontMetrics& TitleFont()
    {
        const QFont applicationFont = QGuiApplication::font();
        const qreal density
            = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->logicalDotsPerInchY() : 0;
        if (!titleFont_ || applicationFont != titleFontFor_ || density != titleDensity_) {
            titleFont_.emplace(QFontDatabase::systemFont(QFontDatabase::TitleFont));
            titleFontFor_ = applicationFont;
            titleDensity_ = density;
        }
        return *titleFont_;
    }

    QPixmap InformationIcon(const QWidget* box, int extent)
    {
        QStyle* style = box->style();
        const QString key = QString::number(quintptr(style), 16) + QLatin1Char('|') + style->name() + QLatin1Char('|')
            + QIcon::themeName() + QLatin1Char('|') + QString::number(extent) + QLatin1Char('|')
            + QString::number(qApp->devicePixelRatio());
        if (key != iconFor_) {
            icon_ = style->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, box).pixmap(extent, extent);
            iconFor_ = key;
        }
        return icon_;
    }

private:
    using QObject::QObject;

    std::optional<QFontMetrics> titleFont_;
    QFont titleFontFor_;
    qreal titleDensity_ = 0;
    QPixmap icon_;
    QString iconFor_;
};

} // namespace

MessageDialog::MessageDialog(QWidget* parent, QString text, Buttons buttons, Icon icon, const QString& title,
                             std::optional<Answer> defaultButton)
    : QDialog(parent)
    , text_(std::move(text))
{
    setObjectName(QStringLiteral("messageDialog"));
    setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    setModal(true);
    setSizeGripEnabled(false);
    // A close button only, like the game window; a box is never maximised either.
    setWindowFlags(CloseButtonOnly(Qt::Dialog));
    KeepUnmaximised(this);
    if (OwnFrames())
        UseOwnFrame(this);

    // The grid of the toolkit's own box, with the style's margins and spacings: the icon over two
    // rows, the indent beside it, the text, and the buttons under all of them.
    grid_ = new QGridLayout(this);
    grid_->setSizeConstraint(QLayout::SetFixedSize);
    const bool hasIcon = icon == Icon::Information;
    if (hasIcon) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("messageIcon"));
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        picture->setPixmap(BoxCommons::Of().InformationIcon(this, extent));
        picture->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        grid_->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
        picture_ = picture;
    }
    grid_->addItem(new QSpacerItem(hasIcon ? kIndentBesideIcon : kIndent, 1, QSizePolicy::Fixed, QSizePolicy::Fixed), 0,
                   hasIcon ? 1 : 0, 2, 1);
    textView_ = new MessageText(text_, this);
    grid_->addWidget(textView_, 0, hasIcon ? 2 : 1, 1, 1);

    buttonBox_ = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox_->setObjectName(QStringLiteral("messageButtons"));
    buttonBox_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    QPushButton* firstButton = nullptr;
    QPushButton* noButton = nullptr;
    if (buttons == Buttons::YesNo) {
        firstButton = buttonBox_->addButton(QDialogButtonBox::Yes);
        noButton = buttonBox_->addButton(QDialogButtonBox::No);
    } else {
        firstButton = buttonBox_->addButton(QDialogButtonBox::Ok);
    }
    // Only a Yes/No box has a second button to choose; any other default is the first button.
    QPushButton* chosen = noButton && defaultButton == Answer::No ? noButton : firstButton;
    chosen->setDefault(true);
    chosen->setFocus();
    // A screen reader reads the text as the label of the button that has the focus. Read with the
    // box as an alert, it would be lost whenever the reader takes the box for the window it was
    // already in, as it does when the box opens at once on a click it made itself.
    // Once the player moves the focus inside the box, the text has been read: coming back to the
    // button reads only the button.
    spoken_ = new QLabel(buttonBox_);
    spoken_->setObjectName(QStringLiteral("messageSpoken"));
    spoken_->setAccessibleName(text_);
    spoken_->setBuddy(chosen);
    spoken_->hide();
    chosen->installEventFilter(this);
    // Only Yes counts as yes; Escape and the close button reject the box, which answers No.
    connect(buttonBox_, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
        done(buttonBox_->standardButton(button) == QDialogButtonBox::Yes ? QDialog::Accepted : QDialog::Rejected);
    });
    grid_->addWidget(buttonBox_, 2, 0, 1, grid_->columnCount());

    ensurePolished();
    QScreen* screen = ScreenFor(parent);
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QMargins frame = FrameOf(parent);
    FitTo(available, frame);
    PlaceOverParent(available, frame);
    // The game window's frame is only a guess at the box's own: some window managers frame a
    // dialog differently.
    QPointer<QWidget> owner = parent ? parent->window() : nullptr;
    CentreOnceFramed(this, [owner, available] {
        return owner && owner->isVisible() ? owner->frameGeometry().center() : available.center();
    });
}

QList<QAbstractButton*> MessageDialog::buttons() const
{
    return buttonBox_->buttons();
}

int MessageDialog::TitleWidth() const
{
    const QFontMetrics& titleFont = BoxCommons::Of().TitleFont();
    const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int needed = titleFont.horizontalAdvance(windowTitle()) + kFrameButtons * bar;
    // And never narrower than the toolkit's own box makes itself for the same title.
    const QFontMetrics toolkitFont(QApplication::font("QMdiSubWindowTitleBar"));
    return qMax(needed, toolkitFont.horizontalAdvance(windowTitle()) + 50);
}

void MessageDialog::FitTo(const QRect& available, const QMargins& frame)
{
    // The layout's margins, and the room a title bar of the game's own takes.
    const QMargins margins = grid_->contentsMargins() + contentsMargins();
    const int spacingX = SpacingOf(this, grid_->horizontalSpacing(), Qt::Horizontal);
    const int spacingY = SpacingOf(this, grid_->verticalSpacing(), Qt::Vertical);
    int chromeWidth = margins.left() + margins.right() + spacingX;
    if (picture_)
        chromeWidth += picture_->sizeHint().width() + spacingX + kIndentBesideIcon;
    else
        chromeWidth += kIndent;
    // The row under the text, which holds only the indent, puts two spacings above the buttons.
    const int chromeHeight = margins.top() + margins.bottom() + 2 * spacingY + buttonBox_->sizeHint().height();

    // As wide as the text needs up to the soft limit, and as the buttons and the title need; the
    // whole box, frame included, stays inside the screen's available area.
    const int roomWidth = available.width() - frame.left() - frame.right();
    const int roomHeight = available.height() - frame.top() - frame.bottom() - chromeHeight;
    const int softWidth = qMin(available.width() / 2, kSoftWidthLimit);
    // A word longer than that (an e-mail address, a nickname) widens the box as far as the screen
    // allows before it breaks.
    const int textRoom = qMax(1, roomWidth - chromeWidth);
    const int softText = qMax(qMin(textView_->NaturalWidth(), qMax(1, softWidth - chromeWidth)),
                              qMin(textView_->WidestWord(), textRoom));
    int width = chromeWidth + softText;
    width = std::max({width, margins.left() + margins.right() + buttonBox_->sizeHint().width(), TitleWidth()});
    width = qMin(width, roomWidth);
    // The text takes all the width the box has, as the toolkit's own box gives it.
    const int textWidth = qMax(1, width - chromeWidth);

    int textHeight = textView_->HeightAt(textWidth);
    scrolls_ = textHeight > roomHeight;
    if (scrolls_) {
        textHeight = qMax(1, roomHeight);
        textView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // The text can be read with the keyboard too, once the player tabs to it.
        textView_->setFocusPolicy(Qt::StrongFocus);
    }
    // Its row may grow beside the icon, as the toolkit's label's row does.
    textView_->SetTextSize(QSize(textWidth, textHeight));
    adjustSize();
}

void MessageDialog::PlaceOverParent(const QRect& available, const QMargins& frame)
{
    const QRect outer(QPoint(0, 0), size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom()));
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QPoint centre = owner && owner->isVisible() ? owner->frameGeometry().center() : available.center();
    move(PlaceInside(outer, centre, available).topLeft());
}

void MessageDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // While the box is up every key and click is the box's: the last one dates the keyboard's
    // hand-back. The toolkit's events carry no time of the X server's.
    if (x::OnX() && !watchingInput_) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        watchingInput_ = true;
    }
    for (QAbstractButton* button : buttons()) {
        if (auto* push = qobject_cast<QPushButton*>(button); push && push->isDefault())
            push->setFocus();
    }
}

void MessageDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        textView_->CopyToClipboard();
        return;
    }
    // As in the toolkit's own box, a button's access key answers without Alt too: y for Yes, n for
    // No. OK has no access key, so no letter answers it; Enter, Space and Escape do.
    if (!(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))) {
        for (QAbstractButton* button : buttons()) {
            const QKeySequence mnemonic = button->shortcut();
            if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key()) {
                button->animateClick();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

bool MessageDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && spoken_ && watched == spoken_->buddy()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window taking the keyboard for a while is no move inside the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            spoken_->setBuddy(nullptr);
    }
    return QDialog::eventFilter(watched, event);
}

bool MessageDialog::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (const std::optional<std::uint32_t> time = x::InputTime(type, message))
        inputTime_ = *time;
    return false;
}

MessageDialog::~MessageDialog()
{
    if (watchingInput_)
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void MessageDialog::done(int result)
{
    emit Closing();
    if (watchingInput_) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        watchingInput_ = false;
    }
    QDialog::done(result);
}

Answer MessageDialog::Show(const BoxRequest& request)
{
    QWidget* const parent = request.behind;
    const Buttons buttons = request.buttons;
    auto* box = new MessageDialog(parent, ToDisplay(request.text), buttons, request.icon,
                                  QString::fromStdString(request.title), request.defaultButton);
    if (parent)
        QObject::connect(box, &MessageDialog::Closing, parent,
                         [box, parent] { box->HandBackKeyboard(parent->window()); });
    const int result = box->exec();
    // The box is closed now; it is taken apart (its text, its buttons, the picture it was drawn
    // into) once the window behind it has drawn what the answer changes, which the player would
    // otherwise wait for. With a screen reader listening it stays until the next box has closed:
    // the reader's bridge hands each key on to the widget it was typed into only once the reader
    // has seen it, so a shortcut typed with the answer may come to the box's button after the box
    // has closed, and the toolkit matches it against the window's shortcuts only while that button
    // is there. The window takes the box with it if it goes first; a box with no window behind it
    // goes at once.
    static QPointer<MessageDialog> kept;
    if (kept)
        QTimer::singleShot(0, kept.data(), &QObject::deleteLater);
    kept = parent && QAccessible::isActive() ? box : nullptr;
    if (!parent)
        delete box;
    else if (!kept)
        QTimer::singleShot(0, box, &QObject::deleteLater);
    // Where no display server is involved, the request is only served once the box is closed.
    if (parent && !x::OnX() && parent->isVisible()
        && QGuiApplication::focusWindow() != parent->window()->windowHandle())
        AskForKeyboard(parent);
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QDialog::Accepted ? Answer::Yes : Answer::No;
}

void MessageDialog::HandBackKeyboard(QWidget* window)
{
    if (!window->isVisible())
        return;
    // Asked while the box still has the keyboard, the display server takes the request, and moves
    // the keyboard from the box straight to the window, so its shortcuts work even where no window
    // manager hands it back; asked after, it may drop it as out of date, and a key typed meanwhile
    // goes nowhere. On X the game asks the server itself, dated by the player's answer: the
    // toolkit's own request would wait for the server's answer before the window could draw what
    // the answer changed.
    if (x::OnX() && inputTime_ != 0) {
        x::GiveKeyboard(window->windowHandle(), inputTime_);
    } else {
        AskForKeyboard(window);
        // On Wayland the keys typed in the same burst as the answer come to the box's surface until
        // the compositor has moved the keyboard, and the toolkit drops every key that comes to a
        // surface it has taken down. So the box stays up until the window has the keyboard, or for
        // a moment where the compositor keeps it on the box (mutter refuses a request dated before
        // the keys typed since): the keys that come meanwhile wait in the toolkit's queue, in
        // order, for the window's shortcuts.
        if (QGuiApplication::platformName() == QLatin1String("wayland")
            && QGuiApplication::focusWindow() != window->windowHandle()) {
            QEventLoop keyboard;
            QTimer::singleShot(kKeyboardBound, &keyboard, &QEventLoop::quit);
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &keyboard,
                             [&keyboard, window](QWindow* focus) {
                                 if (focus == window->windowHandle())
                                     keyboard.quit();
                             });
            keyboard.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }
    // Keys typed in the same burst as the answer may have come to the box already, and the
    // server's notice that the window has the keyboard comes only after them. The toolkit takes the
    // window for the active one from now on, so a shortcut among them reaches it all the same.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(window);
    QT_WARNING_POP
}

} // namespace yamanero

// moc's code for the classes above with Q_OBJECT, which no header declares.
#include "messagedialog.moc"
