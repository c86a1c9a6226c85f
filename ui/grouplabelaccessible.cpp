// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "grouplabelaccessible.h"

#include "grouplabel.h"

#include <QApplication>

namespace yamanero {

GroupLabelAccessible::GroupLabelAccessible(GroupLabel* label)
    : QAccessibleWidget(label, QAccessible::Button)
{
}

// Qt tries its other factories when this one returns null, so any widget that is not a GroupLabel
// keeps its usual interface.
QAccessibleInterface* GroupLabelAccessible::Factory(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* label = qobject_cast<GroupLabel*>(object))
        return new GroupLabelAccessible(label);
    return nullptr;
}

GroupLabel* GroupLabelAccessible::Label() const
{
    // The constructor accepts nothing but a GroupLabel, so the static cast holds.
    return static_cast<GroupLabel*>(widget());
}

QString GroupLabelAccessible::text(QAccessible::Text t) const
{
    // Only the name falls back to the shown text: a choice, given no accessible name, reads as its
    // caption, while a marker keeps "Fifty-fifty" whatever it shows.
    if (t == QAccessible::Name && Label()->accessibleName().isEmpty())
        return Label()->text();
    return QAccessibleWidget::text(t);
}

QStringList GroupLabelAccessible::actionNames() const
{
    // doAction compares against this same name, so the two must change together.
    return {pressAction()};
}

void GroupLabelAccessible::doAction(const QString& actionName)
{
    // Like the mouse: nothing reaches a hidden label, or the window while a message box is up.
    const QWidget* modal = QApplication::activeModalWidget();
    if (actionName == pressAction() && Label()->isVisible() && (!modal || modal->isAncestorOf(Label())))
        Label()->Activate();
}

QStringList GroupLabelAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace yamanero
