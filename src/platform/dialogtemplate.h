// Dialog templates as data: controls placed by dialog units of the template's font, found by id.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <span>

class QWidget;

enum class Ctl { Static, Edit, Button, DefButton, GroupBox, Radio, Check, Combo, Progress, Picture };

namespace CtlStyle {
enum : unsigned {
    Hidden = 1u << 0,
    Multiline = 1u << 1,
    ReadOnly = 1u << 2,
    VScroll = 1u << 3,
    HScroll = 1u << 4,
    WantReturn = 1u << 5,
    AutoHScroll = 1u << 6,
    Border = 1u << 7,
    Group = 1u << 8,  // a radio button that starts a new group
    Sorted = 1u << 9, // a combo box whose list is kept sorted
    RightAlign = 1u << 10,
    RtlReading = 1u << 11,
    Centre = 1u << 12,
    Disabled = 1u << 13,
};
}

// One control: its kind, resource id (-1 for none), text, place and size in
// dialog units, style, for a combo box its list entries separated by '\n',
// and the name a screen reader gives it. Without a name, a button, check box,
// radio button or group box is named by its text ('&' removed); an edit or
// combo box should be given the text of its label ("Job :" gives "Job").
struct DialogControl {
    Ctl kind;
    int id;
    const char* text;
    int x, y, cx, cy;
    unsigned style = 0;
    const char* items = nullptr;
    const char* name = nullptr;
};

struct DialogTemplate {
    int id;
    const char* caption; // empty for child pages
    const char* face;
    int pointSize;
    int cx, cy;
    std::span<const DialogControl> controls;
    // The translation context of the template's caption, texts and names
    // (written with QT_TRANSLATE_NOOP in it); none shows them as written.
    // Combo box entries are values kept in files and are never translated.
    const char* context = nullptr;
    // A form at fixed places, as it prints (a page): it keeps its left-to-right
    // layout, and a translated text replaces the written one only where it fits.
    bool form = false;
};

// Whether a control of a form kept its written text because the translation did not fit its place.
bool KeptUntranslated(const QWidget* control);

// Dialog units of a font: x units are a quarter of the average character
// width, y units an eighth of the character cell height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont& font);
    static DialogUnits ForTemplate(const DialogTemplate& tpl);

    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    QRect ToPixels(int x, int y, int cx, int cy) const;
    QSize ToPixels(int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};

// The template's font as a QFont (point size at the screen's 96 dots per inch).
QFont TemplateFont(const DialogTemplate& tpl);

// Gives the widget the template's font and size and creates its controls as
// children; every control with an id carries it as its object name.
void BuildDialog(QWidget* dialog, const DialogTemplate& tpl);

// Control lookup and data exchange by resource id.
QWidget* FindControl(const QWidget* dialog, int id);
QString GetDlgItemText(const QWidget* dialog, int id);
void SetDlgItemText(QWidget* dialog, int id, const QString& text);
// Index of the checked button of the radio group that starts with firstId, -1 when none is.
// The combo box's data exchange into the control: a text that is a list
// entry selects it; any other text (one the user typed, a part of an entry,
// an empty one) goes into the edit field as it is and selects nothing.
void SetComboText(QWidget* dialog, int id, const QString& text);
// The combo box's data exchange out of the control: the edit field's text as
// typed, or the list entry it equals without regard to case.
QString GetComboText(const QWidget* dialog, int id);
int GetRadioIndex(const QWidget* dialog, int firstId);
void SetRadioIndex(QWidget* dialog, int firstId, int index);
bool IsDlgButtonChecked(const QWidget* dialog, int id);
void CheckDlgButton(QWidget* dialog, int id, bool checked);
