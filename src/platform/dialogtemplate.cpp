#include "platform/dialogtemplate.h"

#include "platform/accessiblecontrols.h"
#include "platform/dialogfit.h"
#include "platform/dialogkeys.h"
#include "platform/dropdowncombo.h"
#include "platform/fontmapper.h"
#include "platform/interfacelanguage.h"
#include "platform/stagedtextedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// The closed part of a drop-down combo box, in dialog units.
constexpr int kComboClosedHeight = 13;
// The rows a combo box's list shows when it drops down, whatever room the
// template gave it: a long list scrolls rather than hiding behind one row.
constexpr int kComboListRows = 12;

QWidget* MakeEdit(const DialogControl& c, QWidget* parent)
{
    if (c.style & CtlStyle::Multiline) {
        auto* edit = new CStagedTextEdit(parent);
        edit->setReadOnly(c.style & CtlStyle::ReadOnly);
        edit->setVerticalScrollBarPolicy((c.style & CtlStyle::VScroll) ? Qt::ScrollBarAlwaysOn
                                                                       : Qt::ScrollBarAlwaysOff);
        edit->setHorizontalScrollBarPolicy((c.style & CtlStyle::HScroll) ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode((c.style & CtlStyle::HScroll) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit->setTabChangesFocus(true);
        // Every paragraph reads right to left, or stands at the right, whatever its first letters.
        QTextOption option = edit->document()->defaultTextOption();
        if (c.style & CtlStyle::RtlReading) {
            edit->setLayoutDirection(Qt::RightToLeft);
            option.setTextDirection(Qt::RightToLeft);
        }
        if (c.style & CtlStyle::RightAlign)
            option.setAlignment(Qt::AlignRight);
        edit->document()->setDefaultTextOption(option);
        return edit;
    }
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(c.style & CtlStyle::ReadOnly);
    if (c.style & CtlStyle::RightAlign)
        edit->setAlignment(Qt::AlignRight);
    return edit;
}

QWidget* MakeCombo(const DialogControl& c, QWidget* parent)
{
    // Entries that begin with what is typed are proposed in a popup; none is
    // written into the field unless the user picks it.
    auto* combo = new DropDownCombo(parent);
    combo->setInsertPolicy(QComboBox::NoInsert);
    QStringList items = c.items ? QString::fromLatin1(c.items).split('\n') : QStringList();
    if (c.style & CtlStyle::Sorted)
        items.sort(Qt::CaseInsensitive);
    combo->addItems(items);
    combo->setMaxVisibleItems(kComboListRows);
    combo->setCurrentIndex(-1);
    // Read by its label, with its text as its value.
    AccessibleControls::NameByLabel(combo);
    combo->setEditText(QString());
    return combo;
}

// A text of the template in the interface's language.
QString TemplateText(const DialogTemplate& tpl, const char* text)
{
    if (!text || !*text)
        return QString();
    return tpl.context ? QCoreApplication::translate(tpl.context, text) : QString::fromLatin1(text);
}

QWidget* MakeControl(const DialogControl& c, const QString& text, QWidget* parent, QButtonGroup*& group)
{
    switch (c.kind) {
    case Ctl::Static: {
        auto* label = new QLabel(text, parent);
        // A static text breaks its lines at blanks when it is wider than its place.
        label->setWordWrap(true);
        label->setAlignment(((c.style & CtlStyle::Centre) ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        // A static text named apart from its text shows a value (a result): the name says of what.
        if (c.name)
            AccessibleControls::ShowsValue(label);
        return label;
    }
    case Ctl::Edit: return MakeEdit(c, parent);
    case Ctl::Button:
    case Ctl::DefButton: {
        auto* button = new QPushButton(text, parent);
        button->setDefault(c.kind == Ctl::DefButton);
        // Enter presses the button that has the focus; in a dialog, the
        // default button again once the focus has left the push buttons.
        button->setAutoDefault(true);
        return button;
    }
    case Ctl::GroupBox: {
        // As the templates were laid out: the frame's top line runs through
        // the middle of the title, and the frame fills nothing.
        auto* box = new QGroupBox(text, parent);
        box->setStyleSheet(QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: %1; }"
                                          "QGroupBox::title { subcontrol-origin: margin; left: 5px; padding: 0 2px; }")
                               .arg(text.isEmpty() ? QStringLiteral("0") : QStringLiteral("0.5em")));
        return box;
    }
    case Ctl::Radio: {
        // The group keeps one button chosen; a screen reader sees radio buttons.
        auto* radio = new QRadioButton(text, parent);
        if (!group || (c.style & CtlStyle::Group)) {
            group = new QButtonGroup(parent);
            group->setObjectName(QStringLiteral("group:%1").arg(c.id));
        }
        group->addButton(radio, group->buttons().size());
        return radio;
    }
    case Ctl::Check: return new QCheckBox(text, parent);
    case Ctl::Combo: return MakeCombo(c, parent);
    case Ctl::Progress: return new QProgressBar(parent);
    case Ctl::Picture: {
        auto* picture = new QLabel(parent);
        // A picture named apart shows something to tell: the name says what, its text (if any) what it shows.
        if (c.name)
            AccessibleControls::ShowsValue(picture);
        return picture;
    }
    }
    return new QWidget(parent);
}

QString AccessibleName(const DialogTemplate& tpl, const DialogControl& c, const QString& text)
{
    if (c.name)
        return TemplateText(tpl, c.name);
    switch (c.kind) {
    case Ctl::Button:
    case Ctl::DefButton:
    case Ctl::Radio:
    case Ctl::Check:
    case Ctl::GroupBox: return QString(text).remove(u'&').trimmed();
    default: return QString();
    }
}

void SetControlText(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* box = qobject_cast<QGroupBox*>(control))
        box->setTitle(text);
}

// A form's translated text that does not fit its place goes back to the written one.
void FormText(const DialogTemplate& tpl, const DialogControl& c, QWidget* control, const QString& text)
{
    const QString written = QString::fromLatin1(c.text ? c.text : "");
    if (!tpl.form || text == written)
        return;
    if (!DialogFit::TextFits(control)) {
        SetControlText(control, written);
        control->setProperty("kel.untranslated", true);
        return;
    }
    // A form keeps its left-to-right layout, but a button whose label reads
    // right to left has its circle or box on the label's right, where the
    // reader's eye starts, as a Persian window would put it.
    if (qobject_cast<QAbstractButton*>(control) && !qobject_cast<QPushButton*>(control) && text.isRightToLeft())
        control->setLayoutDirection(Qt::RightToLeft);
}

// Right to left, the dialog's controls stand mirrored about its middle.
void MirrorControls(QWidget* dialog)
{
    const int width = dialog->width();
    for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QRect place = child->geometry();
        place.moveLeft(width - place.right() - 1);
        child->setGeometry(place);
    }
}

