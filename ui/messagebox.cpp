#include "messagebox.h"

#include "displaytext.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace yamanero {

Answer MessageBox::Show(QWidget* parent, const std::string& text, Buttons buttons, Icon icon, const std::string& title)
{
    QMessageBox box(parent);
    box.setTextFormat(Qt::PlainText);
    box.setText(ToDisplay(text));
    box.setWindowTitle(title.empty() ? QGuiApplication::applicationDisplayName() : QString::fromStdString(title));
    box.setIcon(icon == Icon::Information ? QMessageBox::Information : QMessageBox::NoIcon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int pressed = box.exec();
    // Hand the keyboard back to the game window, so its shortcuts work straight away even where no
    // window manager does it for us.
    if (parent && parent->isVisible())
        parent->activateWindow();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return pressed == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

} // namespace yamanero
