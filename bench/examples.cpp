/*
 * Builds invented examinations from a number alone, so that a folder of them can be made again
 * byte for byte without stored samples. The number is mixed into scattered bits, and different
 * bits pick the patient's names, sex, age and date and the hearing thresholds. A document is made
 * by resetting each page in the document's own block order, filling the two pages that get data,
 * and writing them all into one archive. The folder writer only names files and stores those
 * bytes.
 */
#include "examples.h"

#include "archive/archive.h"
#include "document/documentpages.h"
#include "pages/asehistory.h"
#include "pages/exampage.h"
#include "pages/pta2.h"

#include <QDir>
#include <QFile>

#include <iterator>

namespace {

const char* const kFamilies[] = {
    "Rahimi",   "Karimi", "Moradi",  "Ahmadi",  "Hosseini", "Rezaei", "Mohammadi", "Jafari", "Sadeghi", "Nazari",
    "Ebrahimi", "Kazemi", "Heidari", "Ghasemi", "Mousavi",  "Zamani", "Hashemi",   "Amini",  "Bagheri", "Tehrani",
    "رحیمی",    "کریمی",  "مرادی",   "احمدی",   "حسینی",    "رضایی",  "محمدی",     "جعفری",
};
const char* const kNames[] = {
    "Ali",    "Maryam", "Reza", "Sara", "Zahra", "Mohammad", "Fatemeh", "Hossein", "Leila", "Omid",
    "Nasrin", "Parisa", "Sina", "Amir", "Neda",  "علی",      "مریم",    "رضا",     "سارا",  "زهرا",
};
constexpr int kExamsPerPatient = 3;

// A small, fixed mixing of n: the same examples at every run.
unsigned Mix(unsigned n)
{
    // Both multipliers are odd, so each step can be undone and different n give different results;
    // 0 stays 0.
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    return n ^ (n >> 16);
}

void FillCaseHistory(CCaseHistory& page, int n)
{
    const PatientIdentity who = Examples::Patient(n);
    page.m_strName = who.name;
    page.m_strFamily = who.family;
    page.m_strNumber = who.number;
    page.m_strSex = who.sex;
    page.m_strAge = who.age;
    page.m_strDate = who.date;
    page.m_strAudiologist = who.audiologist;
    page.m_strReferredBy = who.referral;
}

// Seeded by the examination, not the patient, so the visits of one patient differ. With seed 0 the
// right ear runs 10, 12 and so on to 30, the left 5 to 25.
void FillPureTone(CPTA2& page, int n)
{
    const unsigned seed = Mix(unsigned(n) * 7919U);
    for (int i = 0; i < 11; ++i) {
        // The shift starts again after eight columns, so column 8 repeats the random part of
        // column 0 and differs only by the slope, 16 more.
        page.m_nRightAC[0][i] = 10 + int((seed >> (i % 8)) % 9) * 5 + i * 2;
        page.m_nRightAC[1][i] = 0;
        page.m_nLeftAC[0][i] = 5 + int((seed >> ((i + 3) % 8)) % 9) * 5 + i * 2;
        page.m_nLeftAC[1][i] = 1;
    }
}

}

namespace Examples {

// Examinations 6, 7 and 8 all give patient 2, number P-000002, dated 2020, 2021 and 2022.
// Everything but the year comes from the patient's mix, so it stays the same over the three.
PatientIdentity Patient(int n)
{
    const int patient = n / kExamsPerPatient;
    const unsigned mix = Mix(unsigned(patient));
    PatientIdentity who;
    who.family = QString::fromUtf8(kFamilies[mix % std::size(kFamilies)]);
    // Takes higher bits than the family name does, so that the two picks do not move in step.
    who.name = QString::fromUtf8(kNames[(mix >> 8) % std::size(kNames)]);
    who.number = QStringLiteral("P-%1").arg(patient, 6, 10, QLatin1Char('0'));
    who.sex = mix % 2 ? QStringLiteral("Female") : QStringLiteral("Male");
    who.age = QString::number(5 + (mix >> 16) % 80);
    // The day stops at 28, so the date exists in any month. Month and day are not padded: a mix of
    // 0 gives 2020/1/1.
    who.date =
        QStringLiteral("%1/%2/%3").arg(2020 + n % kExamsPerPatient).arg(1 + (mix >> 4) % 12).arg(1 + (mix >> 12) % 28);
    who.audiologist = QStringLiteral("Dr. Navid");
    who.referral = QStringLiteral("ENT clinic");
    return who;
}

QByteArray Document(int n)
{
    ArchiveWriter ar;
    for (const DocumentPage& block : DocumentPages()) {
        std::unique_ptr<CExamPage> page = block.make(QString());
        // Must precede the filling, or the reset would act on the values just filled in.
        page->ResetState();
        if (auto* history = dynamic_cast<CCaseHistory*>(page.get()))
            FillCaseHistory(*history, n);
        if (auto* pureTone = dynamic_cast<CPTA2*>(page.get()))
            FillPureTone(*pureTone, n);
        page->WriteDocumentFields(ar);
    }
    return ar.Bytes();
}

bool WriteFolder(const QString& folder, int count)
{
    for (int n = 0; n < count; ++n) {
        const QString sub = QStringLiteral("%1/%2").arg(folder).arg(n / 100, 3, 10, QLatin1Char('0'));
        // n only rises, so the first file of each hundred makes the folder for the rest: 250 goes
        // to 002/exam-00250.kel.
        if (n % 100 == 0 && !QDir().mkpath(sub))
            return false;
        QFile file(QStringLiteral("%1/exam-%2.kel").arg(sub).arg(n, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(Document(n)) < 0)
            return false;
    }
    return true;
}

}
