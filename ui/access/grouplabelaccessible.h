// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace yamanero {

class GroupLabel;

/// How a screen reader sees a choice or a lifeline marker: a button whose name is the text it
/// shows (or its fixed accessible name, for the markers) and whose press action plays it. The
/// press returns to the screen reader at once and plays afterwards, since what it starts may
/// open a modal box that would keep the caller waiting until it is answered.
class GroupLabelAccessible : public QAccessibleWidget {
public:
    explicit GroupLabelAccessible(GroupLabel* label);

    QString text(QAccessible::Text t) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    GroupLabel* Label() const;
};

} // namespace yamanero
