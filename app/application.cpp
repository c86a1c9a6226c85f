// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessiblefactory.h"
#include "form1.h"
#include "gameicon.h"
#include "interfacefont.h"
#include "module1.h"
#include "openingpreparation.h"
#include "qtstartupdialogs.h"

#include <QApplication>

namespace yamanero {

std::string strNickname;

void SetUpApplication(QApplication& app)
{
    // The application's name is also the title of a message box that has none of its own.
    QApplication::setApplicationName(QStringLiteral("Yamanero"));
    // The id the build gives the desktop entry, the icon and the metainfo; on Wayland, the app_id.
    QGuiApplication::setDesktopFileName(QStringLiteral(YAMANERO_APP_ID));
    app.setWindowIcon(GameIcon());
    UseInterfaceFont();
    InstallAccessibleFactory();
}

int RunGame(QApplication& app, Random& random)
{
    QtStartupDialogs dialogs;
    // While the player reads the prompt, the window's picture and fonts are made ready.
    OpeningPreparation preparation;
    if (!Module1Main(dialogs, strNickname))
        return 0;
    preparation.Finish();
    Form1 form(random, strNickname);
    form.show();
    // The player has just typed into our own dialog, so the keyboard moves on to the game window.
    form.activateWindow();
    return app.exec();
}

} // namespace yamanero
