// The paragraph the otoscopy page shows under each ear's condition.
#pragma once

#include <QString>

namespace OtoDescriptions {

// The paragraph of a picture number (0 … 17); empty for any other number.
QString Of(int picture);

// The paragraph of a condition of the lists (compared exactly); empty for
// "None" and any other text.
QString OfCondition(const QString& condition);

}
