/*
 * Supplies accessible objects for combo boxes and labels that carry a marker property, in place of
 * the ones Qt would make. Marking a control installs one process-wide factory, sets the property
 * and drops an interface Qt may already have cached, so that the next query reaches the factory.
 * The factory answers null for unmarked objects and other classes, which leaves those to Qt. The
 * objects keep no copy of the text but read the widget when asked, and a changed label text is
 * announced by a separate event.
 */
#include "platform/accessiblecontrols.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// The property that marks the controls whose accessible object is made here.
const char kMarked[] = "kelAccessible";

bool Marked(const QObject* object)
{
    // An object without the property yields an invalid variant, which reads as false, so unmarked
    // controls need no entry.
    return object && object->property(kMarked).toBool();
}

// What the accessible objects made here have in common, to tell them from Qt's own.
class Made {
public:
    // Unrelated to QAccessibleInterface, so Mark finds it with a dynamic_cast across the finished
    // object.
    virtual ~Made() = default;
};

class ComboAccessible : public QAccessibleWidget, public Made {
public:
    explicit ComboAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Combo()->currentText();
        // The name is left to the base class, which knows nothing of the combo's current text.
        return QAccessibleWidget::text(t);
    }

    // The list that drops down, then the edit field.
    int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (index == 1 && Combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }

    // The inverse of child(): both must keep the same order. Widgets are compared, not interface
    // pointers.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == Combo()->view())
            return 0;
        if (Combo()->lineEdit() && child->object() == Combo()->lineEdit())
            return 1;
        return -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = Combo()->view()->isVisible();
        s.editable = Combo()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return QStringList(showMenuAction()) << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        // Must accept the same name that actionNames() puts first.
        if (actionName == showMenuAction())
            Combo()->showPopup();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// A result text: named for what it shows, its text its value and, for the
// accessibility bus, a read-only text a screen reader reads out.
class ValueLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public Made {
public:
    explicit ValueLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Shown();
        // A label without an accessible name would otherwise have none to read, so its text serves
        // as name and value.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Shown();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast comes before the conversion to void*: with several bases, a plain this would
        // not point at the text interface part.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The text, read only: no selection, no cursor.
    QString text(int startOffset, int endOffset) const override
    {
        // The end offset is exclusive: 2 to 5 of "Mid Line" takes three characters, "d L".
        return Shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(Shown().size()); }
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // One run without attributes covers the whole text.
        return QString();
    }

private:
    QString Shown() const { return static_cast<QLabel*>(widget())->text(); }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    // Qt offers the class names from the object's own class up through its bases, so a subclass of
    // QComboBox arrives here too and the casts below hold.
    if (!Marked(object))
        return nullptr;
    if (className == QLatin1String("QComboBox"))
        return new ComboAccessible(static_cast<QComboBox*>(object));
    if (className == QLatin1String("QLabel"))
        return new ValueLabelAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

void Mark(QObject* object)
{
    // A function-local static runs its initialiser once, so marking more controls does not install
    // the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    // Must precede the query below, or the factory would decline and Qt would make its own object.
    object->setProperty(kMarked, true);
    // The control may have been read already while it was being made (Qt
    // does so as it tells of changes): that object goes, ours takes its place.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    // An object made here stays, so marking a control twice changes nothing.
    if (iface && !dynamic_cast<Made*>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

}

namespace AccessibleControls {

void NameByLabel(QComboBox* combo)
{
    Mark(combo);
}

void ShowsValue(QLabel* label)
{
    Mark(label);
}

void ValueChanged(QLabel* label)
{
    if (!Marked(label) || !QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(label, label->text());
    QAccessible::updateAccessibility(&event);
}

}
