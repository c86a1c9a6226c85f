// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace yamanero {

class GroupLabel;

/// How a screen reader sees a choice or a lifeline marker: a button whose name is the text it
/// shows (or its fixed accessible name, for the markers) and whose press action plays it.
class GroupLabelAccessible : public QAccessibleWidget {
public:
    explicit GroupLabelAccessible(GroupLabel* label);

    /// The factory that Qt asks for every widget; answers for GroupLabel only.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    GroupLabel* Label() const;
};

} // namespace yamanero
