// The case history form: its controls, what the user types into it, and when the form and its file meet.
#include "pagewindowfixture.h"

#include "pages/asehistory.h"
#include "platform/dialogtemplate.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Counts the runs of the page's paint handler, each of which reloads the file.
class CountingCaseHistory : public CCaseHistory {
public:
    using CCaseHistory::CCaseHistory;
    // Counts before handing on to the real handler. Showing the page may paint it too, so a test
    // sets the counter to 0 before the stretch it measures.
    void OnPaint(DeviceContext& dc) override
    {
        ++m_nPaints;
        CCaseHistory::OnPaint(dc);
    }
    int m_nPaints = 0;
};

// Holds a single page object for the whole test. DestroyWindow ends only its window, so a test can
// leave the page and show the same object again, with the file in Dir() in between.
class CaseHistoryForm : public PageWindowTest {
protected:
    // The page is made on first use, which lets a test write the state file before the page
    // exists. Later calls return the same object.
    CountingCaseHistory& Page()
    {
        if (!m_page)
            m_page = std::make_unique<CountingCaseHistory>(nullptr, Dir());
        return *m_page;
    }
    // The page's file as a window-less page with these values writes it.
    QByteArray FileOf(const std::function<void(CCaseHistory&)>& values)
    {
        // A directory of its own keeps this file apart from the one the page under test uses. A
        // test can therefore build expected bytes while the page is on screen, and call this as
        // often as it likes, since mkpath also succeeds on an existing directory.
        const QString other = Dir() + "/expected";
        QDir().mkpath(other);
        CCaseHistory page(nullptr, other);
        // Fields that the callback leaves alone hold their reset values, so a comparison with this
        // file also catches a stray value in any other field.
        page.ResetState();
        values(page);
        EXPECT_TRUE(page.SaveState());
        QFile file(other + CCaseHistory::kStateFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QString Text(int id) { return GetDlgItemText(Page().GetWindow(), id); }
    bool Checked(int id) { return IsDlgButtonChecked(Page().GetWindow(), id); }

    std::unique_ptr<CountingCaseHistory> m_page;
};

// Position and size are in the template's dialog units; DialogUnits turns them into pixels before
// they are compared with the widgets.
struct Place {
    int id;
    int x, y, cx, cy;
    const char* name; // what a screen reader says
};

// Every control that holds a value, where the form has always had it.
constexpr Place kPlaces[] = {
    {1066, 47, 11, 60, 12, "Name"},
    {1067, 47, 28, 60, 12, "Family"},
    {1068, 47, 41, 60, 12, "Age"},
    {1076, 47, 55, 60, 46, "Sex"},
    {1069, 47, 70, 60, 12, "Job"},
    {1070, 47, 86, 60, 12, "Tel"},
    {1071, 47, 101, 60, 12, "Address"},
    {1072, 201, 14, 56, 12, "Hearing Main Problem"},
    {1073, 201, 32, 56, 12, "Pain Start Date"},
    {1234, 426, 3, 61, 12, "Date"},
    {1078, 426, 19, 61, 12, "Number"},
    {1233, 426, 35, 61, 12, "Audiologist"},
    {1077, 426, 51, 61, 12, "Refered by"},
    {1228, 426, 80, 54, 112, "Problem"},
    {1216, 426, 99, 54, 12, "Name (family history)"},
    {1218, 426, 118, 54, 12, "Relation"},
    {1219, 426, 137, 54, 12, "Cause"},
    {1221, 21, 131, 52, 10, "Miscarriage"},
    {1220, 87, 145, 25, 12, "Pregnancy Length"},
    {1224, 67, 163, 46, 128, "Type of delivery"},
    {1222, 87, 181, 25, 12, "Birth weight"},
    {1226, 125, 145, 125, 123, "Unusual illnesses during this pregnancy"},
    {1223, 125, 181, 125, 59, "Health problems during first  weeks of life"},
    {1227, 307, 138, 54, 106, "Illnesses"},
    {1074, 10, 212, 475, 46, "Report"},
    {1229, 269, 175, 213, 16, "More comments"},
};

// Has no size, because only the position and the text of a radio button are checked.
struct Radio {
    int id;
    int x, y;
    const char* text;
};

// Within a question the buttons stand in the order of their stored index, from 0. For "Best Ear",
// 1053 is 0, 1054 is 1, 1055 is 2 and 1056 is 3.
constexpr Radio kRadios[] = {
    {1059, 133, 66, "Call with phone"}, {1060, 197, 66, "Loud places"}, {1061, 133, 81, "Localization"},
    {1062, 197, 81, "Conversation"},    {1063, 133, 97, "Calm place"},  {1087, 197, 97, "Others"},
    {1057, 271, 24, "In Time "},        {1058, 320, 24, "In Position"}, {1051, 271, 38, "Sudden"},
    {1052, 320, 38, "Smooth"},          {1053, 271, 81, "Left Ear"},    {1054, 320, 81, "Right Ear"},
    {1055, 271, 96, "The Same"},        {1056, 320, 96, "Unknown"},
};

TEST_F(CaseHistoryForm, EveryControlStandsAtItsPlaceNamedByItsLabel)
{
    Show(Page());
    // Taken from the page's own template, so the expected pixels follow the units that this
    // template defines instead of fixed numbers.
    const DialogUnits units = DialogUnits::ForTemplate(Page().Template());
    EXPECT_EQ(Page().GetWindow()->size(), units.ToPixels(552, 261));
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.id);
        QWidget* control = Control(Page(), p.id);
        const QRect expected = units.ToPixels(p.x, p.y, p.cx, p.cy);
        EXPECT_EQ(control->pos(), expected.topLeft());
        // A check box whose text needs more room than the template gave it widens.
        if (qobject_cast<QCheckBox*>(control)) {
            EXPECT_GE(control->width(), expected.width());
        } else {
            EXPECT_EQ(control->width(), expected.width());
        }
        if (!qobject_cast<QComboBox*>(control)) { // a combo box's height holds its dropped list
            EXPECT_EQ(control->height(), expected.height());
        }
        // Two labels on the form read "Name" apart from a colon. The spoken name of 1216 adds
        // "(family history)" so that a listener can tell it from 1066.
        EXPECT_EQ(control->accessibleName(), p.name);
    }
    for (const Radio& r : kRadios) {
        auto* radio = qobject_cast<QAbstractButton*>(Control(Page(), r.id));
        // Stops the test before the pointer is used if the id belongs to some other kind of
        // control.
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->pos(), units.ToPixels(r.x, r.y, 0, 0).topLeft()) << r.id;
        EXPECT_EQ(radio->text(), r.text);
    }
    // Each answer is read with its question: the frame drawn around it.
    const struct {
        int id;
        const char* question;
    } questions[] = {{1087, "Problem of hearing"}, {1056, "Best Ear"}, {1057, "Variation in hearing"}};
    // The description carries no trailing space, although the frame's own text "Problem of hearing
    // " ends with one.
    for (const auto& q : questions)
        EXPECT_EQ(Control(Page(), q.id)->accessibleDescription(), q.question) << q.id;
    // These two fields must be multi-line editors, since their values can contain line breaks.
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(Control(Page(), 1074)));
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(Control(Page(), 1229)));
}

