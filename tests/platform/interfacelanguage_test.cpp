// The interface's language: the choice kept in the settings, Persian dates and digits, and templates in Persian.
#include "platform/dialogtemplate.h"
#include "platform/interfacelanguage.h"
#include "platform/showndate.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

// The default locale for one test.
class LocaleFor {
public:
    explicit LocaleFor(const QLocale& locale) { QLocale::setDefault(locale); }
    // The end sets the system's locale, not the one in force before, so two of these follow one
    // another and are not nested: the Persian one below ends with its block before the English one
    // starts.
    ~LocaleFor() { QLocale::setDefault(QLocale::system()); }
};

const QLocale kPersian(QLocale::Persian, QLocale::Iran);

TEST(InterfaceLanguage, TheChoiceIsKeptAndOutranksTheLocale)
{
    // The settings live in a folder that is removed with this object, so the user's own choice is
    // neither read nor changed.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("kel.ini")), QSettings::IniFormat);
    // Nothing is stored yet, so the locale decides.
    EXPECT_EQ(InterfaceLanguage::Chosen(settings), InterfaceLanguage::ForLocale());
    // Whatever the locale gives, at least one of these two differs from it, which shows that the
    // stored choice wins.
    for (const auto language : {InterfaceLanguage::Language::Persian, InterfaceLanguage::Language::English}) {
        InterfaceLanguage::Remember(settings, language);
        EXPECT_EQ(InterfaceLanguage::Chosen(settings), language);
    }
}

TEST(ShownDate, PersianShowsSolarHijriDatesInPersianDigitsAndEnglishIsUnchanged)
{
    const struct {
        QDate date;
        const char16_t* persian;
    } dates[] = {
        {QDate(2025, 3, 21), u"۱۴۰۴/۰۱/۰۱"}, // Nowruz 1404
        {QDate(2025, 3, 20), u"۱۴۰۳/۱۲/۳۰"}, // the last day of a leap year
        {QDate(2024, 3, 20), u"۱۴۰۳/۰۱/۰۱"}, {QDate(2026, 12, 16), u"۱۴۰۵/۰۹/۲۵"}, {QDate(1979, 2, 11), u"۱۳۵۷/۱۱/۲۲"},
    };
    {
        LocaleFor persian(kPersian);
        for (const auto& [date, text] : dates)
            EXPECT_EQ(ShownDate::Date(date), QString::fromUtf16(text)) << date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(ShownDate::DateTime(QDateTime(QDate(2025, 3, 21), QTime(9, 30))),
                  QStringLiteral(u"۱۴۰۴/۰۱/۰۱ ۰۹:۳۰"));
        EXPECT_EQ(ShownDate::Number(1404), QStringLiteral(u"۱٬۴۰۴"));
        // Only the point between digits becomes the Persian decimal sign: 46.25 changes, while the
        // slash and the full stop after Hz stay as written.
        EXPECT_EQ(ShownDate::Digits(QStringLiteral(u"≥ 46.25 dB, 500/1000 Hz.")),
                  QStringLiteral(u"≥ ۴۶٫۲۵ dB, ۵۰۰/۱۰۰۰ Hz."));
    }
    const LocaleFor english(QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime time(QDate(2025, 3, 21), QTime(9, 30));
    // The locale's order, the year in four digits ("3/21/25" read as a day in 2025 or 1925).
    EXPECT_TRUE(ShownDate::DateTime(time).startsWith("3/21/2025 9:30")) << ShownDate::DateTime(time).toStdString();
    EXPECT_EQ(ShownDate::Date(time.date()), QStringLiteral("3/21/2025"));
    // English gets no grouping sign, where the Persian 1404 above has one.
    EXPECT_EQ(ShownDate::Number(1404), QStringLiteral("1404"));
    EXPECT_EQ(ShownDate::Digits(QStringLiteral("46.25")), QStringLiteral("46.25"));
}

// A catalogue of a few texts, as lrelease would make it.
class FewTexts : public QTranslator {
public:
    // A null string tells Qt that there is no translation, so the source text is shown; the
    // template's OK takes that way.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Trial") != 0)
            return QString();
        if (qstrcmp(source, "Fits") == 0)
            return QStringLiteral(u"جا");
        if (qstrcmp(source, "Short") == 0)
            return QStringLiteral(u"متنی بسیار بلندتر از جای خودش در فرم");
        return QString();
    }
    // A translator that has loaded no file counts as empty, so this one has to say that it holds
    // texts.
    bool isEmpty() const override { return false; }
};

// Control 11 is 22 units wide against 40 for control 10, too narrow for the long Persian text of
// "Short".
constexpr DialogControl kControls[] = {
    {Ctl::Static, 10, "Fits", 4, 4, 40, 10},
    {Ctl::Static, 11, "Short", 4, 20, 22, 10},
    {Ctl::DefButton, 1, "OK", 100, 4, 40, 14},
};

TEST(InterfaceLanguage, AFormKeepsItsPlacesAndItsWrittenTextWhereTheTranslationDoesNotFit)
{
    FewTexts catalogue;
    QApplication::installTranslator(&catalogue);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const DialogTemplate form{1, "", "MS Sans Serif", 8, 150, 40, kControls, "Trial", true};
    QDialog page;
    BuildDialog(&page, form);
    EXPECT_EQ(GetDlgItemText(&page, 10), QStringLiteral(u"جا"));
    EXPECT_FALSE(KeptUntranslated(FindControl(&page, 10)));
    EXPECT_EQ(GetDlgItemText(&page, 11), "Short");
    EXPECT_TRUE(KeptUntranslated(FindControl(&page, 11)));
    EXPECT_EQ(page.layoutDirection(), Qt::LeftToRight);
    // The form ignores the application's right-to-left direction: control 10, placed at 4, stays
    // left of OK, placed at 100.
    EXPECT_LT(FindControl(&page, 10)->x(), FindControl(&page, 1)->x());

    // A dialog runs right to left: its controls stand mirrored, every text translated.
    DialogTemplate dialogTemplate = form;
    dialogTemplate.form = false;
    QDialog dialog;
    BuildDialog(&dialog, dialogTemplate);
    EXPECT_GT(FindControl(&dialog, 10)->x(), FindControl(&dialog, 1)->x());
    // right() is x + width - 1, so the left side is the gap to the dialog's right edge. In
    // template units, control 10 mirrored in a width of 150 starts at 106, its right() is 145, and
    // 150 - 145 - 1 gives the 4 it has on the form.
    EXPECT_EQ(dialog.width() - FindControl(&dialog, 10)->geometry().right() - 1, FindControl(&page, 10)->x());
    EXPECT_NE(GetDlgItemText(&dialog, 11), "Short");
    // Direction and translator belong to the whole application and would reach later tests. The
    // checks above are EXPECTs, which go on after a failure, so these lines still run.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QApplication::removeTranslator(&catalogue);
}

}
