/*
 * Builds a sortable text: the ISO day, typed or else taken from createdAt's local date, then
 * createdAt's time.
 */
#include "register/examorder.h"

#include "platform/typeddate.h"
#include "register/registerstamp.h"

QString ExamOrder::Key(const QString& typedDate, const QDateTime& createdAt)
{
    const std::optional<QDate> typed = TypedDate::Read(typedDate);
    const QDate day = typed ? *typed : createdAt.toLocalTime().date();
    return day.toString(Qt::ISODate) + u' ' + RegisterStamp::TimeText(createdAt);
}