TEST_F(CaseHistoryForm, LabelsAndFramesKeepTheirTextsAsTheyStand)
{
    Show(Page());
    // Labels and frame titles go into one list, so the check does not depend on which kind of
    // widget carries a text.
    QStringList texts;
    for (const QLabel* label : Page().GetWindow()->findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* box : Page().GetWindow()->findChildren<QGroupBox*>())
        texts << box->title();
    // The list is searched for whole, exact texts: the trailing space in "Best Ear"-style
    // captions, where there is one, and the double space in "first  weeks" count. "Name :" and
    // "Name" are two separate entries.
    for (const char* text : {"Name :",
                             "Family :",
                             "Age :",
                             "Sex :",
                             "Job :",
                             "Tel :",
                             "Address :",
                             "Hearing Main Problem ",
                             "Pain Start Date ",
                             "Date:",
                             "Number",
                             "Audiologist",
                             "Refered by",
                             "Problem",
                             "Name",
                             "Relation",
                             "Cause",
                             "Illnesses",
                             "Unusual illnesses during this pregnancy",
                             "Pregnancy Length",
                             "Type of delivery",
                             "Health problems during first  weeks of life",
                             "Birth weight",
                             "Personal",
                             "History of the Hearing Reduction",
                             "Variation in hearing",
                             "Problem of hearing ",
                             "Best Ear",
                             "Family History",
                             "Pregnancy and Birth History",
                             "History of illnesses",
                             "More comments",
                             "Report"})
        EXPECT_TRUE(texts.contains(QString::fromLatin1(text))) << text;
}