// A group box is drawn around its buttons, not made their parent: a screen
// reader hears each radio button's question ("Best Ear") with its answer
// ("Unknown") as the button's description.
void DescribeByGroup(QWidget* dialog)
{
    const QList<QGroupBox*> boxes = dialog->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly);
    for (QRadioButton* radio : dialog->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        const QGroupBox* around = nullptr;
        for (const QGroupBox* box : boxes) {
            const bool inside = box->geometry().contains(radio->geometry().center());
            if (inside
                && (!around
                    || box->geometry().width() * box->geometry().height()
                        < around->geometry().width() * around->geometry().height()))
                around = box;
        }
        if (around && radio->accessibleDescription().isEmpty())
            radio->setAccessibleDescription(QString(around->title()).remove(u'&').trimmed());
    }
}

QButtonGroup* GroupOf(const QWidget* dialog, int firstId)
{
    return dialog->findChild<QButtonGroup*>(QStringLiteral("group:%1").arg(firstId));
}

}

DialogUnits::DialogUnits(const QFont& font)
{
    // Windows takes the average width of the 52 letters, rounded, and the cell height.
    const QFontMetrics fm(font);
    const int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = (letters / 26 + 1) / 2;
    m_baseY = FontMapper::Metrics(font).cellHeight();
    if (m_baseX <= 0)
        m_baseX = 6;
    if (m_baseY <= 0)
        m_baseY = 13;
}

