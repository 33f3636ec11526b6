#include "clinical/patientsex.h"

#include "pages/asehistory.h"

namespace {

struct SexWord {
    const char* text;
    Clinical::Sex sex;
};
// The English words are the Sex list's; the Persian ones, as a Persian
// audiologist types them ("زن" woman, "مرد" man, "مؤنث"/"مونث" and "مذکر").
constexpr SexWord kSexWords[] = {
    {"Female", Clinical::Sex::Female},
    {"Male", Clinical::Sex::Male},
    {"\u0632\u0646", Clinical::Sex::Female},
    {"\u0645\u0624\u0646\u062B", Clinical::Sex::Female},
    {"\u0645\u0648\u0646\u062B", Clinical::Sex::Female},
    {"\u0645\u0631\u062F", Clinical::Sex::Male},
    {"\u0645\u0630\u06A9\u0631", Clinical::Sex::Male},
};

}

std::optional<Clinical::Sex> Clinical::SexOf(const QString& text)
{
    // A part of a list entry, as files written before the field took the entry kept it ("Fem"), stands for the entry.
    const QString sex = CCaseHistory::SexEntryOf(text).trimmed();
    for (const SexWord& word : kSexWords) {
        if (sex.compare(QString::fromUtf8(word.text), Qt::CaseInsensitive) == 0)
            return word.sex;
    }
    return std::nullopt;
}
