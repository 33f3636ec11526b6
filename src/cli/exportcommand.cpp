/*
 * Exports one document or a whole folder, as the command line asks. Run takes the arguments apart
 * into options, a source and a target, then calls the exporter itself for a document or
 * ExportFolder for a folder. Progress, failures and usage all go to err, and the exit code sums up
 * the outcome.
 */
#include "cli/exportcommand.h"

#include "exchange/examexport.h"
#include "platform/displaychoice.h"
#include "platform/messagebox.h"
#include "platform/oneline.h"
#include "platform/say.h"

#include <QDir>
#include <QFileInfo>

#include <cstdlib>

namespace {

constexpr char kExportSwitch[] = "--export";
constexpr char kNoFormSwitch[] = "--no-form";

struct FormatName {
    const char* name;
    ExportFormat format;
};
// Run accepts just the names in this table; kUsage spells them out separately, so a new format has
// to be added in both.
constexpr FormatName kFormats[] = {{"fhir", ExportFormat::Fhir}, {"csv", ExportFormat::Csv}};

constexpr char kUsage[] = "usage: kel --export fhir|csv DOCUMENT OUT\n"
                          "       kel --export fhir|csv FOLDER OUTFOLDER\n"
                          "       (--no-form leaves the printed form out of a FHIR bundle)";

int Usage(std::FILE* err, const QString& problem)
{
    Say(err, problem);
    std::fprintf(err, "%s\n", kUsage);
    return ExportCommand::kUsageError;
}

int ExportFolder(const QString& strFolder, const QString& strOut, const ExamExport::Options& options, std::FILE* err)
{
    if (QFileInfo(strOut).exists() && !QFileInfo(strOut).isDir())
        return Usage(err, QStringLiteral("\"%1\" is not a folder: a folder is exported into a folder.").arg(strOut));
    // Makes missing parent folders too, and succeeds when the folder is already there, so an
    // export can be repeated into it.
    if (!QDir().mkpath(strOut)) {
        Say(err, QStringLiteral("the folder \"%1\" cannot be made.").arg(strOut));
        return ExportCommand::kUsageError;
    }
    const ExamExport::FolderReport report =
        ExamExport::ExportFolder(strFolder, strOut, options, [err](const QString& line) { Say(err, line); });
    Say(err,
        QStringLiteral("%1 of %2 documents exported into \"%3\".")
            .arg(report.exported)
            .arg(report.documents)
            .arg(strOut));
    if (!report.failures.isEmpty()) {
        Say(err, QStringLiteral("%1 skipped:").arg(report.failures.size()));
        for (const QString& failure : report.failures)
            std::fprintf(err, "  %s\n", OneLine::Escape(failure).constData());
    }
    // Failures alone decide: one failed document among ten returns 1, just as ten failed ones do.
    return report.failures.isEmpty() ? ExportCommand::kExported : ExportCommand::kSomeFailed;
}

}

MessageRoute ExportCommand::PrepareUnattended()
{
    DisplayChoice::OffscreenWithoutDisplay();
    return MessageRoute::StandardError;
}

std::optional<int> ExportCommand::Run(const QStringList& args, const QString& strWorkDir, QSettings& settings,
                                      std::FILE* err)
{
    // The switch anywhere makes this an export, though it must come first once --no-form is taken
    // out. "x --export" therefore gets the usage text, not nullopt.
    if (!args.contains(QLatin1String(kExportSwitch)))
        return std::nullopt;
    QStringList rest = args;
    ExamExport::Options options;
    // removeAll returns how many it removed: 0 leaves the form in, 1 or more leaves it out. The
    // switch may thus stand anywhere, and the count below is made without it.
    options.withForm = !rest.removeAll(QLatin1String(kNoFormSwitch));
    options.settings = Clinical::ClinicalSettings::Load(settings);
    options.fhir = Clinical::FhirSettings::Load(settings);
    options.workDir = strWorkDir;
    // The four are the switch, the format, the source and the target; after removeFirst they are
    // the format at 0, the source at 1 and the target at 2.
    if (rest.size() != 4 || rest[0] != QLatin1String(kExportSwitch))
        return Usage(err, QStringLiteral("--export needs a format, what to export and where to."));
    rest.removeFirst();
    const FormatName* format = nullptr;
    for (const FormatName& f : kFormats) {
        if (rest[0].compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0)
            format = &f;
    }
    if (!format)
        return Usage(err, QStringLiteral("unknown export format \"%1\".").arg(rest[0]));
    options.format = format->format;
    const QString& source = rest[1];
    const QString& out = rest[2];
    // Only an existing folder goes this way; a source that does not exist is left to
    // ExportDocument, whose reason is shown.
    if (QFileInfo(source).isDir())
        return ExportFolder(source, out, options, err);
    QString why;
    if (!ExamExport::ExportDocument(source, out, options, why)) {
        Say(err, QStringLiteral("\"%1\" was not exported: %2.").arg(source, why));
        return kSomeFailed;
    }
    return kExported;
}
