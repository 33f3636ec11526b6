/*
 * Keeps the seed files as a constant table and turns an entry into archive data, either in memory
 * or as a file in the destination folder. Bytes and Write both go through WriteValues, so the two
 * encode the same values in the same order.
 */
#include "setup/seedfiles.h"

#include "archive/workingfile.h"
#include "platform/messagebox.h"

namespace {

constexpr float kPictureScale = 2.8f;
constexpr std::int32_t kNoPatient = -1000;
constexpr int kPtaValues = 12; // read by nothing; zeros
constexpr int kSpeechTexts = 12;
constexpr int kPrintForms = 4;

// An entry sets only the value field its kind reads; the others keep their defaults and are never
// written.
constexpr SeedFile kSeeds[] = {
    {.name = "printstatus.doc", .kind = SeedValue::Int32, .count = 1, .integer = 1, .reported = true},
    {.name = "new.doc", .kind = SeedValue::Int32, .count = 1, .integer = kNoPatient, .reported = true},
    {.name = "SPE.doc", .kind = SeedValue::String, .count = kSpeechTexts, .text = "", .reported = true},
    {.name = "picturesize.doc", .kind = SeedValue::Float, .count = 1, .real = kPictureScale, .reported = true},
    {.name = "PTA.doc", .kind = SeedValue::Float, .count = kPtaValues, .real = 0},
    {.name = "Clinic.doc", .kind = SeedValue::String, .count = 1, .text = "new"},
    {.name = "Tel.doc", .kind = SeedValue::String, .count = 1, .text = "new"},
    {.name = "audiologyst.doc", .kind = SeedValue::String, .count = 1, .text = "new"},
    {.name = "opennew.doc", .kind = SeedValue::String, .count = 1, .text = "work"},
    {.name = "printstatus1.doc", .kind = SeedValue::Int32, .count = kPrintForms, .integer = 1, .reported = true},
};

// Writes the bare values with no count before them: "printstatus1.doc" is the integer 1 four
// times. A new SeedValue needs its own case here, or nothing is written for it.
void WriteValues(ArchiveWriter& ar, const SeedFile& seed)
{
    for (int i = 0; i < seed.count; ++i) {
        switch (seed.kind) {
        case SeedValue::Int32: ar.WriteInt32(seed.integer); break;
        case SeedValue::Float: ar.WriteFloat(seed.real); break;
        case SeedValue::String: ar.WriteString(QString::fromLatin1(seed.text)); break;
        }
    }
}

}

const SeedFile* SeedFiles::Find(const QString& name)
{
    for (const SeedFile& seed : kSeeds) {
        if (name == QLatin1String(seed.name))
            return &seed;
    }
    return nullptr;
}

QByteArray SeedFiles::Bytes(const SeedFile& seed)
{
    ArchiveWriter ar;
    WriteValues(ar, seed);
    return ar.Bytes();
}

bool SeedFiles::Write(const QString& folder, const SeedFile& seed)
{
    const QString path = folder + u'/' + QLatin1String(seed.name);
    const std::optional<WriteFault> fault =
        WriteWorkingFile(path, [&seed](ArchiveWriter& ar) { WriteValues(ar, seed); });
    // Five of the ten seeds are reported. A failure of the others, such as "Tel.doc", shows no
    // message, and only the false result tells the caller.
    if (fault && seed.reported)
        ShowMessageBox(WriteFaultText(WriteFailure::DriveC, *fault));
    return !fault;
}
