// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Windows: every label of the real window drawn in a face the window was laid out for, at its
// size. On the Windows platform itself, with the program's fonts folder beside it as in the zip:
// where Windows has Microsoft Sans Serif and Times New Roman those, and where it has neither (as
// under Wine) the Liberation faces the program carries. The face each label got is printed.

#include "application.h"
#include "faces.h"
#include "form1.h"
#include "gamewindow.h"
#include "timebounds.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

using namespace yamanero;

class FacesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void everyLabelHasAFaceOfItsFamilies()
    {
        const std::string nickname = "Juan";
        test::PlannedWindow window(nickname);
        QVERIFY(window.ShowAtFirstQuestion(window.clock));
        const QList<QLabel*> labels = window.form.findChildren<QLabel*>();
        QVERIFY(labels.size() > 20);
        for (QLabel* label : labels) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QFont& font = label->font();
            const QFontInfo drawn(font);
            const QStringList families = font.families();
            qInfo("%s: %s, %d px%s", qPrintable(label->objectName()), qPrintable(drawn.family()),
                  drawn.pixelSize(), drawn.bold() ? ", bold" : "");
            QVERIFY2(families == SansFamilies() || families == SerifFamilies(), qPrintable(label->objectName()));
            QVERIFY2(families.contains(drawn.family()),
                     qPrintable(QStringLiteral("%1 is drawn in %2, none of %3")
                                    .arg(label->objectName(), drawn.family(), families.join(QStringLiteral(", ")))));
            QCOMPARE(drawn.pixelSize(), font.pixelSize());
            QCOMPARE(drawn.bold(), font.bold());
        }
    }
};

QTEST_MAIN(FacesTest)
#include "faces_test.moc"
