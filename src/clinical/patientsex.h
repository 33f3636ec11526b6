// The patient's sex as the case history's Sex field says it, in English or in Persian: one table for every export.
#pragma once

#include <QString>

#include <optional>

namespace Clinical {

enum class Sex { Female, Male };

// The sex a case history's text names: the Sex list's entries, a part of
// one that older files kept ("Fem"), and the Persian words an audiologist
// types; nothing for any other text.
std::optional<Sex> SexOf(const QString& text);

}
