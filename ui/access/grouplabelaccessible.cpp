// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grouplabelaccessible.h"

#include "grouplabel.h"

#include <QApplication>
#include <QPointer>

namespace yamanero {

GroupLabelAccessible::GroupLabelAccessible(GroupLabel* label)
    : QAccessibleWidget(label, QAccessible::Button)
{
}

GroupLabel* GroupLabelAccessible::Label() const
{
    return static_cast<GroupLabel*>(widget());
}

QString GroupLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && Label()->accessibleName().isEmpty())
        return Label()->text();
    return QAccessibleWidget::text(t);
}

QStringList GroupLabelAccessible::actionNames() const
{
    return {pressAction()};
}

namespace {

/// Like the mouse: nothing reaches a hidden label (a closed window hides them all), or the
/// window while a message box is up.
bool Reachable(const GroupLabel* label)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return label->isVisible() && (!modal || modal->isAncestorOf(label));
}

} // namespace

void GroupLabelAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !Reachable(Label()))
        return;
    // The press and the click run once the screen reader's call has returned, and only if the
    // label can still be reached then.
    QPointer<GroupLabel> label = Label();
    QMetaObject::invokeMethod(
        label,
        [label] {
            if (label && Reachable(label))
                label->Activate();
        },
        Qt::QueuedConnection);
}

QStringList GroupLabelAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace yamanero
