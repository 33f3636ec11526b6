// "Test connection": the receiver reached and, over TLS, its certificate checked, with nothing clinical sent; whom it reached and whether encrypted.
#pragma once

#include "hl7/mllpconnection.h"

namespace Hl7 {

struct ProbeResult {
    bool reached = false;
    QString text; // whom and how, or why not
};

// Opens the connection (the TCP connection, and the TLS handshake with the
// certificate and its name checked when the endpoint asks for TLS) within
// deadlineMs, says what it reached and closes it again. Blocks: it runs off
// the window's thread.
ProbeResult Probe(Mllp::Connection& connection, int deadlineMs);

}
