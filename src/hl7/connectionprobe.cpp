/*
 * Opens the connection under one deadline, keeps its description or the failure's reason, and
 * closes it either way.
 */
#include "hl7/connectionprobe.h"

Hl7::ProbeResult Hl7::Probe(Mllp::Connection& connection, int deadlineMs)
{
    ProbeResult result;
    const QDeadlineTimer deadline(deadlineMs);
    result.reached = connection.Open(deadline, result.text);
    if (result.reached)
        result.text = connection.Reached();
    connection.Close();
    return result;
}
