// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessiblefactory.h"

#include "announcer.h"
#include "grouplabel.h"
#include "grouplabelaccessible.h"
#include "messagedialog.h"
#include "messagetext.h"
#include "messagetextaccessible.h"

#include <QAccessibleWidget>

namespace yamanero {

QAccessibleInterface* AccessibleFactory(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<GroupLabel*>(object))
        return new GroupLabelAccessible(label);
    if (auto* box = qobject_cast<MessageDialog*>(object))
        return new QAccessibleWidget(box, QAccessible::AlertMessage);
    // The box's text is a paragraph, not a label: the reader hears it as the label of the focused
    // button, and would otherwise read it twice.
    if (auto* text = qobject_cast<MessageText*>(object))
        return new MessageTextAccessible(text);
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(&AccessibleFactory);
        return true;
    }();
    (void)installed;
}

} // namespace yamanero
