// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-plain-labels: the second floor, like for like with the game's window. The same input
// dialog as the baseline, then a plain Qt main window with the game's menu bar and, over the
// studio picture, every label the game opens with, in the same place, text, font and colour, the
// rungs opaque navy: all of them plain QLabels, made the way any Qt program would make them, with
// none of the game's own painting or preparation.

#include "askname.h"
#include "openinglabels.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!yamanero::bench::AskName(QStringLiteral("Plain labels")))
        return 0;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Plain labels"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Z), &window, &QWidget::close);
    QMenu* about = window.menuBar()->addMenu(QStringLiteral("&About"));
    about->addAction(QStringLiteral("A&cknowledgment"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    about->addAction(QStringLiteral("About the Au&thor"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));

    auto* area = new QWidget;
    area->setFixedSize(642, 449);
    window.setCentralWidget(area);
    auto* picture = new QLabel(area);
    picture->setPixmap(QPixmap(QStringLiteral(":/assets/background.jpg")));
    picture->setGeometry(0, 0, 642, 449);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (const yamanero::OpeningLabel& entry : yamanero::OpeningLabels()) {
        auto* label = new QLabel(QString::fromStdString(entry.text).replace(QChar('\r'), QChar('\n')), area);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(entry.alignment | Qt::AlignTop);
        label->setFont(entry.font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, entry.colour);
        if (entry.role == yamanero::OpeningLabel::Role::Rung) {
            palette.setColor(QPalette::Window, QColor(0, 0, 64));
            label->setAutoFillBackground(true);
        }
        label->setPalette(palette);
        label->setGeometry(entry.geometry);
    }
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);
    window.show();
    return app.exec();
}
