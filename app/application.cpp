// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "application.h"

#include "accessiblefactory.h"
#include "dialogpresenter.h"
#include "faces.h"
#include "gameicon.h"
#include "interfacefont.h"
#include "module1.h"
#include "openingpreparation.h"
#include "qtstartupdialogs.h"
#include "windowassembly.h"

#include <QApplication>

namespace yamanero {

// Not const: see application.h.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
std::string strNickname;

void SetUpApplication(QApplication& app)
{
    // The application's name is also the title of a message box that has none of its own.
    QApplication::setApplicationName(QStringLiteral("Yamanero"));
    // The id the build gives the desktop entry, the icon and the metainfo; on Wayland, the app_id.
    QGuiApplication::setDesktopFileName(QStringLiteral(YAMANERO_APP_ID));
    app.setWindowIcon(GameIcon());
    ProvideFaces();
    UseInterfaceFont();
    InstallAccessibleFactory();
}

int RunGame(QApplication& app, Random& random, Clock& clock)
{
    QtStartupDialogs dialogs;
    // The window shows its boxes as the game's message dialogs and ticks on the run's clock; both
    // outlive it.
    DialogPresenter boxes;
    WindowAssembly assembly(boxes, clock);
    // While the player reads the prompt, the window's picture and fonts are made ready, and the
    // window is built, hidden and without a game, so that it needs only its game once a nickname
    // is in. Whatever is not done by then is done as the nickname is accepted.
    OpeningPreparation preparation([&] { assembly.Build(); });
    if (!Module1Main(dialogs, strNickname))
        return 0;
    preparation.Finish();
    // The game plays on the window with the run's chance and nickname.
    assembly.Load(random, strNickname);
    Form1& form = assembly.Window();
    form.show();
    // The player has just typed into our own dialog, so the keyboard moves on to the game window.
    form.activateWindow();
    return app.exec();
}

} // namespace yamanero
