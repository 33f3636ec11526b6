/*
 * Fills a dialog page with a patient's case history and carries its fields between the stored
 * file, the members and the controls. Two tables pair control ids with members, and the reset and
 * both exchange directions loop over them; a separate field list fixes the archive order. Showing
 * goes from file to members to controls, saving the other way round. A save or a paint first asks
 * whether the file has changed, and a newer file wins over the window. A flag records whether Sex
 * was typed into, which decides whether a save may complete that text to a list entry.
 */
#include "pages/asehistory.h"

#include "archive/archive.h"
#include "pages/fields.h"
#include "platform/dialogtemplate.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

using namespace CtlStyle;

// Shared by the single-line edits, whose text scrolls sideways when it outgrows the box. The
// comments and report fields spell out their own multiline styles instead.
constexpr unsigned kLine = AutoHScroll | Border;

// Template 130, in the order the Tab key walks it: the frames and labels
// first (they take no focus and lie under the buttons they frame), then each
// group's fields top to bottom. An edit or combo box is named by its label.
constexpr DialogControl kControls[] = {
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Personal"), 8, 0, 106, 119},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "History of the Hearing Reduction"), 121, 0, 257, 119},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Variation in hearing"), 265, 11, 105, 44},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Problem of hearing "), 128, 51, 129, 60},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Best Ear"), 266, 67, 105, 45},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Family History"), 386, 69, 102, 85},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Pregnancy and Birth History"), 8, 123, 250, 73},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "History of illnesses"), 267, 123, 104, 31},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "More comments"), 266, 161, 222, 35},
    {Ctl::GroupBox, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Report"), 7, 206, 481, 55},

    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Name :"), 20, 11, 26, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Family :"), 20, 27, 26, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Age :"), 27, 43, 19, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Sex :"), 28, 57, 18, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Job :"), 28, 72, 18, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Tel :"), 29, 86, 17, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Address :"), 15, 102, 31, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Hearing Main Problem "), 129, 17, 71, 16},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Pain Start Date "), 129, 33, 71, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Date:"), 392, 6, 33, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Number"), 391, 21, 34, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Audiologist"), 383, 37, 42, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Refered by"), 384, 53, 41, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Problem"), 393, 83, 32, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Name"), 399, 101, 26, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Relation"), 392, 120, 33, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Cause"), 398, 139, 27, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Illnesses"), 275, 141, 31, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Unusual illnesses during this pregnancy"), 125, 133, 130, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Pregnancy Length"), 16, 147, 70, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Type of delivery"), 15, 165, 51, 16},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Health problems during first  weeks of life"), 124, 165, 130,
     16},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CCaseHistory", "Birth weight"), 16, 182, 70, 8},

    {Ctl::Edit, 1066, "", 47, 11, 60, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Name")},
    {Ctl::Edit, 1067, "", 47, 28, 60, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Family")},
    {Ctl::Edit, 1068, "", 47, 41, 60, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Age")},
    {Ctl::Combo, CCaseHistory::kSexId, "", 47, 55, 60, 46, Sorted, "Female\nMale",
     QT_TRANSLATE_NOOP("CCaseHistory", "Sex")},
    {Ctl::Edit, 1069, "", 47, 70, 60, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Job")},
    {Ctl::Edit, 1070, "", 47, 86, 60, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Tel")},
    {Ctl::Edit, 1071, "", 47, 101, 60, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Address")},

    {Ctl::Edit, 1072, "", 201, 14, 56, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Hearing Main Problem")},
    {Ctl::Edit, 1073, "", 201, 32, 56, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Pain Start Date")},
    {Ctl::Radio, 1057, QT_TRANSLATE_NOOP("CCaseHistory", "In Time "), 271, 24, 45, 10, Group},
    {Ctl::Radio, 1058, QT_TRANSLATE_NOOP("CCaseHistory", "In Position"), 320, 24, 48, 10},
    {Ctl::Radio, CCaseHistory::kSuddenId, QT_TRANSLATE_NOOP("CCaseHistory", "Sudden"), 271, 38, 45, 10, Group},
    {Ctl::Radio, 1052, QT_TRANSLATE_NOOP("CCaseHistory", "Smooth"), 320, 38, 45, 10},
    {Ctl::Radio, 1059, QT_TRANSLATE_NOOP("CCaseHistory", "Call with phone"), 133, 66, 64, 10, Group},
    {Ctl::Radio, 1060, QT_TRANSLATE_NOOP("CCaseHistory", "Loud places"), 197, 66, 56, 10},
    {Ctl::Radio, 1061, QT_TRANSLATE_NOOP("CCaseHistory", "Localization"), 133, 81, 64, 10},
    {Ctl::Radio, 1062, QT_TRANSLATE_NOOP("CCaseHistory", "Conversation"), 197, 81, 56, 10},
    {Ctl::Radio, 1063, QT_TRANSLATE_NOOP("CCaseHistory", "Calm place"), 133, 97, 64, 10},
    {Ctl::Radio, 1087, QT_TRANSLATE_NOOP("CCaseHistory", "Others"), 197, 97, 56, 10},
    {Ctl::Radio, 1053, QT_TRANSLATE_NOOP("CCaseHistory", "Left Ear"), 271, 81, 48, 10, Group},
    {Ctl::Radio, 1054, QT_TRANSLATE_NOOP("CCaseHistory", "Right Ear"), 320, 81, 48, 10},
    {Ctl::Radio, 1055, QT_TRANSLATE_NOOP("CCaseHistory", "The Same"), 271, 96, 48, 10},
    {Ctl::Radio, 1056, QT_TRANSLATE_NOOP("CCaseHistory", "Unknown"), 320, 96, 48, 10},

    {Ctl::Edit, 1234, "", 426, 3, 61, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Date")},
    {Ctl::Edit, 1078, "", 426, 19, 61, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Number")},
    {Ctl::Edit, 1233, "", 426, 35, 61, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Audiologist")},
    {Ctl::Edit, 1077, "", 426, 51, 61, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Refered by")},
    {Ctl::Combo, 1228, "", 426, 80, 54, 112, 0, "None\nHearing loss\nSpeech\nLearning",
     QT_TRANSLATE_NOOP("CCaseHistory", "Problem")},
    {Ctl::Edit, 1216, "", 426, 99, 54, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Name (family history)")},
    {Ctl::Edit, 1218, "", 426, 118, 54, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Relation")},
    {Ctl::Edit, 1219, "", 426, 137, 54, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Cause")},

    {Ctl::Check, 1221, QT_TRANSLATE_NOOP("CCaseHistory", "Miscarriage"), 21, 131, 52, 10},
    {Ctl::Edit, 1220, "", 87, 145, 25, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Pregnancy Length")},
    {Ctl::Combo, 1224, "", 67, 163, 46, 128, 0, "none\nVertex\nCesarean\nEmergency\nBreech\nDry\nOther",
     QT_TRANSLATE_NOOP("CCaseHistory", "Type of delivery")},
    {Ctl::Edit, 1222, "", 87, 181, 25, 12, kLine, nullptr, QT_TRANSLATE_NOOP("CCaseHistory", "Birth weight")},
    {Ctl::Combo, 1226, "", 125, 145, 125, 123, 0,
     "none\nExcessive vomiting\nBleeding\nSwelling\nHigh blood pressure\nHigh fever\nConvulsions\n"
     "Excessive weight gain or loss\nToxemia\nRh - negative blood\nMediacation\nVirus infection\nGerman measles\n"
     "Diabetes\nHeart condition\nAsthma\nThyroid condition\nKidney disease\nX - rays\nAccidents\nSurgery\nAlcohol\n"
     "Nicotine\nDrugs\nHallucinogens\n*Birth control pills",
     QT_TRANSLATE_NOOP("CCaseHistory", "Unusual illnesses during this pregnancy")},
    {Ctl::Combo, 1223, "", 125, 181, 125, 59, 0,
     "none\nJaundiced at birth\nJaundiced after 2-3 days of life\nDifficulty with breathing\nConvulsions\n"
     "Incubator or Isolette\nTransfusion\nTube fed\nHemorrhage\nInfection\nFeeding difficulty\n"
     "Cry(strong,weak,high)\nOxygen\nIntravenous fluids\nMedication",
     QT_TRANSLATE_NOOP("CCaseHistory", "Health problems during first  weeks of life")},
    {Ctl::Combo, 1227, "", 307, 138, 54, 106, 0,
     "none\nChicken pox\nPneumonia\nInfluenza\nCroup\nMeningitis\nTonsillitis\nMeasles\nChronic colds\nMumps\n"
     "Asthma\nAllergies\nEpilepsy\nEncephalitis\nOther",
     QT_TRANSLATE_NOOP("CCaseHistory", "Illnesses")},
    {Ctl::Edit, 1229, "", 269, 175, 213, 16, Multiline | WantReturn | Border, nullptr,
     QT_TRANSLATE_NOOP("CCaseHistory", "More comments")},
    {Ctl::Edit, 1074, "", 10, 212, 475, 46, Multiline | VScroll | HScroll | WantReturn | Border, nullptr,
     QT_TRANSLATE_NOOP("CCaseHistory", "Report")},
};
// The context name has to match the one in the QT_TRANSLATE_NOOP marks above. The combo lists
// carry no such mark, and SexEntryOf compares with the English entries, so the Sex list must keep
// the same words as kSexEntries.
const DialogTemplate kTemplate{130, "", "MS Sans Serif", 8, 552, 261, kControls, "CCaseHistory", true};

// The texts and the control each is exchanged with; a combo box's text is
// its edit field's.
struct TextBinding {
    // The id of a template control whose kind agrees with the combo flag: true for a Ctl::Combo,
    // false for a Ctl::Edit.
    int id;
    // A pointer to member, so that one constant table serves whichever page object applies it with
    // this->*member.
    QString CCaseHistory::*member;
    bool combo;
};

// The order of these rows has no bearing on the file, which Fields lays out. Each text needs its
// row, though: one left out would still be stored, but neither cleared by ResetState, nor shown,
// nor read back from the window.
constexpr TextBinding kTexts[] = {
    {1066, &CCaseHistory::m_strName, false},
    {1068, &CCaseHistory::m_strAge, false},
    {1069, &CCaseHistory::m_strJob, false},
    {1074, &CCaseHistory::m_strReport, false},
    {1073, &CCaseHistory::m_strPainStartDate, false},
    {1077, &CCaseHistory::m_strReferredBy, false},
    {1070, &CCaseHistory::m_strTel, false},
    {1071, &CCaseHistory::m_strAddress, false},
    {1072, &CCaseHistory::m_strMainProblem, false},
    {1227, &CCaseHistory::m_strIllness, true},
    {1228, &CCaseHistory::m_strFamilyProblem, true},
    {1222, &CCaseHistory::m_strBirthWeight, false},
    {1224, &CCaseHistory::m_strDelivery, true},
    {1233, &CCaseHistory::m_strAudiologist, false},
    {1223, &CCaseHistory::m_strNewbornProblem, true},
    {1219, &CCaseHistory::m_strFamilyCause, false},
    {1216, &CCaseHistory::m_strFamilyName, false},
    {1218, &CCaseHistory::m_strFamilyRelation, false},
    {1229, &CCaseHistory::m_strComments, false},
    {1220, &CCaseHistory::m_strPregnancyLength, false},
    {1226, &CCaseHistory::m_strPregnancyIllness, true},
    {1078, &CCaseHistory::m_strNumber, false},
    {1234, &CCaseHistory::m_strDate, false},
    {1067, &CCaseHistory::m_strFamily, false},
    {CCaseHistory::kSexId, &CCaseHistory::m_strSex, true},
};

// The numbers: a radio group (named by its first button) holds the position
// of its checked button, -1 for none; the check box 1 or 0.
struct ChoiceBinding {
    // For a group this is the button carrying the Group style. 1053, for example, stands for Left
    // Ear, Right Ear, The Same and Unknown, which count as 0 to 3.
    int id;
    std::int32_t CCaseHistory::*member;
    // Selects the pair of calls used in the exchange, and with it how the number is read: ticked
    // or not, or a position.
    bool check;
};

// Positions follow the order of the buttons in the template, not their ids: "Others" has id 1087,
// well away from 1063 before it, yet is 5 in its group. Moving or inserting a button would
// therefore change what numbers already stored mean. "Sudden" and "Smooth" have no row, so their
// choice is neither saved nor restored.
constexpr ChoiceBinding kChoices[] = {
    {1053, &CCaseHistory::m_nBestEar, false},
    {1059, &CCaseHistory::m_nProblem, false},
    {1057, &CCaseHistory::m_nVariation, false},
    {1221, &CCaseHistory::m_nMiscarriage, true},
};

// Page is deduced as a const class when writing and a plain one when reading, so a single list
// serves both directions and they cannot drift apart.
template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    // This order is the stored layout. Swap m_strName and m_strAge, and a file written before
    // would show its name as the age; adding or dropping a field shifts everything after it. The
    // numbers are mixed in among the texts, so the order cannot be rebuilt from the two binding
    // tables.
    ArchiveFields(ar, p.m_strName, p.m_strAge, p.m_strJob, p.m_strReport, p.m_nBestEar, p.m_nProblem,
                  p.m_strPainStartDate, p.m_strReferredBy, p.m_strTel, p.m_strAddress, p.m_strMainProblem,
                  p.m_nVariation, p.m_strIllness, p.m_strFamilyProblem, p.m_strBirthWeight, p.m_strDelivery,
                  p.m_strAudiologist, p.m_strNewbornProblem, p.m_strFamilyCause, p.m_strFamilyName,
                  p.m_strFamilyRelation, p.m_nMiscarriage, p.m_strComments, p.m_strPregnancyLength,
                  p.m_strPregnancyIllness, p.m_strNumber, p.m_strDate, p.m_strFamily, p.m_strSex);
}

}

// The strings start empty by themselves, but the four numbers have no default in the class and
// must be set here. The audiologist is empty at this point, whereas ResetState makes it two
// blanks, so a fresh page and a reset one are not identical.
CCaseHistory::CCaseHistory(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::DriveC)
    , m_nBestEar(-1)
    , m_nProblem(-1)
    , m_nVariation(-1)
    , m_nMiscarriage(0)
{
}

QString CCaseHistory::SexEntryOf(const QString& strTyped)
{
    // Trimmed for the comparison only: " m " finds "Male", while a text that matches nothing goes
    // back with its blanks as typed.
    const QString typed = strTyped.trimmed();
    // Every entry begins with the empty text, so blanks alone would otherwise count as a match.
    // They are returned unchanged.
    if (typed.isEmpty())
        return strTyped;
    // Empty stands for "no match so far", which relies on no entry being an empty string.
    QString found;
    for (const char* entry : kSexEntries) {
        // The typed text must begin the entry, not the reverse: "fem" and "FEMALE" both give
        // "Female", but "females" matches nothing and stays.
        if (!QLatin1String(entry).startsWith(typed, Qt::CaseInsensitive))
            continue;
        // "Female" and "Male" differ in their first letter, so no typed text begins both. The test
        // starts to matter once an entry is added that shares a beginning with another.
        if (!found.isEmpty())
            return strTyped; // begins more than one
        found = QLatin1String(entry);
    }
    return found.isEmpty() ? strTyped : found;
}

void CCaseHistory::ResetState()
{
    for (const TextBinding& text : kTexts)
        (this->*text.member).clear();
    // Has to follow the loop, which clears this member along with the other texts.
    m_strAudiologist = QStringLiteral("  ");
    m_nBestEar = m_nProblem = m_nVariation = -1;
    m_nMiscarriage = 0;
}

void CCaseHistory::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CCaseHistory::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CCaseHistory::Template() const
{
    return kTemplate;
}

// Fills each bound control from its member and leaves the members untouched. The "Sudden" and
// "Smooth" buttons are not reached from here, as no row names them.
void CCaseHistory::MembersToControls()
{
    QWidget* window = GetWindow();
    if (!window)
        return;
    for (const TextBinding& text : kTexts) {
        if (text.combo)
            SetComboText(window, text.id, this->*text.member);
        else
            SetDlgItemText(window, text.id, this->*text.member);
    }
    for (const ChoiceBinding& choice : kChoices) {
        // Any non-zero number ticks the box, while for a radio group -1 means that no button is
        // checked.
        if (choice.check)
            CheckDlgButton(window, choice.id, this->*choice.member != 0);
        else
            SetRadioIndex(window, choice.id, this->*choice.member);
    }
}

// Overwrites every bound member with what the window holds. A newer file must therefore be taken
// in before this runs, as SaveFromWindow does, or its values would be lost from the members.
void CCaseHistory::ControlsToMembers()
{
    const QWidget* window = GetWindow();
    if (!window)
        return;
    // Sex is read raw here like the other texts; completing it has to wait until the loop is done,
    // or this assignment would undo it.
    for (const TextBinding& text : kTexts)
        this->*text.member = text.combo ? GetComboText(window, text.id) : GetDlgItemText(window, text.id);
    // Typed into: what the field becomes when it is left is what it stands
    // for already (a text only shown, as stored, stays as it is).
    if (m_bSexTyped)
        m_strSex = SexEntryOf(m_strSex);
    // A group with nothing chosen comes back as -1, the same number the constructor and ResetState
    // use.
    for (const ChoiceBinding& choice : kChoices)
        this->*choice.member = choice.check ? IsDlgButtonChecked(window, choice.id) : GetRadioIndex(window, choice.id);
}

// For the moments when the window must follow the stored state whatever it held: text typed but
// not yet saved is replaced.
void CCaseHistory::ShowFile()
{
    // What is about to appear is the stored text. A stored "Fem" must not turn into "Female" at
    // the next save just because it was shown; new typing sets the flag again.
    m_bSexTyped = false;
    // Goes before the reload, so that a file this page has already read is read once more.
    ForgetFile();
    ReloadIfChanged();
    // Done whatever ReloadIfChanged returned, unlike in OnPaint, so the controls are filled even
    // when nothing new was read.
    MembersToControls();
}

void CCaseHistory::OnInitDialog()
{
    // The controls are filled before the signals below are connected, so loading cannot pass for
    // typing.
    ShowFile();
    auto* sex = qobject_cast<QComboBox*>(FindControl(GetWindow(), kSexId));
    // Only the completion of Sex depends on this edit field; the page is already filled and goes
    // on without it.
    if (!sex || !sex->lineEdit())
        return;
    QLineEdit* edit = sex->lineEdit();
    // The edit is the context object of both connections, so they end when it is destroyed.
    // textEdited comes from typing, not from setText or a pick in the list, and a picked entry
    // needs no completing.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [this] { m_bSexTyped = true; });
    // Left for another control of the window (by Tab or a click); the list's
    // popup and a switch to another program do not leave it.
    QObject::connect(qApp, &QApplication::focusChanged, edit, [sex, edit](QWidget* pOld, QWidget* pNow) {
        // The focus must leave the combo box or its edit for another control in the same window. A
        // null pNow means no widget of the program has the focus, and is tested before pNow is
        // used.
        if ((pOld != sex && pOld != edit) || !pNow || pNow == edit || sex->isAncestorOf(pNow)
            || pNow->window() != edit->window())
            return;
        // m_bSexTyped is not asked here: a stored "Fem" becomes "Female" once the user enters the
        // field and leaves it, even without typing.
        const QString entry = SexEntryOf(edit->text());
        // Tabbing through a field that needs no change must not emit textEdited, which would mark
        // Sex as typed into.
        if (entry == edit->text())
            return;
        // setText alone emits no textEdited, hence the signal sent by hand below. It also reaches
        // the first connection and sets m_bSexTyped.
        edit->setText(entry);
        // The field changed on the user's behalf: as typing, it is written
        // with the rest of the page.
        emit edit->textEdited(entry);
    });
}

void CCaseHistory::OnFilesReplaced()
{
    // Refills only the bound controls, so a choice of "Sudden" or "Smooth" made for the previous
    // examination would survive it.
    ShowFile();
    // Bound to no member: a page made for the new examination starts with neither chosen.
    SetRadioIndex(GetWindow(), kSuddenId, -1);
}

void CCaseHistory::OnPaint(DeviceContext&)
{
    // A file written by someone else (a New, an Open) is shown over what the
    // window shows. What is typed and not yet written stays on screen
    // otherwise: a message box over the page (one saying the file cannot be
    // written) must not take it back.
    if (ReloadIfChanged()) {
        // The Sex text on screen is the file's from now on, no longer the user's.
        m_bSexTyped = false;
        MembersToControls();
    }
}

bool CCaseHistory::SaveFromWindow()
{
    // Without a window there is nothing to collect, and that counts as success.
    if (!HasWindow())
        return true;
    // A file newer than the window is the examination now: the window follows it.
    if (ReloadIfChanged()) {
        // Reading the controls now would put the old examination's values into the members and
        // then into the new file. The controls are refilled instead, and unsaved typing is given
        // up.
        m_bSexTyped = false;
        MembersToControls();
        return true;
    }
    // Reached only when the file is no newer than the window. The members then take the window's
    // contents, with a typed Sex completed, and these are what gets compared and written.
    ControlsToMembers();
    return SaveStateIfChanged();
}
