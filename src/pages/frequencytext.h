// The frequency a tested row of the SISI, ABLB and tone decay results stands for, as the pages show it.
#pragma once

#include <QString>

#include <cstdint>

// The instrument names a tested frequency by an index 0 … 9 (250, 500, 750,
// 1000, 1500, 2000, 3000, 4000, 6000, 8000 Hz). An index it does not define
// (the empty marker among them) shows 500 Hz times the row number plus one
// instead, so a frequency cell is never blank: 500, 1000, 1500 for rows 0 … 2.
QString FrequencyText(std::int32_t nIndex, int nRow);