// The lists are compared whole, so a missing, added or moved entry fails as well as a changed
// letter. Upper and lower case matter too: 1228 begins with "None", the four medical lists with
// "none".
TEST_F(CaseHistoryForm, TheSixComboBoxesOfferTheirEntriesInOrder)
{
    Show(Page());
    const std::pair<int, QStringList> lists[] = {
        {1076, {"Female", "Male"}},
        {1228, {"None", "Hearing loss", "Speech", "Learning"}},
        {1224, {"none", "Vertex", "Cesarean", "Emergency", "Breech", "Dry", "Other"}},
        {1226,
         {"none",
          "Excessive vomiting",
          "Bleeding",
          "Swelling",
          "High blood pressure",
          "High fever",
          "Convulsions",
          "Excessive weight gain or loss",
          "Toxemia",
          "Rh - negative blood",
          "Mediacation",
          "Virus infection",
          "German measles",
          "Diabetes",
          "Heart condition",
          "Asthma",
          "Thyroid condition",
          "Kidney disease",
          "X - rays",
          "Accidents",
          "Surgery",
          "Alcohol",
          "Nicotine",
          "Drugs",
          "Hallucinogens",
          "*Birth control pills"}},
        {1223,
         {"none", "Jaundiced at birth", "Jaundiced after 2-3 days of life", "Difficulty with breathing", "Convulsions",
          "Incubator or Isolette", "Transfusion", "Tube fed", "Hemorrhage", "Infection", "Feeding difficulty",
          "Cry(strong,weak,high)", "Oxygen", "Intravenous fluids", "Medication"}},
        {1227,
         {"none", "Chicken pox", "Pneumonia", "Influenza", "Croup", "Meningitis", "Tonsillitis", "Measles",
          "Chronic colds", "Mumps", "Asthma", "Allergies", "Epilepsy", "Encephalitis", "Other"}},
    };
    for (const auto& [id, entries] : lists) {
        auto* combo = qobject_cast<QComboBox*>(Control(Page(), id));
        ASSERT_NE(combo, nullptr);
        QStringList shown;
        for (int i = 0; i < combo->count(); ++i)
            shown << combo->itemText(i);
        EXPECT_EQ(shown, entries) << id;
        // Editable boxes let the user enter a value that is not in the list, such as "Rubella" in
        // 1226 further down.
        EXPECT_TRUE(combo->isEditable());
    }
}

TEST_F(CaseHistoryForm, AFreshDirectoryShowsAnEmptyForm)
{
    Show(Page());
    for (const Radio& r : kRadios)
        EXPECT_FALSE(Checked(r.id)) << r.id;
    EXPECT_FALSE(Checked(1221));
    // The audiologist field starts with two spaces, not empty. Text typed at its end comes after
    // them, which is why "Dr. Navid" is later stored as "  Dr. Navid".
    EXPECT_EQ(Text(1233), "  ");
    for (const Place& p : kPlaces) {
        // 1233 has its two spaces, checked above, and 1221 is a check box, whose text is its
        // caption and not a value.
        if (p.id != 1233 && p.id != 1221) {
            EXPECT_EQ(Text(p.id), "") << p.id;
        }
    }
    // No entry may be selected. An index of 0 would mean that an untouched form already says
    // "Female".
    EXPECT_EQ(qobject_cast<QComboBox*>(Control(Page(), 1076))->currentIndex(), -1);
}

