/*
 * Cuts one field from the newline-separated document string by enum position.
 */
#include "document/documentstring.h"

QString DocumentString(DocField field)
{
    return QString::fromLatin1(kDocumentString).section('\n', int(field), int(field));
}
