// SPDX-FileCopyrightText: 2026 Zelvar-Team <kontakt@zelvar.example>
// SPDX-License-Identifier: MIT

#include "widgets/accessibility.h"

#include "widgets/clicklabel.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialog>

namespace
{

// Replaces Qt's accessibility interfaces for click labels, non-editable drop-down lists and
// certain windows. Factory() picks the class for an object while Qt walks up its class names, and
// nullptr leaves the object to other factories. Each class answers a few queries from its widget's
// current state and hands the rest to QAccessibleWidget. Nothing here takes effect until
// InstallAccessibility() has registered the factory.
class TClickLabelAccessible : public QAccessibleWidget
{
public:
    explicit TClickLabelAccessible(TClickLabel *label) : QAccessibleWidget(label) {}

    QAccessible::Role role() const override
    {
        return Label()->IsLink() ? QAccessible::Link : QAccessible::StatusBar;
    }

    QString text(QAccessible::Text t) const override
    {
        // An accessible name set on the widget wins; the visible text stands in only when there is
        // none.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Label()->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            Label()->Click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    TClickLabel *Label() const { return static_cast<TClickLabel *>(widget()); }
};

// A list without free text, as Qt's own interface shows it, but named by its accessible name.
class TNamedListAccessible : public QAccessibleWidget
{
public:
    explicit TNamedListAccessible(QComboBox *list) : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // With the accessible name "Font" and the item "Arial", Name gives "Font" and Value
        // "Arial"; without an accessible name both give "Arial".
        if (t == QAccessible::Name && !widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        if (t == QAccessible::Name || t == QAccessible::Value)
            return List()->currentText();
        return QAccessibleWidget::text(t);
    }

    // The drop-down's items are the one child, as with Qt's interface.
    int childCount() const override { return 1; }
    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Must mirror child(): the view has index 0, null or any other object gives -1.
        return child && child->object() == List()->view() ? 0 : -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = List()->view()->isVisible();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction()) {
            // The same test as in state(), so either action flips what is reported as expanded.
            if (List()->view()->isVisible())
                List()->hidePopup();
            else
                List()->showPopup();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    QComboBox *List() const { return static_cast<QComboBox *>(widget()); }
};

// A window that leaves decorations out of its children.
class TWindowAccessible : public QAccessibleWidget
{
public:
    TWindowAccessible(QWidget *window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    // Count, child and index all go through Children() and so agree: with A, a decoration B and C,
    // the count is 2 and C has index 1.
    int childCount() const override { return int(Children().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QAccessibleInterface *> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(Children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    // Built anew at each call, so a changed property counts at the next query. Qt keeps ownership
    // of the interfaces; the list only borrows them.
    QList<QAccessibleInterface *> Children() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0, n = QAccessibleWidget::childCount(); i < n; ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            // A child without an object has no property to read and is kept; an unset property
            // reads as false.
            if (child &&
                !(child->object() && child->object()->property("accessibleDecoration").toBool()))
                children.append(child);
        }
        return children;
    }
};

// Qt asks once per class name, from the object's own class up to QObject.
QAccessibleInterface *Factory(const QString &className, QObject *object)
{
    // Tested by type, so it already matches at the first class name asked, before the walk reaches
    // QLabel.
    if (auto *label = qobject_cast<TClickLabel *>(object))
        return new TClickLabelAccessible(label);
    // Subclasses match too once the walk reaches this name, which also makes the cast valid.
    if (className == u"QComboBox") {
        auto *list = static_cast<QComboBox *>(object);
        return list->isEditable() ? nullptr : new TNamedListAccessible(list);
    }
    if (className == u"QDialog" && static_cast<QWidget *>(object)->isWindow())
        return new TWindowAccessible(static_cast<QWidget *>(object), QAccessible::Dialog);
    // Dialogs, tool windows and popups have other window types and do not match.
    if (className == u"QWidget" && static_cast<QWidget *>(object)->windowType() == Qt::Window)
        return new TWindowAccessible(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // C++ initialises a static local once, even with concurrent callers, so the lambda runs a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    Q_UNUSED(installed);
}