// The whole form filled by hand, left and shown again.
TEST_F(CaseHistoryForm, WhatIsTypedAndChosenIsWrittenWhenThePageIsLeftAndShownWhenItComesBack)
{
    Show(Page());
    const std::pair<int, const char*> typed[] = {
        {1066, "Sara"},       {1067, "Karimi"},       {1068, "34"},        {1069, "Teacher"},
        {1070, "021-5555"},   {1071, "12 Azadi St."}, {1072, "Tinnitus"},  {1073, "2025-11-02"},
        {1234, "2026-01-15"}, {1078, "P-1024"},       {1233, "Dr. Navid"}, {1077, "Dr. Rahimi"},
        {1216, "Reza"},       {1218, "Uncle"},        {1219, "Noise"},     {1220, "39 weeks"},
        {1222, "3200 g"},     {1229, "Sleeps badly"}, {1074, "Mild loss"}, {1228, "Hearing loss"},
        {1224, "Breech"},     {1226, "Rubella"},      {1223, "Oxygen"},    {1227, "Mumps"},
        {1076, "Female"},
    };
    for (const auto& [id, text] : typed)
        Type(Page(), id, QString::fromLatin1(text));
    // The first four are radio buttons: 1058 is stored as variation 1, 1062 as problem 3 and 1055
    // as best ear 2. 1051 has no field in the file. The check box 1221 is stored as 1.
    for (int id : {1058, 1051, 1062, 1055, 1221})
        Click(Page(), id);
    // Enter starts a new line in the report and the comments, nowhere closes the page.
    for (int id : {1074, 1229}) {
        // The key goes to the editor itself. With "more" typed after it, "Mild loss" becomes "Mild
        // loss\r\nmore", the line break being stored as two characters.
        QTest::keyClick(Control(Page(), id), Qt::Key_Return);
        Type(Page(), id, "more");
    }
    // Leaving the page is what writes the file; nothing in this test saves it explicitly.
    Page().DestroyWindow();

    const QByteArray expected = FileOf([](CCaseHistory& p) {
        p.m_strName = "Sara", p.m_strFamily = "Karimi", p.m_strAge = "34", p.m_strJob = "Teacher";
        p.m_strTel = "021-5555", p.m_strAddress = "12 Azadi St.", p.m_strMainProblem = "Tinnitus";
        p.m_strPainStartDate = "2025-11-02", p.m_strDate = "2026-01-15", p.m_strNumber = "P-1024";
        p.m_strAudiologist = "  Dr. Navid", p.m_strReferredBy = "Dr. Rahimi", p.m_strFamilyName = "Reza";
        p.m_strFamilyRelation = "Uncle", p.m_strFamilyCause = "Noise", p.m_strPregnancyLength = "39 weeks";
        p.m_strBirthWeight = "3200 g", p.m_strComments = "Sleeps badly\r\nmore", p.m_strReport = "Mild loss\r\nmore";
        p.m_strFamilyProblem = "Hearing loss", p.m_strDelivery = "Breech", p.m_strPregnancyIllness = "Rubella";
        p.m_strNewbornProblem = "Oxygen", p.m_strIllness = "Mumps", p.m_strSex = "Female";
        p.m_nVariation = 1, p.m_nProblem = 3, p.m_nBestEar = 2, p.m_nMiscarriage = 1;
    });
    // Comparing the complete bytes shows a value that landed in the wrong field, which a check of
    // single fields could miss.
    EXPECT_EQ(ReadBytes(CCaseHistory::kStateFile), expected);

    Show(Page());
    for (const auto& [id, text] : typed) {
        // These three do not read as they were typed: the report and the comments gained a second
        // line, and the audiologist has the two leading spaces.
        if (id != 1074 && id != 1229 && id != 1233) {
            EXPECT_EQ(Text(id), text) << id;
        }
    }
    EXPECT_EQ(Text(1233), "  Dr. Navid");
    EXPECT_EQ(Text(1074), "Mild loss\r\nmore");
    for (const Radio& r : kRadios)
        EXPECT_EQ(Checked(r.id), r.id == 1058 || r.id == 1062 || r.id == 1055) << r.id; // "Sudden" is kept nowhere
    EXPECT_TRUE(Checked(1221));
}