DialogUnits DialogUnits::ForTemplate(const DialogTemplate& tpl)
{
    return DialogUnits(TemplateFont(tpl));
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const
{
    return QRect(QPoint(x * m_baseX / 4, y * m_baseY / 8), ToPixels(cx, cy));
}

QSize DialogUnits::ToPixels(int cx, int cy) const
{
    return QSize(cx * m_baseX / 4, cy * m_baseY / 8);
}

QFont TemplateFont(const DialogTemplate& tpl)
{
    // Points at the screen's 96 dots per inch, as the templates were laid out.
    const int height = -int(std::lround(tpl.pointSize * 96.0 / 72.0));
    return FontMapper::Resolve(FontSpec{QString::fromLatin1(tpl.face), height}, 96, false);
}

void BuildDialog(QWidget* dialog, const DialogTemplate& tpl)
{
    const QFont font = TemplateFont(tpl);
    const DialogUnits units(font);
    // A form keeps its own face; a dialog's Persian texts get the Persian one.
    dialog->setFont(tpl.form ? font : InterfaceLanguage::WindowFont(font));
    dialog->setFixedSize(units.ToPixels(tpl.cx, tpl.cy));
    if (tpl.form)
        dialog->setLayoutDirection(Qt::LeftToRight);
    if (tpl.caption && *tpl.caption)
        dialog->setWindowTitle(TemplateText(tpl, tpl.caption));
    QButtonGroup* group = nullptr;
    for (const DialogControl& c : tpl.controls) {
        if (c.kind != Ctl::Radio)
            group = nullptr;
        QString text = TemplateText(tpl, c.text);
        QWidget* control = MakeControl(c, text, dialog, group);
        if (c.id != -1)
            control->setObjectName(QString::number(c.id));
        QRect place = units.ToPixels(c.x, c.y, c.cx, c.cy);
        if (c.kind == Ctl::Combo)
            place.setHeight(
                std::min(place.height(),
                         std::max(units.ToPixels(0, kComboClosedHeight).height(), control->sizeHint().height())));
        control->setGeometry(place);
        // A screen reader has no width to keep to: it reads the translated name.
        const QString name = AccessibleName(tpl, c, text);
        FormText(tpl, c, control, text);
        if (!name.isEmpty())
            control->setAccessibleName(name);
        control->setVisible(!(c.style & CtlStyle::Hidden));
        control->setEnabled(!(c.style & CtlStyle::Disabled));
    }
    DescribeByGroup(dialog);
    // The font at hand is wider than the templates' own: texts get the room they need.
    DialogFit::FitTexts(dialog);
    if (!tpl.form && dialog->layoutDirection() == Qt::RightToLeft)
        MirrorControls(dialog);
    DialogKeys::Install(dialog);
}

bool KeptUntranslated(const QWidget* control)
{
    return control->property("kel.untranslated").toBool();
}

QWidget* FindControl(const QWidget* dialog, int id)
{
    return dialog->findChild<QWidget*>(QString::number(id));
}

QString GetDlgItemText(const QWidget* dialog, int id)
{
    QWidget* w = FindControl(dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* edit = dynamic_cast<CStagedTextEdit*>(w))
        return edit->FullText().replace('\n', QStringLiteral("\r\n"));
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
        return edit->toPlainText().replace('\n', QStringLiteral("\r\n"));
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    return QString();
}

void SetDlgItemText(QWidget* dialog, int id, const QString& text)
{
    QWidget* w = FindControl(dialog, id);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // A text set from outside shows from its beginning, however long.
        if (edit->text() != text) {
            edit->setText(text);
            edit->setCursorPosition(0);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        QString plain = text;
        plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        // A long comment shows its first screen before the whole of it is laid out.
        if (auto* staged = dynamic_cast<CStagedTextEdit*>(edit)) {
            if (staged->FullText() != plain)
                staged->SetTextStaged(plain);
        } else if (edit->toPlainText() != plain) {
            edit->setPlainText(plain);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setEditText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text() != text) {
            label->setText(text);
            AccessibleControls::ValueChanged(label);
        }
    }
}

void SetComboText(QWidget* dialog, int id, const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(FindControl(dialog, id));
    if (!combo)
        return;
    // What was stored is shown as it was stored: a list entry it only begins
    // ("Me" of "Meningitis") is no reason to show, and later store, the entry.
    const int index = text.isEmpty() ? -1 : combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Pages copy their values into the controls at every paint: a combo box
    // that already shows the result is left alone (its cursor and selection too).
    if (combo->currentIndex() == index && combo->currentText() == text)
        return;
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(text);
    if (QLineEdit* edit = combo->lineEdit())
        edit->setCursorPosition(0);
}

QString GetComboText(const QWidget* dialog, int id)
{
    auto* combo = qobject_cast<QComboBox*>(FindControl(dialog, id));
    if (!combo)
        return GetDlgItemText(dialog, id);
    const QString typed = combo->currentText();
    const int index = typed.isEmpty() ? -1 : combo->findText(typed, Qt::MatchFixedString);
    return index < 0 ? typed : combo->itemText(index);
}

int GetRadioIndex(const QWidget* dialog, int firstId)
{
    QButtonGroup* group = GroupOf(dialog, firstId);
    return group ? group->checkedId() : -1;
}

void SetRadioIndex(QWidget* dialog, int firstId, int index)
{
    QButtonGroup* group = GroupOf(dialog, firstId);
    if (!group)
        return;
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons())
        button->setChecked(group->id(button) == index);
    group->setExclusive(true);
}

bool IsDlgButtonChecked(const QWidget* dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id));
    return button && button->isChecked();
}

void CheckDlgButton(QWidget* dialog, int id, bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(FindControl(dialog, id)))
        button->setChecked(checked);
}
