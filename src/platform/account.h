// The name of the account the program runs as.
#pragma once

#include <QString>

namespace Account {

// The account's own name as the system knows it, whatever the environment
// says; the environment's USER (USERNAME) only when the system cannot tell.
QString LoginName();

}