// What is typed into Sex and begins exactly one of its entries (in any case)
// becomes that entry when the field is left; anything else stays as typed.
TEST_F(CaseHistoryForm, ASexTypedInPartBecomesTheEntryItBegins)
{
    // "Fem" and "F" begin only "Female", "mal" only "Male". "Femme" and "x" begin neither entry,
    // and the empty text begins both, so these three stay as they are.
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {
        {"Fem", "Female"},    {"mal", "Male"},    {"F", "Female"}, {"MALE", "Male"},
        {"Female", "Female"}, {"Femme", "Femme"}, {"x", "x"},      {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Show(Page());
        QWidget* window = Page().GetWindow()->window();
        window->activateWindow(); // the focus moves only in the active window
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // The page was just filled from the file of the previous round. Without clearing, the new
        // text would be added to that value, for example "mal" after "Female".
        SetComboText(Page().GetWindow(), 1076, QString());
        Type(Page(), 1076, QString::fromUtf8(c.typed));
        // Moving the focus away is the step that completes the text, so it has to come before the
        // text is read back.
        Control(Page(), 1067)->setFocus(); // on to Family
        Settle();
        EXPECT_EQ(Text(1076), QString::fromUtf8(c.kept));
        Page().DestroyWindow();
        // A second page object reads the file, so the check does not rely on anything the first
        // one still holds in memory.
        CCaseHistory stored(nullptr, Dir());
        stored.LoadState();
        EXPECT_EQ(stored.m_strSex, QString::fromUtf8(c.kept));
    }
}

// The file has no field for this pair, so the second half of the test expects both buttons clear
// once the window has been destroyed and built again.
TEST_F(CaseHistoryForm, SuddenAndSmoothExcludeEachOtherAndNeitherComesBack)
{
    Show(Page());
    Click(Page(), 1051);
    Click(Page(), 1052);
    EXPECT_FALSE(Checked(1051));
    EXPECT_TRUE(Checked(1052));
    EXPECT_FALSE(Checked(1057)); // a group of its own
    Page().DestroyWindow();
    Show(Page());
    EXPECT_FALSE(Checked(1051));
    EXPECT_FALSE(Checked(1052));
}

// A repaint (a message box over the page) keeps what was typed and not yet
// written; a file someone else wrote since (File > New, File > Open) is shown
// over it, and the page then leaves that file as it is.
TEST_F(CaseHistoryForm, ARepaintKeepsWhatWasTypedUnlessAnotherWroteTheFile)
{
    WriteBytes(CCaseHistory::kStateFile, FileOf([](CCaseHistory& p) {
                   p.m_strName = "Sara";
                   p.m_nBestEar = 1;
               }));
    Show(Page());
    // Typing adds to the text that is there: "Sara" from the file becomes "Sara Karimi" on screen
    // only.
    Type(Page(), 1066, " Karimi");
    // Moves the choice from the stored 1, "Right Ear", to "Unknown". Together with the name, the
    // form now differs from the file in two fields.
    Click(Page(), 1056);
    Page().Invalidate();
    Settle();
    EXPECT_EQ(Text(1066), "Sara Karimi");
    EXPECT_TRUE(Checked(1056));

    // Only the name is set here, so this file has no best ear. That is why 1056 must be clear
    // after the second repaint. Building these bytes does not touch the page's own file; the next
    // statement does.
    const QByteArray other = FileOf([](CCaseHistory& p) { p.m_strName = "Reza"; });
    WriteBytes(CCaseHistory::kStateFile, other);
    Page().Invalidate();
    Settle();
    EXPECT_EQ(Text(1066), "Reza");
    EXPECT_FALSE(Checked(1056));
    // Saving has to succeed and still leave the other writer's bytes unchanged, now that the form
    // shows that file.
    EXPECT_TRUE(Page().SaveFromWindow());
    EXPECT_EQ(ReadBytes(CCaseHistory::kStateFile), other);
}

// The paints that typing and clicking cause under the controls are no paints
// of the page: they must not reload the file over what the user just did, nor
// set off paint after paint.
TEST_F(CaseHistoryForm, TypingAndClickingStayOnScreenAndThePageFallsQuiet)
{
    // The stored values make an unwanted reload visible: it would put "Hepatitis" back in place of
    // "Hepatitis B" and empty the name.
    WriteBytes(CCaseHistory::kStateFile, FileOf([](CCaseHistory& p) {
                   p.m_strSex = "Male";
                   p.m_strIllness = "Hepatitis";
                   p.m_strReport = "one\r\ntwo";
               }));
    Show(Page());
    // Drops the paints that came from showing the page, so that only those caused by the typing
    // and clicking below are counted.
    Page().m_nPaints = 0;
    Type(Page(), 1066, "Sara");
    Type(Page(), 1227, " B");
    Click(Page(), 1060);
    Click(Page(), 1221);
    EXPECT_EQ(Text(1066), "Sara");
    EXPECT_EQ(Text(1227), "Hepatitis B");
    EXPECT_TRUE(Checked(1060));
    EXPECT_TRUE(Checked(1221));
    EXPECT_EQ(Page().m_nPaints, 0);

    Page().m_nPaints = 0;
    // Gives late paints the chance to arrive; the count must stay at 0 without any further input.
    Settle();
    EXPECT_EQ(Page().m_nPaints, 0);
    Page().Invalidate();
    Settle();
    // Exactly one: the page does repaint when asked, which gives the zeros above their meaning,
    // and that paint causes no second one.
    EXPECT_EQ(Page().m_nPaints, 1);
}

// A combo box shows its text as it was stored, however often the page is
// shown and left: a list entry it only begins is never put in its place. A
// text equal to an entry but for case is stored as the entry.
TEST_F(CaseHistoryForm, ComboTextsComeBackAsTheyWereStored)
{
    struct Case {
        int id;
        // A pointer to the member lets one loop serve several combo boxes: it sets the field for
        // the starting file and again for the expected one.
        QString CCaseHistory::*member;
        const char* stored;
        const char* kept; // shown again and stored when the page is left
    };
    // "m" begins only "Male" and yet stays, because here nobody types in the field; showing and
    // leaving the page does not complete a text. "male" equals an entry but for case, and so it
    // does change.
    const Case cases[] = {
        {1076, &CCaseHistory::m_strSex, "", ""}, // not "Female": nobody said so
        {1076, &CCaseHistory::m_strSex, "m", "m"},
        {1076, &CCaseHistory::m_strSex, "male", "Male"},
        {1227, &CCaseHistory::m_strIllness, "Me", "Me"},
        {1227, &CCaseHistory::m_strIllness, "Hepatitis B", "Hepatitis B"},
        {1223, &CCaseHistory::m_strNewbornProblem, "Jaundice", "Jaundice"},
        {1223, &CCaseHistory::m_strNewbornProblem, "JAUNDICED AT BIRTH", "Jaundiced at birth"},
        {1228, &CCaseHistory::m_strFamilyProblem, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteBytes(CCaseHistory::kStateFile, FileOf([&c](CCaseHistory& p) { p.*c.member = c.stored; }));
        // The first round shows the stored text and leaves the kept one in the file; the next two
        // must find it stable. For "male" the screen reads "male", "Male", "Male", and the file
        // holds "Male" after each round.
        for (int round = 0; round < 3; ++round) {
            Show(Page());
            EXPECT_EQ(Text(c.id), round == 0 ? c.stored : c.kept);
            Page().DestroyWindow();
            EXPECT_EQ(ReadBytes(CCaseHistory::kStateFile), FileOf([&c](CCaseHistory& p) { p.*c.member = c.kept; }));
        }
    }
}

// Typed letter by letter, as a keyboard does: the list may propose its
// entries, but "Me" stays "Me" and is what the file gets.
TEST_F(CaseHistoryForm, ATypedComboTextIsStoredAsTyped)
{
    // "Me" begins both "Meningitis" and "Measles", and "Jaundice" begins two entries as well.
    // "measles" is a whole entry apart from its case, so it is stored in the list's spelling.
    const struct {
        int id;
        QString CCaseHistory::*member;
        const char* typed;
        const char* stored;
    } cases[] = {
        {1227, &CCaseHistory::m_strIllness, "Me", "Me"},
        {1223, &CCaseHistory::m_strNewbornProblem, "Jaundice", "Jaundice"},
        {1227, &CCaseHistory::m_strIllness, "measles", "Measles"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from a file with reset values, so the text stored by the case before
        // cannot stand in front of what is typed now.
        WriteBytes(CCaseHistory::kStateFile, FileOf([](CCaseHistory&) {}));
        Show(Page());
        Type(Page(), c.id, c.typed);
        // The key goes to the line edit inside the combo box, where the typing happens. Tab leaves
        // the field as a user would, which gives a proposed entry its chance to replace the text.
        QTest::keyClick(qobject_cast<QComboBox*>(Control(Page(), c.id))->lineEdit(), Qt::Key_Tab);
        Settle();
        // Case is ignored here because "measles" may read either way while the page is open. The
        // file comparison after DestroyWindow is exact and demands "Measles".
        EXPECT_EQ(Text(c.id).compare(c.typed, Qt::CaseInsensitive), 0);
        Page().DestroyWindow();
        EXPECT_EQ(ReadBytes(CCaseHistory::kStateFile), FileOf([&c](CCaseHistory& p) { p.*c.member = c.stored; }));
    }
}

}
